#include "editor/text/SearchSettings.h"
#include "tests/editor/control/Typist.h"

TEST_CASE_FIXTURE(TTypist, "characters, Enter and Tab")
{
    static constexpr TTypingCase kCases[] = {
        {"", "яa\x7F\x02", "яa|"},
        {"a~~|", "b", "a  b|"},
        {"a[b\nc|]d", "x", "ax|d"},
        {"a[b|]c", "x", "abx|c", {}, {eoOverwriteBlocks}},
        {"|a[b]c", "x", "x|a[b]c", {}, {eoPersistentBlocks}},
        {"a|b", "<Ins>xy", "axy|"},
        {"a|b", "cd<C-Z>", "a|b"},
        {"a|b", "cd<C-Z><C-S-Z>", "acd|b"},

        {"    ab|cd", "<Enter>", "    ab\n    |cd"},
        {"|    ab", "<Enter>", "\n|    ab"},
        {"  a\n\n      b\n~~~~|", "<Enter>x", "  a\n\n      b\n\n  x|"},
        {"  ab|", "<Enter>", "  ab\n|", {srAutoIndent}},
        {"\t ab|", "<Enter>x", "\t ab\n\t x|", {srUseTab, srOptimalFill}},
        {"  a|b\ncdef", "<Ins><Enter>", "  ab\ncd|ef"},
        {"a|b", "<C-N>", "a|\nb"},

        {"a|b", "<Tab>", "a   |b"},
        {"a[bc|]d", "<Tab>", "a\t|d", {srUseTab}},
        {"ab     cd\n\n|", "<Tab>", "ab     cd\n\n       |", {srSmartTab}},
        {"  ab\n|", "<Tab><Tab><Tab>", "  ab\n        |", {srSmartTab}},
        {"abcdef|", "<S-Tab>", "abcd|ef"},
    };
    Check(kCases);
}

TEST_CASE_FIXTURE(TTypist, "the deleting keys")
{
    static constexpr TTypingCase kCases[] = {
        {"ab|c", "<Back><Back><Back>", "|c"},
        {"ab  \n|cd", "<Back>", "ab|cd"},
        {"ab  \n|cd", "<Back>", "ab  |cd", {srLeaveTrailSpaces}},
        {"ab~~|", "<Back>", "ab~|"},
        {"  a\n      |b", "<Back>", "  a\n  |b"},
        {"a\t|b", "<Back>", "a|b", {srUseTab}},
        {"a|b\ncd", "<Del><Del>", "a|cd"},
        {"a~~|\ncd", "<Del>", "a  |cd"},
        {"a[b|]c\nd", "<C-Y>", "a|c\nd"},
        {"[a]b|c", "<Back>", "[a|]c", {}, {eoPersistentBlocks}},
        // A match that is selected is not what Backspace takes off.
        {"|x ab", "<C-E>ab<Back><Esc><End>", "x ab|", {}, {eoSelectFoundText}},

        {"one two|", "<C-Back>", "one |"},
        {"one two|", "<C-Back>", "one |", {}, {eoEnableSelection}},
        {"one\n  |two", "<C-Back>", "one|two"},
        {"a\t|b\tc d", "<C-S-Y>", "a\t|", {srUseTab}},
        {"|one two(x)", "<C-T><C-T>", "|(x)"},
        {"|((  x", "<C-T><C-T><C-T>", "|x"},
        {"one|", "<C-T>", "one|"},
        {"a\nb|b\nc", "<C-Y>", "a\n|c"},
        {"a\nb|b", "<C-Y>", "a\n|"},
    };
    Check(kCases);
}

TEST_CASE_FIXTURE(TTypist, "no key changes a read-only text or moves its caret")
{
    SetScene("a[b\ncd|]e");
    Edit.SetReadOnly(true);
    Type("x<Enter><Tab><Back><Del><C-Back><C-Y><C-N><C-X><C-V><C-S-I><C-K><F><C-K><C><C-K><Y><C-Z>");
    CHECK(GetScene() == "a[b\ncd|]e");
}

TEST_CASE_FIXTURE(TTypist, "chords, and the other key maps")
{
    static constexpr TTypingCase kDefault[] = {
        {"ab|cd", "<C-K><T>", "[abcd|]"},
        {"ab|cd", "<C-Q><C-Y>x", "abx|"},
        // A key that does not complete the chord ends it.
        {"|ab", "<C-K><F5>t", "t|ab"},
    };
    Check(kDefault);

    Edit.SetKeyMapping(kmBrief);
    static constexpr TTypingCase kBrief[] = {
        {"a\nb|b", "<Home><Home>", "|a\nbb"},
        {"a|bc\ndef", "<A-A><Right><Down>", "a[bc\nde|]f"},
        {"a|bc\ndef", "<A-C><Down><Esc><Right>", "abc\nde|f"},
        {"ab|c d", "<C-K><A-Back>", "|d"},
    };
    Check(kBrief);

    const TRizoSearchOptions before = Rizosettings::SearchSettings();
    Type("<C-F5>");
    CHECK(Rizosettings::SearchSettings().CaseSensitive != before.CaseSensitive);
    Type("<C-F5><C-F6>");
    CHECK(Rizosettings::SearchSettings().RegularExpr != before.RegularExpr);
    Type("<C-F6>");

    Edit.SetKeyMapping(kmEpsilon);
    static constexpr TTypingCase kEpsilon[] = {
        {"[оДИН tWO\n tHREE|]", "<A-C>", "[Один Two\n Three|]"},
        {"a|b\ncd", "<C-X><C-0>", "|"},
    };
    Check(kEpsilon);
}

TEST_CASE_FIXTURE(TTypist, "choosing the key map in use keeps the host's keys, and no key map binds nothing")
{
    SetScene("a|b");
    int pressed = 0;
    Edit.KeyList.RegisterSimpleKey(
        VK_F5, {}, [&](TRizoCommand) { ++pressed; }, 0);
    Edit.SetKeyMapping(kmDefault);
    Type("<F5>");
    CHECK(pressed == 1);

    Edit.SetKeyMapping(kmOther);
    CHECK(Edit.KeyList.GetCount() == 0);
    Type("<F5><Del><Back><Right><C-K>x<C-Z>");
    CHECK(pressed == 1);
    CHECK(GetScene() == "ax|b");
}

TEST_CASE_FIXTURE(TTypist, "the host has the first word on a key")
{
    SetScene("a|b");
    SUBCASE("Enter and Tab that belong to the dialog come with Ctrl")
    {
        Edit.WantReturns = Edit.WantTabs = false;
        Type("<Enter><Tab><C-Enter><C-Tab>");
        CHECK(GetScene() == "a\n    |b");
    }
    SUBCASE("its handlers may swallow or change one")
    {
        Edit.OnKeyDown = [](TObject*, WORD& key, TShiftState) { key = 0; };
        Edit.OnKeyPress = [](TObject*, char& key) { key = key == 'x' ? 0 : UpCase(key); };
        Type("<Del>xy");
        CHECK(GetScene() == "aY|b");
    }
    SUBCASE("a key that it binds is not typed, and may replace the key map")
    {
        Edit.KeyList.RegisterSimpleKey(
            VK_SPACE, {}, [&](TRizoCommand) { Edit.SetKeyMapping(kmClassic); }, 0);
        Type("<Space><C-S><Space>");
        CHECK(GetScene() == " |ab");
    }
    SUBCASE("a key may end the editor")
    {
        const TWatched<TCustomRizoEdit> watched{&Edit};
        Edit.OnKeyPress = [&](TObject*, char&) { Edit.Free(); };
        Type("x");
        CHECK(!watched);
    }
}

TEST_CASE_FIXTURE(TTypist, "a delimiter has the word before it corrected")
{
    Source.OnWordSpell = [](TObject*, const AnsiString& word, bool& correct) { correct = word == "u"; };
    Edit.OnWordAutoCorrect = [](TObject*, std::string_view word, AnsiString& correct, bool& found) {
        found = word == "teh" || word == "u" || word == "r";
        correct = word == "teh" ? "the" : "are";
    };
    static constexpr TTypingCase kCases[] = {
        {"see (|)", "teh<Space>", "see (the |)", {srAutoCorrect}},
        {"|", "u<Space>r<Space>odd<Space>", "u are odd |", {srAutoCorrect}},
        {"|", "r<Space><C-Z>", "r |", {srAutoCorrect}},
        {"|teh", "<Space>", " |teh", {srAutoCorrect}},
        {"|", "teh<Space>", "teh |"},
    };
    Check(kCases);
}
