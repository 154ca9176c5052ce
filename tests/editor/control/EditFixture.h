// A real editor in a real form: TEST_CASE_FIXTURE(TEditFixture, "...").
#pragma once

#include "editor/control/RizoEdit.h"
#include "tests/support/GuiFixture.h"

#include <vector>

namespace doctest {

template <>
struct StringMaker<TPoint>
{
    static String convert(TPoint point) { return Format("(%d, %d)", point.X, point.Y).c_str(); }
};

template <>
struct StringMaker<TRect>
{
    static String convert(const TRect& r)
    {
        return Format("(%d, %d)-(%d, %d)", r.Left, r.Top, r.Right, r.Bottom).c_str();
    }
};

} // namespace doctest

struct TEditFixture : TGuiFixture
{
    static constexpr int kColumns = 20;
    static constexpr int kRows = 10;

    // The editor has the focus, and room for kColumns by kRows characters beside its gutter.
    TEditFixture();
    ~TEditFixture();

    // Another one of the same size, below the first.
    TRizoEdit& AddEditor();
    static void Resize(TCustomRizoEdit& edit, int columns, int rows);

    // "line 0", "line 1" and so on.
    static AnsiString NumberedLines(int count);
    // Lines are parted by "\n" in both directions.
    void SetText(std::string_view text) { Edit.GetLines().SetText(text); }
    AnsiString GetText();
    // The middle of the point's cell.
    TPoint CellOf(TPoint point);

    // The client area as it is on the screen once the invalid parts have been painted.
    static std::vector<std::uint32_t> Pixels(TCustomRizoEdit& edit);
    // Whether scrolling and invalidation have left the pixels that a full repaint gives.
    static bool MatchesFullRepaint(TCustomRizoEdit& edit);

    TForm& Form;
    TRizoEdit& Edit;
    TCustomRizoEditSource& Source;
};
