// A short move of the window's origin scrolls the pixels and paints only what comes in; that the result looks right
// is the business of the repaint test.
#include "tests/editor/control/EditFixture.h"
#include "toolkit/graphics/GdiObject.h"

#include <functional>

namespace {

struct TScrolledRepaintFixture : TEditFixture
{
    TScrolledRepaintFixture() { SetText(AnsiString(kColumns * 2, 'x') + "\n" + NumberedLines(100)); }

    // One letter for each probe, "p" where `move` has had the window painted.
    AnsiString PaintedBy(const std::function<void()>& move)
    {
        const TRect client = Edit.GetClientRect();
        const int text = Edit.GetLeftIndent() + 1;
        const int lineHeight = Edit.GetPainter().GetDefaultLineHeight();
        // The gutter's top, the first row at the text's start and at the right edge, the last two rows.
        const TPoint probes[] = {{1, 1},
                                 {text, 1},
                                 {client.Right - 2, 1},
                                 {text, client.Bottom - lineHeight - 1},
                                 {text, client.Bottom - 1}};

        AnsiString painted(std::size(probes), '-');
        Edit.Update();
        const auto former = Edit.WindowProc;
        Edit.WindowProc = [&](TMessage& message) {
            if (message.Msg == WM_PAINT) {
                const TGdiObject<HRGN> region{CreateRectRgn(0, 0, 0, 0)};
                GetUpdateRgn(Edit.GetHandle(), region.get(), FALSE);
                for (std::size_t at = 0; at < std::size(probes); ++at)
                    if (PtInRegion(region.get(), probes[at].X, probes[at].Y))
                        painted[at] = 'p';
            }
            former(message);
        };
        move();
        Edit.Update();
        Edit.WindowProc = former;
        return painted;
    }

    // Each move starts where the one before has left the window.
    void CheckMoves(std::initializer_list<std::pair<TPoint, AnsiString>> moves)
    {
        for (const auto& move : moves) {
            const TPoint by = move.first;
            CAPTURE(by);
            CHECK(PaintedBy([&] { Edit.ScrollBy(by.X, by.Y); }) == move.second);
        }
    }
};

} // namespace

TEST_CASE_FIXTURE(TScrolledRepaintFixture, "A short scroll paints only the rows or columns that come in")
{
    REQUIRE(Edit.Gutter.GetWidth() > 1);
    CheckMoves({
        {{0, 1}, "----p"},
        {{0, -1}, "ppp--"},
        {{0, 4}, "---pp"},
        {{0, kRows / 2}, "ppppp"},
        {{1, 0}, "--p--"},
        {{-1, 0}, "-p-pp"},
        {{kColumns - 2, 0}, "ppppp"},
    });
}

TEST_CASE_FIXTURE(TScrolledRepaintFixture,
                  "A picture on the gutter stays in place, and one behind the text is painted anew")
{
    Edit.Gutter.Background.SetOption(bgVertGradient);
    CheckMoves({{{0, 1}, "p---p"}, {{1, 0}, "--p--"}});
    Edit.Background.SetOption(bgVertGradient);
    CheckMoves({{{0, 1}, "ppppp"}, {{1, 0}, "ppppp"}});
}
