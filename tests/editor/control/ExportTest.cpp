// The walk over the text that feeds an exporter.
#include "editor/rtf/Exporter.h"
#include "tests/editor/control/EditFixture.h"
#include "tests/support/FileContents.h"

namespace {

// "|" for a line, "(text)" for a run or "[text]" for one in a colour, and "." at the end.
class TMarkingExporter : public TCustomRizoExporter
{
public:
    using TCustomRizoExporter::TCustomRizoExporter;

    void NewLine(const TCustomRizoParagraph* /*paragraph*/, bool /*first*/) override { stream_.WriteText("|"); }
    void Flush() override { stream_.WriteText("."); }

    void WriteString(std::string_view text, const TCustomRizoZidezaAttributes* attributes,
                     const TCustomRizoZidezaObject* /*object*/) override
    {
        if (text == "fail")
            throw EStreamError{FileName};
        CHECK(attributes->GetBkColor() == clNone);
        stream_.WriteText(Format(attributes->GetColor() == font_.GetColor() ? "(%s)" : "[%s]", text));
    }
};

} // namespace

TEST_CASE_FIXTURE(TEditFixture, "an export hands over lines and runs of one style")
{
    const auto exported = [&](bool selectionOnly) {
        TMemoryStream stream;
        Edit.SaveToFmtStream(stream, selectionOnly, ClassOf<TMarkingExporter>);
        return stream.GetBytes();
    };
    Source.SetOptions(kDefaultSourceOptions | TRizoSourceOptions{srUseTab});
    Source.SetTabStops("4");
    SetText("\tsee www.a.test\n\n\1a\1\1b");
    CHECK(exported(false) == "|(\tsee )[www.a.test]||(a)(b).");

    const std::pair<TSelection, const char*> selections[] = {
        {{}, "."},
        {{{0, 0, 2, 2}, slBlock}, "."},
        {{{5, 0, 11, 0}, slStream}, "(ee )[www]."},
        {{{14, 0, 2, 2}, slStream}, "|[test]||(a)."},
        {{{30, 0, 0, 1}, slStream}, "||."},
    };
    for (const auto& [selection, expected] : selections) {
        Edit.SetSelection(selection.Rect, selection.Type);
        CHECK(exported(true) == expected);
    }

    // Far below what the window has had highlighted.
    SetText(NumberedLines(500) + "www.a.test");
    CHECK(exported(false).ends_with("|[www.a.test]."));
}

TEST_CASE_FIXTURE(TEditFixture, "an export that fails keeps the file that was there")
{
    const AnsiString name = "export.test";
    const ScopeExit cleanUp{[&] { DeleteFileA(name.c_str()); }};
    SetText("good");
    Edit.SaveToFmtFile(name, ClassOf<TMarkingExporter>);
    CHECK(std::exchange(Source.FileName, "former") == name);

    SetText("bad\nfail");
    CHECK_THROWS_WITH(Edit.SaveToFmtFile(name, ClassOf<TMarkingExporter>), name.c_str());
    CHECK(LoadFile(name) == "|(good).");
    CHECK(Source.FileName == "former");
}
