// The editor and its source. It is registered with one source at a time and reacts to that in HandleEvents alone.
#include "editor/base/CustomParser.h"
#include "editor/base/Messages.h"
#include "editor/control/CustomEdit.h"

namespace {

// How far below the top line the text is highlighted after each update.
constexpr int kParseAhead = 100;

constexpr TRizoEditSourceStates kTextChanged{csEdit, csParagraphChanged};

} // namespace

TCustomRizoEditSource* TCustomRizoEdit::FindSource() const
{
    return externalSource_ != nullptr ? externalSource_ : internalSource_.get();
}

TCustomRizoEditSource& TCustomRizoEdit::GetEditSource()
{
    if (FindSource() == nullptr) {
        internalSource_ = GetEditSourceClass().Create(nullptr);
        BindSource();
    }
    return *FindSource();
}

void TCustomRizoEdit::SetEditSource(TCustomRizoEditSource* source)
{
    if (const auto expected = GetEditSourceClass(); source != nullptr && !expected.Includes(source))
        throw Exception{Format(LoadResString(Rizoconsts::sWrongEditSource), ClassNameOf(*expected.Type))};
    if (source == internalSource_.get())
        source = nullptr;
    if (source == externalSource_)
        return;

    UnbindSource();
    externalSource_ = source;
    BindSource();
    if (!IsDestroying())
        EditSourceChanged();
}

// A source that goes away tells those who are registered with it, so there is no need to ask for that.
void TCustomRizoEdit::BindSource()
{
    TCustomRizoEditSource* source = FindSource();
    if (source == nullptr)
        return;
    source->SetUsePages(NeedPages());
    UpdateInvisibleLines();
    source->RegisterNotifier({this, &TCustomRizoEdit::HandleEvents});
    if (source->ActiveEditor == nullptr || Focused())
        source->ActiveEditor = this;
}

void TCustomRizoEdit::UnbindSource()
{
    TCustomRizoEditSource* source = FindSource();
    if (source == nullptr)
        return;
    source->UnRegisterNotifier({this, &TCustomRizoEdit::HandleEvents});
    if (NeedPages())
        source->SetUsePages(false);
    if (source->ActiveEditor == this)
        source->ActiveEditor = nullptr;
}

void TCustomRizoEdit::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == externalSource_)
        SetEditSource(nullptr);
}

// Nothing that the view knew of the former text holds for this one.
void TCustomRizoEdit::EditSourceChanged()
{
    widestLine_ = {};
    blockAnchor_ = kNoPoint;
    searchRect_ = {};
    caretAtRowEnd_ = false;
    windowLine_ = windowChar_ = 0;
    GetWrapList().ClearList();
    DoFontChanged();
    UpdateLineNumbers(false);
    SetSelType(slNone);
}

void TCustomRizoEdit::SetSourceOptions(TRizoSourceOptions options)
{
    if (wordWrap_)
        options.Exclude(srAllowHiddenLines);
    GetEditSource().SetOptions(options);
}

void TCustomRizoEdit::ParseStrings(int first, int last)
{
    GetEditSource().ParseToString(last == MaxInt ? Offset(first, Rizowrap::cDefaultWrapDelta) : last);
}

void TCustomRizoEdit::ParseAhead(int lines)
{
    GetEditSource().ParseToString(Offset(GetTopLine(), lines));
}

void TCustomRizoEdit::HandleEvents(TObject* /*sender*/, TNotifyRecord* record)
{
    if (IsDestroying())
        return;
    if (record == nullptr) {
        // A copy: the handlers may run further updates, or end the source or the editor.
        const TSourceChange change = GetEditSource().GetChange();
        FollowUpdate(change);
        const TWatched<TCustomRizoEdit> self{this};
        SourceChanged(change.States);
        if (self && change.States.ContainsAny({csPositionChanged, csEdit}))
            SelectionChanged();
    } else if (record->Operation == oprNavigate && wordWrap_ && IsActiveEditor()) {
        BeforeNavigate(record->Pos);
    } else if (record->Operation == oprUpdateBlock) {
        UpdateBlock(record->Shift);
    } else if (record->Operation == oprUpdateLines) {
        widestLine_.UpdateLines(record->Pos.X, record->Pos.Y);
    }
}

void TCustomRizoEdit::SourceChanged(TRizoEditSourceStates state)
{
    OnSourceChanged(this, state);
}

void TCustomRizoEdit::FollowUpdate(const TSourceChange& change)
{
    const CounterGuard following{followingUpdate_};
    const TRizoEditSourceStates states = change.States;

    if (states.ContainsAny(kTextChanged))
        FollowText(change);
    else if (states.ContainsAny({csBookMarkChanged, csLineStyleChanged, csBlockChanged}))
        InvalidateLines(change.Lines.First, change.Lines.Last);
    if (states.Contains(csParserChanged))
        FollowParser();
    if (states.Contains(csUndo))
        SetSelType(slNone);
    if (states.Contains(csEdit) || (states.Contains(csPositionChanged) && IsActiveEditor()))
        FollowCaret(change);
    if (states.Contains(csVisibleChanged) || (states.Contains(csReadOnlyChanged) && HasOption(eoUseReadOnlyColor)))
        Invalidate();
    if (GetParser() != nullptr || GetEditSource().NeedSpell())
        ParseAhead(kParseAhead);
}

void TCustomRizoEdit::FollowText(const TSourceChange& change)
{
    blockAnchor_ = kNoPoint;
    // What is far from the window can wait, and behind a new or a lost line all is out of date.
    const int first = std::max(change.Lines.First, 0);
    const bool toTheEnd =
        change.States.Contains(csCountChanged) || change.Lines.Last - first > Rizowrap::cDefaultWrapDelta;
    const int last = toTheEnd ? MaxInt : change.Lines.Last;

    const bool rowsMoved = UpdateWordWrap(first, last, true);
    Pages.RemoveExtraPages();
    InvalidateLines(first, rowsMoved ? MaxInt : last);
    CheckWindowLine(true);
    KeepSelectionInText();
}

// A column block does not follow the text, and no selection follows a change made directly to the lines.
void TCustomRizoEdit::KeepSelectionInText()
{
    const TRect rect = selection_.Rect;
    if (rect.Bottom < LineCount() || rect.Bottom == MaxInt || HasOption(srBeyondEof))
        return;
    if (selection_.Type == slBlock)
        SetSelRect({rect.Left, rect.Top, rect.Right, LineCount() - 1});
    else if (rect.Bottom > LineCount())
        SetSelRect(TextRange(selection_.Start(), GetTextEnd()));
}

void TCustomRizoEdit::FollowCaret(const TSourceChange& change)
{
    if (LineDivider.GetOptions().Contains(ldHighlightCurrentLine)) {
        for (const TPoint caret : {change.OldPosition, GetCurrentPosition()})
            InvalidateLines(caret.Y, caret.Y);
    }
    CheckIncrementalSearch();
    keptColumn_.reset();
    if (blockOpCount_ == 0 && !HasOption(eoPersistentBlocks))
        SetSelType(slNone);
    if (searchCount_ == 0)
        SetSearchRect({});
    if (mousePosLock_ == 0)
        caretAtRowEnd_ = false;
    UpdateLineNumbers(false);

    if (!IsActiveEditor())
        return;
    if (change.JumpedToBookmark && HasOption(eoCenterOnBookmark))
        CenterCurrentLine(true);
    else
        EnsureCaretVisible();
    if (!UpdateCaretMode())
        UpdateCaret();
}

void TCustomRizoEdit::FollowParser()
{
    if (const TCustomRizoParser* parser = GetParser(); parser != nullptr && parser->GetDefaultColor() != clNone)
        UpdateColors();
    // The styles have a say in the height of a line, and the source's options in the indents and in what is folded.
    widestLine_ = {};
    DoFontChanged();
}

void TCustomRizoEdit::UpdateBlock(const TTextShift& shift)
{
    for (TPoint* point : trackedPoints_) {
        if (point != nullptr)
            *point = shift.Apply(*point);
    }
    if (selection_.Type != slStream)
        return;
    const TRect moved = TextRange(shift.Apply(selection_.Start()), shift.Apply(selection_.End()));
    if (!GetEditSource().IsUpdating()) {
        SetSelRect(moved);
        return;
    }
    selection_.Rect = moved;
    if (IsBlockEmpty())
        selection_ = {};
}

// Colours pass both ways between editor and parser. None is sent back while the others are still arriving.
void TCustomRizoEdit::UpdateColors()
{
    const CounterGuard taking{takingParserColors_};
    SetColor(GetParser()->GetDefaultColor());
    GetParser()->UpdateColors(Colors, false);
}

void TCustomRizoEdit::ColorsChanged(TObject* /*sender*/)
{
    if (takingParserColors_ == 0 && GetParser() != nullptr)
        GetParser()->UpdateColors(Colors, true);
}

void TCustomRizoEdit::ColorChanged()
{
    TCustomControl::ColorChanged();
    PaintBackground();
    if (takingParserColors_ == 0 && FindSource() != nullptr && GetParser() != nullptr)
        GetParser()->ColorChanged(GetColor());
}
