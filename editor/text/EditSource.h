// The edit source: the document that one or more editors show. It owns the lines, the caret, the history and the
// marks, knows no window, and highlights only as far as an editor asks for.
//
// Every change runs inside a SourceUpdate. When the outermost one ends, each registered editor is notified once and
// reads what happened from GetChange(). A point of the text is a display column and a line, both from 0.
#pragma once

#include "editor/base/NotifierList.h"
#include "editor/text/BookMarkList.h"
#include "editor/text/RizoStrings.h"
#include "editor/text/SourceTypes.h"
#include "editor/text/TabStopList.h"
#include "editor/text/UndoList.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Guards.h"

#include <span>
#include <string_view>
#include <vector>

class TCustomRizoParser;

// The sender, the word, and whether it is correct.
using TWordSpellEvent = TEvent<TObject*, const AnsiString&, bool&>;

class TCustomRizoEditSource : public TComponent
{
public:
    explicit TCustomRizoEditSource(TComponent* owner);
    ~TCustomRizoEditSource() override;

    // What separates words. Rebuilt whenever the parser changes.
    TCharSet Delimiters = Rizoeditsource::cDefaultDelimSet;
    // The editor that follows the caret.
    TObject* ActiveEditor = nullptr;
    // Set by the editing primitives; cleared by loading, and by saving to a file.
    bool Modified = false;
    AnsiString FileName;
    TWordSpellEvent OnWordSpell;

    // Contents and settings (EditSource.cpp). A change made directly to the lines empties the history.

    TRizoStrings& GetStrings() { return lines_; }
    const TRizoStrings& GetStrings() const { return lines_; }
    void SetStrings(const TStrings& strings) { lines_.Assign(strings); }
    virtual void Clear();
    // A failure leaves the text, and the file that was there, as they were.
    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream) const;
    void LoadFromFile(std::string_view fileName);
    void SaveToFile(std::string_view fileName);

    TRizoSourceOptions GetOptions() const { return options_; }
    bool HasOption(TRizoSourceOption option) const { return options_.Contains(option); }
    void SetOptions(TRizoSourceOptions options);
    virtual bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    const TTabStopList& GetTabStopList() const { return tabStops_; }
    const AnsiString& GetTabStops() const { return tabStops_.GetTabStops(); }
    void SetTabStops(std::string_view stops);
    bool GetUseGlobalSettings() const { return useGlobalSettings_; }
    void SetUseGlobalSettings(bool use);
    // Pages keep the caret within the text, whatever srBeyondEof says.
    void SetUsePages(bool usePages);

    // For descendants: an editor has gained or lost the focus, or has carried out a key command.
    virtual void SetFocused(bool /*focused*/) {}
    virtual void TranslateToSource(int /*command*/) {}

    void Notification(TComponent* component, TOperation operation) override;

    // Updates (SourceUpdates.cpp). The pairs nest; use SourceUpdate and BlockUpdate.

    void RegisterNotifier(const TRizoNotifyEvent& event) { notifiers_.AddItem(event); }
    void UnRegisterNotifier(const TRizoNotifyEvent& event) { notifiers_.DeleteItem(event); }
    virtual void BeginSourceUpdate(TRizoOperation operation);
    virtual void EndSourceUpdate();
    bool IsUpdating() const { return updateCount_ > 0; }
    // Gathers the oprUpdateLines notifications into one.
    virtual void BeginBlockUpdate();
    virtual void EndBlockUpdate();

    // Of the update that is open, else of the one that is being reported, else of the last.
    const TSourceChange& GetChange() const { return !IsUpdating() && reported_ != nullptr ? *reported_ : change_; }
    // Both add to the open update.
    void IncludeState(TRizoEditSourceState state) { change_.States.Include(state); }
    void LinesUpdated(TIndexRange lines, TIndexRange columns, bool edit);
    // Both notify at once.
    void LinesChanged(int first, int last);
    void UpdateBlock(const TTextShift& shift);

    // Highlighting (SourceHighlighting.cpp)

    TCustomRizoParser* GetParser() const { return parser_; }
    void SetParser(TCustomRizoParser* parser);
    int GetFirstUnparsedLine() const { return firstUnparsed_; }
    // Brings the tokens of all lines down to this one up to date.
    void ParseToString(int index);
    // These two trust the state in which the line above ends.
    void ParseString(int index, bool force) { ParseStrings(index, index, force); }
    void ParseStrings(int first, int last, bool force);
    // Parses a line anew and tells whether the lines below it are affected.
    bool NeedUpdate(int index);
    // Marks the lines as not parsed.
    void SetParsedState(int first, int last);

    virtual bool AllowParsing() const { return true; }
    bool NeedUrls() const { return HasOption(srHighlightUrls) && AllowParsing(); }
    int GetUrlStyle() const;
    bool NeedSpell() const { return HasOption(srLiveSpell) && AllowParsing() && OnWordSpell; }
    virtual bool CheckWordSpelling(std::string_view word);
    void UpdateSpelling(int index);
    // The names of the styles in which words are checked.
    TStrings& GetSpellTokens() { return spellTokens_; }
    void SetSpellTokens(const TStrings& tokens) { spellTokens_.Assign(tokens); }

    // The caret (SourceCaret.cpp). A target of MaxInt means the end of the line, or the last line.

    TPoint GetCurrentPosition() const { return caret_; }
    void SetCurrentPosition(TPoint position) { JumpTo(position.X, position.Y); }
    // The index of the stored character at the caret.
    int GetCharacterPos() const { return CharacterAt(caret_).Index; }
    bool OutOfText() const { return caret_.Y >= lines_.GetCount(); }
    void Navigate(int dx, int dy);
    // Unlike Navigate, a jump opens the fold that hides its target.
    void JumpTo(int x, int y);
    void JumpToLine(int y) { JumpTo(caret_.X, y); }
    void JumpToChar(int x) { JumpTo(x, caret_.Y); }
    void MoveLeft();
    void MoveRight() { MoveRightEx(false); }
    void MoveRightEx(bool throughTabs);

    // Between display columns and stored characters, which differ only with srUseTab.
    TRealPos CharacterAt(TPoint point) const;
    int ColumnOf(int index, int line) const;
    int GetLineWidth(int line) const { return ColumnOf(Length(lines_.GetStr(line)), line); }

    // Editing at the caret (SourceEditing.cpp). Nothing changes in a read-only source. The first five leave the caret
    // where it is.

    virtual void InsertString(std::string_view text) { InsertStringWithData(text, {}); }
    void InsertStringWithData(std::string_view text, std::span<const TTokenWord> tokens);
    // Counts stored characters, and stays within the line.
    virtual void DeleteString(int count);
    virtual void BreakString();
    // Only with the caret at or beyond the end of its line, trailing blanks included.
    virtual void JoinStrings();
    virtual void AddString(int index, std::string_view text);
    void DeleteLeft();
    void AutoIndentLine(bool doIndent, int count);
    int GetPrevIndent() const;
    // After an edit, marks among the blanks move to the end of the text; when the caret merely leaves the line, no mark
    // moves.
    void RemoveTrailSpaces(bool editing);
    // Appends empty lines until the caret's exists.
    void CheckLastLine();

    void UpdateString(int index);
    // Overwrites token words; they last until the line is parsed again.
    void UpdateStringData(TPoint point, std::span<const TTokenWord> tokens);

    // The history (SourceUndo.cpp)

    void Undo() { Replay(undoList_, redoList_); }
    void Redo() { Replay(redoList_, undoList_); }
    bool UndoAvailable() const { return HasOption(srAllowUndo) && !undoList_.IsEmpty(); }
    bool RedoAvailable() const { return HasOption(srAllowUndo) && !redoList_.IsEmpty(); }
    const TRizoUndoList& UndoList() const { return undoList_; }
    const TRizoUndoList& RedoList() const { return redoList_; }
    // Null when there is nothing to redo.
    const TRizoUndoRecord* LastRedoRecord() const { return redoList_.IsEmpty() ? nullptr : &redoList_.GetLast(); }
    void ClearUndo();
    // What is done between the two is undone in one step; use UndoLock.
    void LockUndo() { ++undoLockCount_; }
    void UnlockUndo();

    // Bookmarks and line styles (SourceMarks.cpp). -1 stands for none.

    const TRizoBookMarkList& GetBookMarks() const { return bookMarks_; }
    void SetBookMark(int number, TPoint position);
    void SetLineBookMark(int line, int number) { SetBookMark(number, {0, line}); }
    void ClearBookmark(int number);
    void ToggleBookMark(int number, TPoint position);
    void GoToBookmark(int number);
    bool FindBookMark(int number, TPoint& position) const;
    int GetLineBookMark(int line) const { return bookMarks_.GetLineBookMark(line); }
    int MaxBookMarkNumber() const;
    void UpdateBookMark(int line) { MarkChanged(line, csBookMarkChanged); }

    int GetLineStyle(int line) const { return lineStyles_.GetLineBookMark(line); }
    void SetLineStyle(int line, int style);
    void ToggleLineStyle(int line, int style) { SetLineStyle(line, GetLineStyle(line) == style ? -1 : style); }

    // Words and brackets (SourceWords.cpp)

    // The position counts from 1; outside the text there is no delimiter.
    bool IsDelimiter(std::string_view text, int pos) const;
    // The word at the point, else the one before it on its line, else the line's first.
    TWordRange GetWord(TPoint point, TRizoWordSelType selType = wsWord) const;
    // With wordOnly, the point itself must be in the word.
    AnsiString GetTextAt(TPoint point, bool wordOnly) const;
    // Given a bracket and its place, they move the point to its mate.
    bool FindCloseBracket(char open, TPoint& point) const;
    bool FindOpenBracket(char close, TPoint& point) const;
    // The pair that opens nearest before the point and closes at or behind it.
    bool FindEnclosingBrackets(TPoint point, TPoint& open, TPoint& close) const;

protected:
    virtual void ParserChanged(TObject* sender, TNotifyRecord* record);
    virtual void SpellTokensChanged(TObject* sender);
    // Around each change of the text by a primitive.
    virtual void BeforeTextChanged(TPoint /*point*/, TRizoOperation /*operation*/) {}
    virtual void AfterTextChanged(TPoint /*point*/, TRizoOperation /*operation*/) {}
    // Lets the marks and the editors follow text that has moved.
    virtual void UpdatePosition(const TTextShift& shift);
    virtual void ProcessUndo(const TRizoUndoRecord& record);
    void AddUndoRecord(TRizoOperation operation, TStoreStringRec data = {});
    // For a change of the text, once it has been made.
    void AddUndoRecordEx(TRizoOperation operation, TStoreStringRec data);

private:
    void GetString(TObject* sender, AnsiString& text, bool storing);
    void StringsChanged(TObject* sender);
    void WholeLinesUpdated(int first, int last, bool edit);

    void UpdateDelimiters();
    void UpdateInternalStyles();
    bool NeedParsing() const;
    void ParseEditedLine(int index);
    void ParseLine(int index, int state);
    void DoCheckUrl(int index);
    void DoCheckSpelling(int index);

    int GetLastLine() const;
    void KeepCaretInText();
    TPoint Confine(TPoint target) const;
    TPoint ChooseTarget(TPoint wanted);
    void MoveCaret(TPoint wanted, bool jumping);
    void PlaceCaret(TPoint position);
    bool SkipsTabs() const;

    // The edits beneath the primitives, each recorded and each the opposite of another. The X of a place is an index
    // into the stored text.
    void InsertAt(TPoint place, std::string_view text, std::span<const TTokenWord> tokens, bool filler = false);
    void DeleteAt(TPoint place, int count, bool filler = false);
    void BreakAt(TPoint place);
    void JoinAt(int line);
    void AppendLine();
    void DropOnlyLine();
    void StringDataChanged(TPoint place, std::span<const TTokenWord> tokens);

    void TextEdited(TRizoOperation operation, TStoreStringRec data, const TTextShift& shift);
    void Splice(TPoint place, int count, std::string_view text, std::span<const TTokenWord> tokens = {});
    void PadLine(TPoint place);
    std::string_view GetTrailingBlanks(int line) const;
    void Unindent();

    void Replay(TRizoUndoList& from, TRizoUndoList& to);
    void ForgetParsedTokens();
    bool IsUndoing() const { return replayTarget_ != nullptr; }
    void MarkChanged(int line, TRizoEditSourceState state);
    bool FindBracket(char bracket, char mate, int step, TPoint& point) const;

    TRizoStrings lines_;
    TTabStopList tabStops_;
    TPoint caret_;
    TRizoSourceOptions options_ = kDefaultSourceOptions;
    bool readOnly_ = false;
    bool useGlobalSettings_ = false;
    bool usePages_ = false;

    TRizoNotifierList notifiers_;
    TSourceChange change_;
    const TSourceChange* reported_ = nullptr;
    int updateCount_ = 0;
    int blockUpdateCount_ = 0;
    TIndexRange blockLines_;
    int internalEditCount_ = 0; // above 0 while the source itself changes its lines

    TCustomRizoParser* parser_ = nullptr;
    int firstUnparsed_ = 0;    // the tokens of all lines above it are right
    bool highlighted_ = false; // some tokens come from parsing
    int urlStyle_ = -1;
    TStringList spellTokens_;
    std::vector<int> spellStyles_;

    TRizoUndoList undoList_;
    TRizoUndoList redoList_;
    TRizoUndoList* replayTarget_ = nullptr; // takes the records while the other list is being replayed
    bool firstRecord_ = false;
    int undoLockCount_ = 0;

    TRizoBookMarkList bookMarks_;
    TRizoBookMarkList lineStyles_;
};

class TRizoEditSource : public TCustomRizoEditSource
{
    PUBLISHED

public:
    using TCustomRizoEditSource::TCustomRizoEditSource;
};

namespace Rizoeditsource {

// All sources that are alive.
const std::vector<TCustomRizoEditSource*>& EditSourceList();

} // namespace Rizoeditsource

// Brackets a block with one of the source's pairs of operations.
template <auto Begin, auto End>
class [[nodiscard]] SourceBracket
{
public:
    template <class... Args>
    explicit SourceBracket(TCustomRizoEditSource& source, Args... args) : opened_{source}
    {
        (source.*Begin)(args...);
    }

private:
    struct TOpened
    {
        TCustomRizoEditSource& Source;

        void BeginUpdate() {}
        void EndUpdate() { (Source.*End)(); }
    };

    TOpened opened_;
    UpdateGuard<TOpened> guard_{opened_};
};

using SourceUpdate = SourceBracket<&TCustomRizoEditSource::BeginSourceUpdate, &TCustomRizoEditSource::EndSourceUpdate>;
using BlockUpdate = SourceBracket<&TCustomRizoEditSource::BeginBlockUpdate, &TCustomRizoEditSource::EndBlockUpdate>;
using UndoLock = SourceBracket<&TCustomRizoEditSource::LockUndo, &TCustomRizoEditSource::UnlockUndo>;
