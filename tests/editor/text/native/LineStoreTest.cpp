#include "editor/base/Numbers.h"
#include "editor/base/RegExpr.h"
#include "editor/text/RizoStrings.h"
#include "editor/text/Search.h"

#include <doctest/doctest.h>

#include <random>

namespace {

// The lines that show, by way of the visible line numbers.
AnsiString Shown(const TRizoStrings& lines)
{
    AnsiString shown;
    for (int visible = 0; visible < lines.GetVisibleCount(); ++visible) {
        const int real = lines.VisibleToRealLineIndex(visible);
        CHECK(lines.GetLineVisible(real));
        CHECK(lines.RealToVisibleLineIndex(real) == visible);
        shown += lines.Get(real);
    }
    return shown;
}

} // namespace

TEST_CASE("the store ignores bad indexes and keeps writes inside a token string")
{
    TRizoStrings lines;
    lines.SetText("abc");
    lines.Put(1, "x");
    lines.Insert(2, "x");
    lines.Delete(-1);
    lines.Exchange(0, 1);
    lines.SetCollapsed(1, true);
    CHECK(lines.GetText() == "abc\r\n");
    CHECK(lines.Get(1).empty());

    lines.GetItem(0)->Tokens = {0, 0, 0};
    lines.PutData(0, -1, 1, 3);
    lines.PutData(0, 3, 2, MaxInt);
    lines.PutData(0, 9, 3, 1);
    CHECK(lines.GetStrData(0) == TTokenString{1, 0, 2});
    CHECK(lines.GetData(0, 4) == kNoToken);
    CHECK(lines.GetData(0, 0) == kNoToken);
}

TEST_CASE("an update reports one range, an exchange leaves the states in place, and saving ends every line")
{
    TRizoStrings lines;
    lines.SetText("a\rb\nc\r\n");
    lines.SetState(1, 7);
    int changes = 0;
    lines.OnChange = [&](TObject*) { ++changes; };
    {
        const UpdateGuard update{lines};
        lines.Exchange(2, 1);
        lines.Put(1, "C");
    }
    CHECK(changes == 1);
    CHECK(lines.GetChange().Lines == TIndexRange{1, 2});
    CHECK(lines.GetState(1) == 7);

    TMemoryStream stream;
    lines.LineBreak = lbLF;
    lines.SaveToStream(stream);
    CHECK(stream.GetBytes() == "a\nC\nb\n");
}

TEST_CASE("a fold hides its lines down to a lower level, and opens its nested folds with it")
{
    TRizoStrings lines;
    lines.SetText("A\nb\nC\nd\ne\nf");
    lines.SetHideLines(true);
    for (int i = 1; i <= 4; ++i) {
        lines.GetItem(i)->Level = i == 3 ? 2 : 1;
        lines.SetVisible(i, false);
    }
    CHECK(Shown(lines) == "AbCdef");
    lines.SetCollapsed(2, true);
    CHECK(Shown(lines) == "AbCef");
    lines.SetCollapsed(0, true);
    CHECK(Shown(lines) == "Af");
    CHECK(lines.RealToVisibleLineIndex(3) == 1);
    lines.SetExpanded(0, true);
    CHECK(Shown(lines) == "AbCdef");
    CHECK(lines.GetExpanded(2));
}

TEST_CASE("lines stay hidden or shown while others come and go")
{
    std::mt19937 random{1};
    TRizoStrings lines;
    lines.SetHideLines(true);
    AnsiString model; // one letter for each line, a capital while it shows
    for (int step = 0; step < 600; ++step) {
        const std::size_t at = random() % (model.size() + 1);
        const int index = static_cast<int>(at);
        if (at == model.size() || step % 3 == 0) {
            model.insert(at, 1, static_cast<char>('A' + step % 26));
            lines.Insert(index, model.substr(at, 1));
        } else if (step % 5 == 0) {
            model.erase(at, 1);
            lines.Delete(index);
        } else {
            const bool show = model[at] != UpCase(model[at]);
            model[at] = show ? UpCase(model[at]) : LoCase(model[at]);
            lines.SetLineVisible(index, show);
        }
        AnsiString expected = model;
        std::erase_if(expected, [](char c) { return c != UpCase(c); });
        REQUIRE(Shown(lines) == expected);
    }
}

TEST_CASE("searching the lines")
{
    TRizoStrings lines;
    lines.SetText("abc ab xab  \n\nAB Ёж");
    constexpr TPoint kNone{-1, -1};
    const struct
    {
        const char* Text;
        bool Mask;
        TRizoSearchParams Params;
        TPoint From, Found;
    } cases[] = {
        {"ab", false, {srpForward}, {1, 0}, {1, 0}},
        {"ab", false, {srpForward, srpWholeWords}, {1, 0}, {5, 0}},
        {"ab", false, {srpForward, srpWholeWords}, {6, 0}, {1, 2}},
        {"ab", false, {srpForward, srpCaseSensitive}, {10, 0}, kNone},
        {"ёЖ", false, {srpForward}, {1, 0}, {4, 2}},
        {"ab", false, {}, {6, 0}, {5, 0}},
        {"ab", false, {}, {5, 0}, {1, 0}},
        {"ab", false, {srpWholeWords}, {0, 2}, {5, 0}},
        {"ab", false, {}, {1, MaxInt}, {1, 2}},
        {"", false, {srpForward}, {1, 0}, kNone},
        {"^$", true, {srpForward}, {1, 0}, {1, 1}},
        {"a.", true, {srpForward, srpWholeWords}, {1, 0}, {5, 0}},
        {"$", true, {srpWholeWords}, {10, 0}, kNone},
    };
    for (const auto& test : cases) {
        CAPTURE(&test - cases);
        TRizoMatcher matcher;
        if (test.Mask)
            matcher = std::bind_front(&TRizoRegExpr::FindString, TRizoRegExpr{test.Text, true});
        TPoint pos = test.From;
        int len = 0;
        const bool found =
            Rizostrings::SearchInStrings(test.Text, lines, test.Params, TCharSet{" "}, pos, len, matcher);
        CHECK((found ? pos : kNone) == test.Found);
    }
}
