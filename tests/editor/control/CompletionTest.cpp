// Code templates, completion and brackets.
#include "editor/widgets/Hint.h"
#include "editor/widgets/RtfListBox.h"
#include "tests/editor/control/EditFixture.h"
#include "toolkit/controls/Screen.h"

namespace {

struct TCompletionFixture : TEditFixture
{
    TCompletionFixture()
    {
        AddTemplate("for", "for (|)\n{\n}");
        AddTemplate("fork", "fork();");
        AddTemplate("tab", "\tx|y");
        Edit.AutoCompletePause = 10;
        Edit.OnAutoComplete = [](TObject*, TStrings& candidates, char key, bool& allow) {
            candidates.SetText("Resize\nGetSize\nSizeOf\nЯщик");
            allow = key == '.';
        };
    }

    void AddTemplate(const char* name, const char* code)
    {
        TRizoCodeTemplate& added = Edit.CodeTemplates.Add();
        added.Name = name;
        added.Desc = "about ";
        added.Code.SetText(code);
    }

    void Start(std::string_view text, TPoint caret)
    {
        SetText(text);
        Edit.SetCurrentPosition(caret);
    }

    bool IsListOpen() const { return Edit.PopupListBox().Focused(); }

    void OpenCompletion()
    {
        Start("a;", {1, 0});
        TypeText(".");
        REQUIRE(PumpUntil([&] { return IsListOpen(); }));
    }
};

} // namespace

TEST_CASE_FIXTURE(TCompletionFixture,
                  "a template replaces its abbreviation, keeps to its column, and is undone in one step")
{
    const struct
    {
        const char* Before;
        TPoint Caret;
        const char* After;
        TPoint CaretAfter;
    } cases[] = {
        {"    for", {7, 0}, "    for ()\n    {\n    }\n", {9, 0}},
        {"a | for rest", {7, 0}, "a | for ()\n    {\n    }\n rest", {9, 0}},
        {"  FOR", {2, 0}, "  for ()\n  {\n  }\n", {7, 0}},
        {" fork x", {5, 0}, " fork();\n x", {1, 1}},
    };
    for (const bool beyondEol : {true, false}) {
        TRizoSourceOptions options = kDefaultSourceOptions;
        options.Set(srBeyondEol, beyondEol);
        Edit.SetSourceOptions(options);
        for (const auto& test : cases) {
            INFO(AnsiString{test.Before}, ", beyond the line's end: ", beyondEol);
            Start(test.Before, test.Caret);
            Edit.ShowCodeTemplates(0);
            CHECK(GetText() == test.After);
            CHECK(Edit.GetCurrentPosition() == test.CaretAfter);
            CHECK_FALSE(Edit.HasSelection());
            Edit.Undo();
            CHECK(GetText() == test.Before);
        }
    }

    Edit.SetSourceOptions(kDefaultSourceOptions | TRizoSourceOptions{srUseTab});
    Start("\ttab", {MaxInt, 0});
    Edit.OnBeforeInsertPopup = [](TObject*, AnsiString& text) { text += "!"; };
    Edit.ShowCodeTemplates(0);
    CHECK(Edit.GetLines().GetStr(0) == "\t\txy!");
    CHECK(Edit.GetCharacterPos() == 3);
}

TEST_CASE_FIXTURE(TCompletionFixture, "a template at the head of a shut fold stays in one piece")
{
    Edit.SetSourceOptions(kDefaultSourceOptions | TRizoSourceOptions{srAllowHiddenLines});
    Start("for\nfolded\nnext\nlast", {3, 0});
    Edit.GetLines().SetVisible(1, false);
    Edit.GetLines().SetCollapsed(0, true);
    Edit.ShowCodeTemplates(0);
    CHECK(GetText() == "for ()\n{\n}\n\nfolded\nnext\nlast");
}

TEST_CASE_FIXTURE(TCompletionFixture, "several templates are offered in a list")
{
    const auto offered = [&](std::string_view text, int column) {
        Start(text, {column, 0});
        Edit.ShowCodeTemplates(0);
        REQUIRE(PumpUntil([&] { return IsListOpen(); }));
        return Edit.PopupListBox().GetItems().GetCount();
    };
    // Neither a word around the caret nor one some way off is an abbreviation.
    CHECK(offered("for", 1) == 3);
    CHECK(offered("for", 6) == 3);
    CHECK(offered("fo", 2) == 2);
    Edit.PopupListBox().SetItemIndex(1);
    SUBCASE("the chosen one is inserted")
    {
        PressKey(VK_RETURN);
        CHECK(GetText() == "fork();\n");
    }
    SUBCASE("it has been deleted meanwhile")
    {
        Edit.CodeTemplates.Delete(1);
        PressKey(VK_RETURN);
        CHECK(GetText() == "fo");
    }
    SUBCASE("a cancelled list does not turn the next completion into a template")
    {
        PressKey(VK_ESCAPE);
        OpenCompletion();
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        CHECK(GetText() == "a.Resize;");
    }
}

TEST_CASE_FIXTURE(TCompletionFixture, "typing narrows the choice, which then replaces what was typed")
{
    const std::pair<const char*, const char*> cases[] = {{"siz", "SizeOf"}, {"tsi", "GetSize"}, {"ящ", "Ящик"}};
    for (const auto& [typed, chosen] : cases) {
        OpenCompletion();
        TypeText(typed);
        CHECK(GetText() == Format("a.%s;", typed));
        PressKey(VK_RETURN);
        CHECK(GetText() == Format("a.%s;", chosen));
        CHECK(Edit.GetCurrentPosition() == TPoint{2 + Length(chosen), 0});
        CHECK(Edit.Focused());
    }
}

TEST_CASE_FIXTURE(TCompletionFixture, "keys that leave the word close the list")
{
    const struct
    {
        WORD Key;
        TShiftState Shift;
        bool StaysOpen;
        const char* Text;
        int Column;
    } cases[] = {
        {VK_ESCAPE, {}, false, "a.;", 2}, {VK_SPACE, {}, false, "a.;", 2}, {VK_SPACE, {ssCtrl}, true, "a.;", 2},
        {VK_RIGHT, {}, false, "a.;", 3},  {VK_BACK, {}, false, "a;", 1},   {VK_DELETE, {}, true, "a.", 2},
    };
    for (const auto& test : cases) {
        INFO(test.Key);
        OpenCompletion();
        PressKey(VK_DOWN);
        PressKey(test.Key, test.Shift);
        CHECK(IsListOpen() == test.StaysOpen);
        CHECK(GetText() == test.Text);
        CHECK(Edit.GetCurrentPosition().X == test.Column);
        Edit.HidePopupListBox();
    }

    OpenCompletion();
    Edit.OnAutoComplete = nullptr;
    TypeText(".");
    CHECK(Edit.Focused());
    CHECK(GetText() == "a..;");
}

TEST_CASE_FIXTURE(TCompletionFixture, "without candidates the host is asked for a hint")
{
    Edit.OnAutoComplete = [](TObject*, TStrings&, char, bool& allow) { allow = true; };
    Edit.OnDisplayHint = [](TObject*, AnsiString& hint, char key, bool& allow) {
        hint = Format("after %c", key);
        allow = true;
    };
    TypeText("(");
    REQUIRE(PumpUntil([&] { return Edit.PopupHint().GetVisible(); }));
    CHECK(Edit.PopupHint().GetCaption() == "after (");
    CHECK(Edit.PopupHint().GetHintWindow().GetBoundsRect().TopLeft() ==
          Edit.ClientToScreen(Edit.TextToPixelPoint({1, 1})));
    CHECK(Edit.Focused());
}

TEST_CASE_FIXTURE(TCompletionFixture, "the list opens below the caret, or above it at the foot of the screen")
{
    OpenCompletion();
    const auto bounds = [&] { return Edit.PopupListBox().GetParent()->GetBoundsRect(); };
    CHECK(bounds().TopLeft() == Edit.ClientToScreen(Edit.TextToPixelPoint({2, 1})));
    CHECK(Edit.PopupListBox().GetHeight() == 4 * Edit.PopupListBox().GetItemHeight());

    Edit.HidePopupListBox();
    Form.SetTop(Screen().GetHeight() - 70);
    OpenCompletion();
    CHECK(Edit.ScreenToClient(bounds().TopLeft()).Y == -Edit.PopupListBox().GetHeight());
}

TEST_CASE_FIXTURE(TCompletionFixture, "the editor may be destroyed while its list is open")
{
    OpenCompletion();
    const TWatched popup{Edit.PopupListBox().GetParent()};
    SUBCASE("from outside")
    {
        Edit.Free();
    }
    SUBCASE("by a key that the list passes on")
    {
        Edit.OnKeyDown = [&](TObject*, WORD&, TShiftState) { Edit.Free(); };
        PressKey(VK_HOME);
    }
    SUBCASE("as the choice is about to be inserted")
    {
        Edit.OnBeforeInsertPopup = [&](TObject*, AnsiString&) { Edit.Free(); };
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
    }
    CHECK(PumpUntil([&] { return !popup; }));
}

TEST_CASE_FIXTURE(TEditFixture,
                  "the pair of brackets around the caret is highlighted, and the caret jumps between them")
{
    SetText("{ f(a[1], b)\n  x < y; }");
    Edit.SetOptions(Edit.GetOptions() | TRizoZidezaOptions{eoHighlightBrackets});
    const auto highlighted = [&] {
        AnsiString brackets;
        for (int y = 0; y < Edit.LineCount(); ++y) {
            const AnsiString line = Edit.GetLines().Get(y);
            for (int x = 0; x < Length(line); ++x)
                brackets.append(Edit.CheckBrackets({x, y}) ? 1 : 0, line[x]);
        }
        return brackets;
    };
    const struct
    {
        TPoint Caret;
        const char* Highlighted;
        TPoint AfterJump;
    } cases[] = {
        {{0, 0}, "", {9, 1}},    {{3, 0}, "{}", {11, 0}}, {{7, 0}, "[]", {5, 0}}, {{8, 0}, "()", {8, 0}},
        {{11, 0}, "()", {3, 0}}, {{4, 1}, "{}", {4, 1}},  {{7, 1}, "{}", {7, 1}}, {{12, 1}, "", {12, 1}},
    };
    for (const auto& test : cases) {
        INFO(test.Caret);
        Edit.SetCurrentPosition(test.Caret);
        CHECK(highlighted() == test.Highlighted);
        CHECK(MatchesFullRepaint(Edit));
        Edit.FindBracket(0);
        CHECK(Edit.GetCurrentPosition() == test.AfterJump);
    }
}
