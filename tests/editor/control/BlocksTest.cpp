#include "tests/editor/control/Typist.h"
#include "toolkit/system/Clipboard.h"

TEST_CASE_FIXTURE(TTypist, "marking and rewriting blocks")
{
    static constexpr TTypingCase kCases[] = {
        {"a|bc\ndef", "<C-K><B><Down><C-K><K>", "a[bc\nd|]ef"},
        {"ab|c", "<C-K><K><Home><C-K><B>", "[|ab]c"},
        {"a|bc", "<C-K><B>x<End><C-K><K>", "axbc|"},
        {"[a]b|c", "<C-K><K>", "[ab|]c", {}, {eoPersistentBlocks}},
        {"a|b\ncd", "<C-K><L>", "[a|b\n]cd"},
        {"a|b\n\tcd", "<C-A>", "[a|b\n\tcd]", {srUseTab}},

        {"a{bcd\nx\nefg|}h", "<Del>", "a|d\nx\neh"},
        {"a\t[b\n\n\tc|]\td", "<Del>", "a\t|\td", {srUseTab}},
        {"abc{defg\n\tfg|}h", "<Del>", "abc|g\n\th", {srUseTab, srAlwaysOnTabs}},
        {"a~[~~\nb|]c", "<Del>", "a |c"},
        {"[ab]c|", "<C-K><C>", "abc[ab|]", {}, {eoPersistentBlocks}},
        {"[ab]c|", "<C-K><V>", "c[ab|]", {}, {eoPersistentBlocks}},

        {"[a\n\nb\n|]c", "<C-S-I>", "[  a\n\n  b\n|]c"},
        {"[|   a\n b]c", "<C-S-U>", "[ a\nb|]c"},
        {"a{bc\nde}f|", "<C-S-I>", "a{  bc\nd|  e}f"},
        {"a\nb|", "<C-K><L><C-S-I>", "a\n[|  b\n]"},
        {"[a\nb\n|]", "<Tab>", "[    a\n    b\n|]", {}, {eoEnTabBlock}},
        {"[a\n\tb|]c", "<Tab><Tab><S-Tab>", "[\ta\n\t\tb|]c", {srUseTab}, {eoEnTabBlock}},

        {"a[|бв\nc]d", "<C-K><N>", "a[|БВ\nC]d"},
        {"A{BC\nD\nEF}G|", "<C-K><O>", "A{bC\nD\nEf}G|"},
        {"[aБ-c|]", "<C-O><C-U>", "[Aб-C|]"},
        {"one t|wo", "<C-K><F>", "one T|WO"},
        {"one t|wo", "<C-K><E>", "one t|wo"},
    };
    Check(kCases);
}

TEST_CASE_FIXTURE(TTypist, "a rewritten block keeps its bookmarks, and one undo takes it back")
{
    SetScene("[a\nb\nc|]");
    Source.SetBookMark(1, {1, 1});
    Type("<C-S-I>");
    TPoint mark;
    CHECK((Source.FindBookMark(1, mark) && mark == TPoint{3, 1}));
    Type("<C-Z>");
    CHECK(GetScene() == "a\nb\nc|");

    SetScene("a|b\nc");
    Edit.EnTabLine();
    CHECK(GetScene() == " |  ab\nc");
    Edit.DeTabLine();
    CHECK(GetScene() == "a|b\nc");
}

TEST_CASE_FIXTURE(TTypist, "cut, copy and paste")
{
    static constexpr TTypingCase kCases[] = {
        {"a[b\nc\nd|]e", "<C-X><End><C-V>", "aeb\nc\nd|"},
        {"[ab\n|]cd", "<C-C><Right><C-V><C-V><C-Z>", "ab\nc|d"},
        {"[ab\n|]cd", "<C-C><Right><C-V>", "ab\ncab\n|d"},
        {"[я|]bc", "<C-Ins><S-End><S-Ins>", "я|"},
        {"[a\t|]\n\tb", "<C-C><C-End><Left><C-V>", "a\n\ta\t|b", {srUseTab}},
        {"[a]b|", "<C-C><C-V>", "ab[a|]", {}, {eoPersistentBlocks}},
        // Copying nothing empties the clipboard, and pasting nothing spares the selection.
        {"[a|]b", "<C-C><End><C-C><S-Home><C-V>", "[|ab]"},
        {"[a|]b", "<C-C><End><C-X><C-V>", "aba|", {}, {eoForceCutCopy}},

        {"{abc\nd|e}f", "<C-X><C-Home><End><C-V>", "cab\nf|de"},
        {"{abc\nd|e}f", "<C-C><End><C-V>", "abc\ndefab\n   |de"},
        {"{abc\nd|e}f", "<C-C><End><C-V>", "abc\ndefab\n   |de", {srBeyondEol}},
        {"{abc\nde}f|", "<C-C><Up><C-V>", "abc{ab\ndef|de}", {}, {eoPersistentBlocks}},
        {"{a|b}c\nd\ne", "<C-C><Home><C-V><C-V>", "ababc\nabd\n|e"},
    };
    Check(kCases);
}

TEST_CASE_FIXTURE(TTypist, "text from elsewhere is a stream, and ends with its block")
{
    SetScene("{a\n|b}");
    Type("<C-C><C-Home>");
    REQUIRE(TClipboard{Form.GetHandle()}.SetText("x\r\ny\n"));
    Type("<C-V>");
    CHECK(GetScene() == "x\ny\n|a\nb");

    SetScene("|");
    {
        TClipboard clipboard{Form.GetHandle()};
        const std::wstring_view unterminated = L"abcdefgh";
        REQUIRE(clipboard.Clear());
        REQUIRE(clipboard.Write(CF_UNICODETEXT, {reinterpret_cast<const char*>(unterminated.data()), 16}));
    }
    Type("<C-V>");
    CHECK(GetScene().size() <= AnsiString{"abcdefgh|"}.size());
    CHECK(GetScene().starts_with("abcdefg"));

    const UINT format = RegisterClipboardFormatA("Editor test");
    TMemoryStream stream;
    CHECK(Edit.ReadFromClipboard(format, stream) == 0);
    CHECK(Edit.WriteToClipboard(format, "data"));
    CHECK(Edit.ReadFromClipboard(format, stream) >= 4);
}

TEST_CASE_FIXTURE(TTypist, "a cut that the clipboard refuses deletes nothing")
{
    SetScene("a[b|]c");
    const TClipboard heldByAnother{Form.GetHandle()};
    Edit.CutToClipboard();
    CHECK(GetScene() == "a[b|]c");
}

TEST_CASE_FIXTURE(TTypist, "a program replaces the selected text")
{
    SetScene("a[b|]c");
    Edit.SetSelText("x\r\n");
    CHECK(GetScene() == "a[x\n|]c");
    Edit.SetSelText("");
    CHECK(GetScene() == "a|c");
}

TEST_CASE_FIXTURE(TTypist, "a program works on the stream that a move goes over, also in a read-only text")
{
    SetScene("one |two three");
    Edit.DoProcessBlock(-1, cmdWordRight, cmdUpperCase, true);
    CHECK(GetScene() == "one |TWO three");
    Edit.DoProcessBlock(-1, cmdWordLeft, cmdUpperCase, false);
    CHECK(GetScene() == "|ONE TWO three");

    // Backwards over lines, and a first command that selects what the move then replaces.
    SetScene("ab\nc|d");
    Edit.DoProcessBlock(-1, cmdTextStart, cmdUpperCase, true);
    CHECK(GetScene() == "AB\nC|d");
    Edit.DoProcessBlock(cmdSelectAll, cmdLineStart, cmdLowerCase, true);
    CHECK(GetScene() == "AB\nc|d");

    Edit.SetReadOnly(true);
    Edit.DoProcessBlock(-1, cmdLineEnd, cmdCopy, true);
    CHECK(TClipboard{Form.GetHandle()}.GetText() == "d");
    CHECK(GetScene() == "AB\nc|d");
}
