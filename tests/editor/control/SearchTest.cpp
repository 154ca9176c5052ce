// Find, replace, go to line and incremental search, with the dialogs that a host would supply.
#include "editor/control/SearchDialogs.h"
#include "tests/editor/control/EditFixture.h"
#include "toolkit/controls/Label.h"

#include <deque>

namespace {

struct TSearchFixture : TEditFixture
{
    TSearchFixture()
    {
        Use({});
        Answerer.OnTimer = [this](TObject*) { AnswerMessage(); };
        Answerer.SetInterval(10);
        Answerer.SetEnabled(true);
    }

    ~TSearchFixture()
    {
        Use({});
        FindDialog = ReplaceDialog = GotoLineDialog = {};
    }

    void Use(const TRizoSearchOptions& options) { static_cast<TRizoSearchOptions&>(Settings) = options; }

    void AnswerMessage()
    {
        TForm* form = FindModalForm();
        if (form == nullptr)
            return;
        for (TComponent* component : form->GetComponents()) {
            if (const auto* label = dynamic_cast<TLabel*>(component))
                Messages += label->GetCaption() + ";";
        }
        form->SetModalResult(Answers.empty() ? mrCancel : Answers.front());
        if (!Answers.empty())
            Answers.pop_front();
    }

    TRizoSearchSettings& Settings = Rizosettings::SearchSettings();
    // For the modal forms to come, and what those have said.
    std::deque<TModalResult> Answers;
    AnsiString Messages;
    TTimer Answerer{nullptr};
};

template <LRESULT Answer>
class THostDialog : public TForm
{
public:
    using TForm::TForm;

    void WndProc(TMessage& message) override
    {
        if (message.Msg != kInitEditorDialog)
            return TForm::WndProc(message);
        Tag = message.WParam == reinterpret_cast<WPARAM>(GetOwner()) ? message.LParam : 0;
        message.Result = Answer;
    }
};

} // namespace

TEST_CASE_FIXTURE(TSearchFixture, "a search shows match after match, and says when they run out")
{
    SetText("xxabxxab\nAB");
    Edit.SetOptions(kDefaultEditOptions | TRizoZidezaOptions{eoSelectFoundText});
    Use({.TextToFind = "ab", .CaseSensitive = true});
    Edit.Find();
    CHECK(Edit.GetSelRect() == TRect{2, 0, 4, 0});
    CHECK(Edit.OccurrenceCount() == 1);
    CHECK(Edit.GetSearchRect() == TRect{2, 0, 4, 0});
    PressKey(VK_F3);
    CHECK(Edit.GetSelRect() == TRect{6, 0, 8, 0});
    Edit.FindNext(cmdFind);
    CHECK(Edit.GetCurrentPosition() == TPoint{8, 0});
    CHECK(Messages == "Search string 'ab' not found;");

    Use({.TextToFind = "ab", .Direction = srBackward});
    Edit.Find();
    Edit.FindNext(cmdFind);
    CHECK(Edit.GetCurrentPosition() == TPoint{6, 0});
    Source.MoveLeft();
    CHECK(Edit.GetSearchRect() == TRect{});
}

TEST_CASE_FIXTURE(TSearchFixture, "a search that can't run says why and changes nothing")
{
    SetText("a b");
    Use({.TextToFind = "a b", .WholeWordsOnly = true, .Scope = scSelectedText});
    Edit.Find();
    Edit.FindNext(cmdFind);
    CHECK(std::exchange(Messages, {}) == "Tried to search selected text but no text is selected;");
    CHECK(Edit.GetCurrentPosition() == TPoint{});
    Edit.Find();
    CHECK(Edit.GetSearchRect() == TRect{0, 0, 3, 0});
    CHECK_FALSE(Settings.WholeWordsOnly);

    Use({.TextToFind = "[a", .RegularExpr = true});
    CHECK(Edit.OccurrenceCount() == 0);
    CHECK(Messages.empty());
    Edit.Replace();
    CHECK(Messages.starts_with("[a is invalid mask"));

    Use({.TextToFind = "a", .PromptOnReplace = false});
    Edit.SetReadOnly(true);
    Edit.Replace();
    CHECK(GetText() == "a b");
}

TEST_CASE_FIXTURE(TSearchFixture, "replace-all ends, stays within its scope and is undone at once")
{
    const struct
    {
        const char* Text;
        TRizoSearchOptions Options;
        const char* Replaced;
        int Count;
        TSelection Scope{};
        const char* Selected = "";
    } cases[] = {
        {"a ba\na", {"a", "aa"}, "aa baa\naa", 3},
        {"a ba\na", {.TextToFind = "a", .ReplaceWith = "aba", .Direction = srBackward}, "aba baba\naba", 3},
        {"aaa", {"a", ""}, "", 3},
        {"a\n\nb", {.TextToFind = "^", .ReplaceWith = ">", .RegularExpr = true}, ">a\n>\n>b", 3},
        {"a\n\nb", {.TextToFind = "$", .ReplaceWith = ";", .RegularExpr = true}, "a;\n;\nb;", 3},
        {"a\n\nb",
         {.TextToFind = "$", .ReplaceWith = ";", .RegularExpr = true, .Direction = srBackward},
         "a;\n;\nb;",
         3},
        {"ab", {.TextToFind = "z*", .ReplaceWith = "-", .RegularExpr = true}, "-a-b-", 3},
        {"ab\ncd", {.TextToFind = "z*", .ReplaceWith = "-", .RegularExpr = true}, "-a-b-\n-c-d-", 6},
        {"ab\n\nc", {.TextToFind = "[^a]", .ReplaceWith = "-", .RegularExpr = true}, "a-\n\n-", 2},
        {"\tab\tab", {"ab", "c"}, "\tc\tc", 2},
        {"\ta\tb", {" ", "_"}, "_a_b", 2},
        {"a a a\na a", {"a", "bb"}, "a bb bb\nbb a", 3, {{2, 0, 1, 1}, slStream}, "bb bb\r\nbb"},
        {"a a a", {"a", "bb"}, "a bb a", 1, {{2, 0, 3, 0}, slStream}, "bb"},
        {"aaaaa\naaaaa", {"a", ""}, "aaa\naaa", 4, {{1, 0, 2, 1}, slBlock}, "aa\r\naa"},
        {"aaaa", {"a", "<>"}, "a<><>a", 2, {{1, 0, 2, 0}, slBlock}, "<>"},
    };
    Source.SetOptions({srAllowUndo, srUseTab, srAlwaysOnTabs});
    for (const auto& test : cases) {
        INFO(test.Options.TextToFind, " in ", std::string{test.Text});
        SetText(test.Text);
        Edit.SetSelection(test.Scope.Rect, test.Scope.Type);
        Use(test.Options);
        Settings.Scope = Edit.HasSelection() ? scSelectedText : scGlobal;
        Settings.PromptOnReplace = false;
        Settings.ReplaceAll = true;
        int count = 0;
        CHECK(Edit.ReplaceEx(count));
        CHECK(count == test.Count);
        CHECK(GetText() == test.Replaced);
        CHECK(Edit.GetSelText() == test.Selected);
        Edit.Undo();
        CHECK(GetText() == test.Text);
    }
    CHECK(Messages.empty());
}

TEST_CASE_FIXTURE(TSearchFixture, "an expression that matches nothing is found once at every place")
{
    SetText("ab\ncd");
    Use({.TextToFind = "z*", .RegularExpr = true});
    CHECK(Edit.OccurrenceCount() == 6);
    AnsiString places;
    Edit.Find();
    for (int round = 0; round < 4; ++round, Edit.FindNext(cmdFind))
        places += Format("%d,%d ", Edit.GetCurrentPosition().X, Edit.GetCurrentPosition().Y);
    CHECK(places == "0,0 1,0 2,0 0,1 ");

    Settings.Direction = srBackward;
    Source.JumpTo(2, 1);
    CHECK(Edit.OccurrenceCount() == 5);
    Settings.TextToFind = "^";
    Source.JumpTo(1, 1);
    Edit.FindNext(cmdFind);
    CHECK(Edit.GetCurrentPosition() == TPoint{0, 1});
    Edit.FindNext(cmdFind);
    CHECK(Edit.GetCurrentPosition() == TPoint{0, 0});
    CHECK(Messages.empty());

    SetText("ab\n\nc");
    const ValueGuard host{Rizosettings::OnGetGlobalFindRoutine, [](const TRizoSearchSettings&, TRizoMatcher& matcher) {
                              matcher = [](std::string_view, int&, bool, int& length) { return (length = 0) == 0; };
                          }};
    Use({.TextToFind = "z*", .RegularExpr = true});
    CHECK(Edit.OccurrenceCount() == 6);
}

TEST_CASE_FIXTURE(TSearchFixture, "replacing asks at each match")
{
    Source.SetOptions({srAllowUndo});
    SetText("a a a a a");
    Use({.TextToFind = "a", .ReplaceWith = "b", .ReplaceAll = true});
    Answers = {mrNo, mrYes, mrCancel};
    Edit.Replace();
    CHECK(GetText() == "a b a a a");
    CHECK(Messages.starts_with("Replace this occurence of 'a'?;"));

    Settings.ReplaceAll = false;
    Answers = {mrNo, mrAll};
    Edit.Replace();
    CHECK(Edit.GetCurrentPosition() == TPoint{1, 0});
    Edit.FindNext(cmdFind);
    CHECK(GetText() == "a b b b b");
    Edit.Undo();
    CHECK(GetText() == "a b a a a");
}

TEST_CASE_FIXTURE(TSearchFixture, "a host's dialogs are prepared, run and freed")
{
    SetText("one two\ntwo\n\nend");
    Source.JumpTo(5, 0);
    Edit.SetOptions(kDefaultEditOptions | TRizoZidezaOptions{eoFindTextAtCursor});
    PressKey('F', {ssCtrl});
    CHECK(Edit.GetSearchRect() == TRect{});

    TWatched<TForm> dialog;
    Edit.OnAfterCreateDialog = [&](TObject*, TRizoCommand command, TForm* form) {
        CHECK(form->Tag == command);
        dialog = form;
        Settings.GotoLineNumber += 3;
    };
    FindDialog.Class = GotoLineDialog.Class = ClassOf<THostDialog<0>>;
    Edit.ExecuteDialog(cmdFind);
    CHECK(Edit.GetSearchRect() == TRect{});
    Answers = {mrOk, mrOk};
    Edit.ExecuteDialog(cmdFind);
    CHECK(Edit.GetSearchRect() == TRect{4, 0, 7, 0});
    Edit.ExecuteDialog(cmdGotoLine);
    CHECK(Edit.GetCurrentPosition() == TPoint{7, 3});
    CHECK_FALSE(dialog);

    ReplaceDialog.Instance = Edit.CreateOwned<THostDialog<1>>();
    Edit.OnBeforeCreateDialog = [](TObject*, TRizoCommand, TForm*&, bool&, bool& handled) { handled = true; };
    Edit.ExecuteDialog(cmdReplace);
    CHECK_FALSE(dialog);
    Edit.OnBeforeCreateDialog = nullptr;
    Edit.ExecuteDialog(cmdReplace);
    CHECK(ReplaceDialog.Instance->GetVisible());
}

TEST_CASE_FIXTURE(TSearchFixture, "going to a line from far into a wrapped one reaches that very line")
{
    SetText("one two three four five six seven\nshort\nlast");
    Edit.SetWordWrap(true);
    Source.JumpTo(MaxInt, 0);
    const int column = Edit.GetCaretPos().X;
    Settings.GotoLineNumber = 2;
    Edit.GotoLine();
    CHECK(Edit.GetCurrentPosition() == TPoint{column, 1});
}

TEST_CASE_FIXTURE(TSearchFixture, "an incremental search follows what is typed")
{
    SetText("xa ab\nab");
    Edit.SetOptions(kDefaultEditOptions | TRizoZidezaOptions{eoSelectFoundText});
    PressKey('E', {ssCtrl});
    TypeText("abz");
    CHECK(Edit.GetSearchRect() == TRect{3, 0, 5, 0});
    CHECK(Edit.GetCurrentPosition() == TPoint{3, 0});
    PressKey(VK_F3);
    Edit.FindNext(cmdFind);
    CHECK(Messages == "Search string 'ab' not found;");
    PressKey(VK_BACK);
    CHECK(Edit.GetSearchRect() == TRect{0, 1, 1, 1});
    PressKey(VK_BACK);
    TypeText("b");
    CHECK(Edit.GetSearchRect() == TRect{1, 1, 2, 1});
    PressKey(VK_ESCAPE);
    CHECK_FALSE(Edit.InIncrementalSearch());
    CHECK(Edit.GetSearchRect() == TRect{});

    Settings.Direction = srBackward;
    PressKey('E', {ssCtrl});
    TypeText("ab");
    CHECK(Edit.GetSearchRect() == TRect{0, 1, 2, 1});
    PressKey(VK_F3);
    CHECK(Edit.GetSearchRect() == TRect{3, 0, 5, 0});
    PressKey(VK_LEFT);
    CHECK_FALSE(Edit.InIncrementalSearch());
    CHECK(GetText() == "xa ab\nab");
}
