// Find, replace and incremental search, by the settings that all editors share. SearchRun.h finds and replaces; here
// the matches are shown and the user is asked and told.
#include "editor/base/CharSets.h"
#include "editor/base/Messages.h"
#include "editor/control/CustomEdit.h"
#include "editor/control/SearchRun.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Screen.h"

using Rizosettings::SearchSettings;

namespace {

class [[nodiscard]] TWaitCursor : NonCopyable
{
public:
    TWaitCursor() { Screen().SetCursor(crHourGlass); }
    ~TWaitCursor() { Screen().SetCursor(former_); }

private:
    TCursor former_ = Screen().GetCursor();
};

void ShowError(std::string_view message)
{
    MessageDlg(message, mtError, {mbOK});
}

void ReportNotFound(std::string_view text)
{
    if (SearchSettings().ShowNotFound)
        ShowError(Format(LoadResString(Rizoconsts::sNotFound), text));
}

TModalResult AskToReplace()
{
    return MessageDlg(Format(LoadResString(Rizoconsts::sReplace), SearchSettings().TextToFind), mtWarning,
                      {mbYes, mbNo, mbCancel, mbAll});
}

// Null when there is nothing to search in. A search that goes on from the match shown passes over it.
std::unique_ptr<TSearchRun> StartRun(TCustomRizoEdit& edit, bool silent, bool atCaret)
{
    TRizoSearchSettings& settings = SearchSettings();
    if (settings.Scope == scSelectedText && !edit.HasSelection()) {
        if (!silent && settings.FirstSearch)
            ShowError(LoadResString(Rizoconsts::sEmptySel));
        return nullptr;
    }
    const TSelection scope = settings.Scope == scSelectedText ? edit.GetSelection() : TSelection{};
    return std::make_unique<TSearchRun>(edit.GetEditSource(), settings, scope, edit.HasOption(eoReduceBlockSel),
                                        atCaret);
}

// Unless `silent`, the user is told why there is none.
std::optional<TRect> NextMatch(TSearchRun& run, bool silent)
{
    try {
        if (silent)
            return run.Next();
        if (const TWaitCursor waiting; const auto match = run.Next())
            return match;
        ReportNotFound(SearchSettings().TextToFind);
    } catch (const Exception& error) {
        if (!silent)
            ShowError(error.what());
    }
    return std::nullopt;
}

} // namespace

void TCustomRizoEdit::Find()
{
    SearchSettings().FirstSearch = true;
    SearchSettings().InReplace = false;
    int length = 0;
    DoFind(false, length);
}

void TCustomRizoEdit::Replace()
{
    int count = 0;
    ReplaceEx(count);
}

bool TCustomRizoEdit::ReplaceEx(int& count)
{
    SearchSettings().FirstSearch = true;
    SearchSettings().InReplace = true;
    return DoReplace(count);
}

void TCustomRizoEdit::FindNext(TRizoCommand command)
{
    TRizoSearchSettings& settings = SearchSettings();
    if (!HasSelection())
        settings.Scope = scGlobal;
    // The last search stopped before it had begun. An incremental one does not depend on it.
    if (settings.FirstSearch && !InIncrementalSearch())
        return;
    settings.InReplace |= command == cmdReplace;
    int result = 0;
    if (settings.InReplace)
        DoReplace(result);
    else if (InIncrementalSearch())
        FindNextIncremental();
    else
        DoFind(false, result);
}

bool TCustomRizoEdit::DoFind(bool silent, int& length)
{
    const auto run = StartRun(*this, silent, SearchSettings().FirstSearch);
    const auto match = run ? NextMatch(*run, silent) : std::nullopt;
    length = match ? match->Width() : 0;
    if (match) {
        DoneIncrementalSearch();
        StringFound(SearchSettings().Scope, *match, SearchSettings().Direction == srForward);
    }
    return match.has_value();
}

void TCustomRizoEdit::StringFound(TRizoSearchScope scope, const TRect& match, bool caretToEnd)
{
    const CounterGuard keepHighlight{searchCount_};
    const CounterGuard keepSelection{blockOpCount_};
    const SourceUpdate update{GetEditSource(), oprOther};
    SetSearchRect(match);
    if (HasOption(eoSelectFoundText) && (scope == scGlobal || !HasSelection()))
        SetSelection(match, slStream);
    else if (scope == scGlobal && !HasOption(eoPersistentBlocks))
        SetSelType(slNone);
    SetCurrentPosition(caretToEnd ? match.BottomRight() : match.TopLeft());
    // The match is to be scrolled into sight and reported also when the caret was there already.
    GetEditSource().IncludeState(csPositionChanged);
}

int TCustomRizoEdit::OccurrenceCount()
{
    const auto run = StartRun(*this, true, true);
    int count = 0;
    while (run && NextMatch(*run, true))
        ++count;
    return count;
}

bool TCustomRizoEdit::DoReplace(int& count)
{
    count = 0;
    const auto run = GetReadOnly() ? nullptr : StartRun(*this, false, SearchSettings().FirstSearch);
    if (!run)
        return false;
    DoneIncrementalSearch();
    TRizoSearchSettings& settings = SearchSettings();
    const TWatched self{this};
    const TWatched source{&GetEditSource()};

    std::optional<TRect> match = NextMatch(*run, false);
    while (match && settings.PromptOnReplace) {
        StringFound(settings.Scope, *match, settings.Direction == srForward);
        const TModalResult answer = AskToReplace();
        if (answer == mrCancel || !self || source.get() != &GetEditSource())
            return false;
        if (answer == mrAll) {
            settings.PromptOnReplace = false;
            settings.ReplaceAll = true;
            break;
        }
        if (answer == mrYes)
            count += ReplaceMatches(*run, *match, false);
        if (!settings.ReplaceAll)
            return true;
        match = NextMatch(*run, true);
    }
    if (match)
        count += ReplaceMatches(*run, *match, settings.ReplaceAll);
    return count > 0;
}

// The match that the run stands at, and with `all` those after it, in one step of undo. Returns how many.
int TCustomRizoEdit::ReplaceMatches(TSearchRun& run, const TRect& first, bool all)
{
    const TWaitCursor waiting;
    const bool inSelection = run.GetScope().Type != slNone;
    const ValueGuard keepSelection{blockOpCount_, blockOpCount_ + (inSelection ? 1 : 0)};
    const CounterGuard exactPlace{wrapNavigating_};
    SetSearchRect({});
    const SourceUpdate update{GetEditSource(), oprOther};
    const BlockUpdate block{GetEditSource()};
    int count = 0;
    for (std::optional match = first; match; match = all ? NextMatch(run, true) : std::nullopt) {
        run.Replace(*match);
        ++count;
    }
    if (inSelection)
        SetSelection(run.GetScope().Rect, run.GetScope().Type);
    return count;
}

void TCustomRizoEdit::InitIncrementalSearch(TRizoCommand /*command*/)
{
    SearchSettings().InReplace = false;
    if (!incrementalText_)
        SetIncrementalSearch(true);
}

void TCustomRizoEdit::DoneIncrementalSearch()
{
    if (incrementalText_)
        SetIncrementalSearch(false);
}

void TCustomRizoEdit::CheckIncrementalSearch()
{
    if (searchCount_ == 0)
        DoneIncrementalSearch();
}

void TCustomRizoEdit::SetIncrementalSearch(bool on)
{
    const SourceUpdate update{GetEditSource(), oprOther};
    incrementalText_ = on ? std::optional{AnsiString{}} : std::nullopt;
    SetSearchRect({});
    GetEditSource().IncludeState(csIncrementalSearchChanged);
}

bool TCustomRizoEdit::IncrementalSearch(std::string_view text, bool remove)
{
    AnsiString candidate = incrementalText_.value_or("");
    if (!remove)
        candidate += text;
    else if (!candidate.empty())
        candidate.pop_back();

    // In either direction the match that is shown is tried first, at its new length.
    TPoint from = searchRect_ != TRect{} ? searchRect_.TopLeft() : GetCurrentPosition();
    if (SearchSettings().Direction == srBackward && searchRect_ != TRect{})
        from.X += Length(candidate);
    const bool found = FindIncremental(candidate, from);
    if (!found && remove)
        SetSearchRect({});
    if ((found || remove) && incrementalText_)
        incrementalText_ = candidate;
    return found;
}

void TCustomRizoEdit::FindNextIncremental()
{
    const AnsiString text = incrementalText_.value_or("");
    const TPoint pastMatch =
        SearchSettings().Direction == srForward ? searchRect_.BottomRight() : searchRect_.TopLeft();
    if (!FindIncremental(text, searchRect_ != TRect{} ? pastMatch : GetCurrentPosition()))
        ReportNotFound(text);
}

// Always for plain text: an expression that is being typed is not a valid one most of the time.
bool TCustomRizoEdit::FindIncremental(std::string_view text, TPoint from)
{
    const bool forward = SearchSettings().Direction == srForward;
    TRizoSearchParams params;
    params.Set(srpForward, forward);
    params.Set(srpCaseSensitive, SearchSettings().CaseSensitive);
    from.X += forward ? 1 : 0;
    int length = 0;
    if (!Rizostrings::SearchInStrings(text, GetLines(), params, Rizoconsts::DelimSet, from, length))
        return false;
    StringFound(scGlobal, MatchRange(from, length), !forward);
    return true;
}
