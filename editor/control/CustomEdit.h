// The editor control: a view of an edit source that turns keys and the mouse into commands.
//
// Text, caret, undo and bookmarks belong to the source, which several editors may share. An editor keeps its own view
// of it: origin, selection, wrapped rows and pages. Commands only change the source; the view follows in HandleEvents
// when the outermost update ends, so inside an update its rows still describe the former text.
//
// There are three systems of coordinates:
//   text points  (column, line), see Positions.h
//   row points   (column within the row, row), where a row is a piece of a wrapped line, or else a line not folded away
//   pixels       of the client area
//
// Each group of members below is defined in the file that its comment names.
#pragma once

#include "editor/control/Appearance.h"
#include "editor/control/ClassOf.h"
#include "editor/control/CodeTemplates.h"
#include "editor/control/CommandTarget.h"
#include "editor/control/EditColors.h"
#include "editor/control/EditOptions.h"
#include "editor/control/Gutter.h"
#include "editor/control/KeyMaps.h"
#include "editor/control/LineStyles.h"
#include "editor/control/MouseTrack.h"
#include "editor/control/Pages.h"
#include "editor/control/Painter.h"
#include "editor/control/Rulers.h"
#include "editor/control/SelStrings.h"
#include "editor/control/Selection.h"
#include "editor/control/WidestLine.h"
#include "editor/control/WindowScrollBars.h"
#include "editor/control/WrapList.h"
#include "editor/rtf/Importer.h"
#include "editor/text/EditSource.h"
#include "editor/text/SearchSettings.h"
#include "toolkit/controls/CustomControl.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TRizoHint;
class TRizoListBox;

class TCustomRizoExporter;
class TSearchRun;

using TRizoExporterClass = TClassOf<TCustomRizoExporter, TStream&, const TFont&>;

// The cursor over a link.
inline constexpr TCursor crRizoHandPoint{91};

// NOLINTBEGIN(readability-redundant-access-specifiers): each group states its own.
class TCustomRizoEdit : public TCustomControl, public TRizoCommandTarget
{
    // CustomEdit.cpp: an editor's life, its parts and its plain settings.
public:
    explicit TCustomRizoEdit(TComponent* owner);
    ~TCustomRizoEdit() override;

    TRizoZidezaOptions GetOptions() const { return options_; }
    bool HasOption(TRizoZidezaOption option) const { return options_.Contains(option); }
    void SetOptions(TRizoZidezaOptions options);
    TRizoKeyMapping GetKeyMapping() const { return keyMapping_; }
    void SetKeyMapping(TRizoKeyMapping mapping);
    std::uint16_t GetBracketKey() const override;
    bool GetUseGlobalSettings() const { return useGlobalSettings_; }
    void SetUseGlobalSettings(bool use);
    // The colour of the desk that the sheets lie on in page layout.
    TColor GetBorderColor() const { return borderColor_; }
    void SetBorderColor(TColor color);
    // Color, unless the editor is read-only or disabled and has a colour for that.
    TColor GetEditorColor();
    TCustomRizoPainter& GetPainter();
    // After a change in the room that the text has or needs. Keeps the top line where it is.
    void UpdateLayout() { UpdateLayout(HandleAllocated() ? GetTopLine() : -1); }

    virtual void AssignContent(TCustomRizoEdit& other);
    virtual void AssignDefaultFont();

    TRizoControlBackground Background{this};
    TRizoZidezaGutter Gutter{this};
    TRizoZidezaMargin Margin{this};
    TRizoLineNumbers LineNumbers{this};
    TRizoLineStyles LineStyles{this};
    TRizoLineDivider LineDivider{this};
    TRizoZidezaColors Colors{this};
    TRizoZidezaRuler Ruler{this};
    TRizoPopupWindow PopupWindow;
    TRizoCodeTemplates CodeTemplates;
    TFont PageNumFont;

protected:
    // What a descendant may replace. Each is made on first use.
    virtual TClassOf<TCustomRizoEditSource, TComponent*> GetEditSourceClass() const;
    virtual TClassOf<TCustomRizoPainter, TCustomRizoEdit&> GetPainterClass() const;
    virtual TClassOf<TRizoWrapList> GetWrapListClass() const;

    void InitDefaultKeys() { Rizokeymap::InitializeDefaultKeys(*this); }
    void InitClassicKeys() { Rizokeymap::InitializeClassicKeys(*this); }
    void InitBriefKeys() { Rizokeymap::InitializeBriefKeys(*this); }
    void InitEpsilonKeys() { Rizokeymap::InitializeEpsilonKeys(*this); }
    void InitVStudioKeys() { Rizokeymap::InitializeVStudioKeys(*this); }

    void Loaded() override;
    void EnabledChanged() override;
    void FontChanged() override;
    virtual void DoFontChanged();

private:
    void UpdateLayout(int topLine);

    TRizoZidezaOptions options_ = kDefaultEditOptions;
    TRizoKeyMapping keyMapping_ = kmDefault;
    TColor borderColor_ = clBtnShadow;
    bool useGlobalSettings_ = false;
    std::unique_ptr<TCustomRizoPainter> painter_;

    // EditBinding.cpp: the source, and how the view follows it.
public:
    // The external source if there is one, else the editor's own.
    TCustomRizoEditSource& GetEditSource();
    TCustomRizoEditSource* GetExternalSource() const { return externalSource_; }
    void SetEditSource(TCustomRizoEditSource* source);
    // Of the editors that share a source, the one that follows the caret.
    bool IsActiveEditor() { return GetEditSource().ActiveEditor == this; }

    TRizoStrings& GetLines() { return GetEditSource().GetStrings(); }
    int LineCount() { return GetLines().GetCount(); }
    TRizoLineBreak GetLineBreak() { return GetLines().LineBreak; }
    void SetLineBreak(TRizoLineBreak lineBreak) { GetLines().LineBreak = lineBreak; }
    TCustomRizoParser* GetParser() { return GetEditSource().GetParser(); }
    void SetParser(TCustomRizoParser* parser) { GetEditSource().SetParser(parser); }
    bool GetReadOnly() { return GetEditSource().GetReadOnly(); }
    void SetReadOnly(bool readOnly) { GetEditSource().SetReadOnly(readOnly); }
    TRizoSourceOptions GetSourceOptions() { return GetEditSource().GetOptions(); }
    bool HasOption(TRizoSourceOption option) { return GetSourceOptions().Contains(option); }
    void SetSourceOptions(TRizoSourceOptions options);
    TPoint GetCurrentPosition() { return GetEditSource().GetCurrentPosition(); }
    void SetCurrentPosition(TPoint position) { GetEditSource().SetCurrentPosition(position); }
    int GetCharacterPos() { return GetEditSource().GetCharacterPos(); }
    // Up to `last`, or with MaxInt a good way past `first`.
    void ParseStrings(int first, int last);

    TSourceChangedEvent OnSourceChanged;
    TWordSpellEvent& GetOnWordSpell() { return GetEditSource().OnWordSpell; }

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void ColorChanged() override;
    virtual void EditSourceChanged();
    // Called with a record for each step of an update, and without one when the outermost update ends.
    virtual void HandleEvents(TObject* sender, TNotifyRecord* record);
    virtual void SourceChanged(TRizoEditSourceStates state);

private:
    TCustomRizoEditSource* FindSource() const;
    void BindSource();
    void UnbindSource();
    void FollowUpdate(const TSourceChange& change);
    void FollowText(const TSourceChange& change);
    void KeepSelectionInText();
    void FollowCaret(const TSourceChange& change);
    void FollowParser();
    void ParseAhead(int lines);
    void UpdateBlock(const TTextShift& shift);
    void ColorsChanged(TObject* sender);
    void UpdateColors();

    std::unique_ptr<TCustomRizoEditSource> internalSource_;
    TCustomRizoEditSource* externalSource_ = nullptr;
    // While a command points these at its own text points, edits keep those in step with the text.
    std::array<TPoint*, 2> trackedPoints_{};
    int followingUpdate_ = 0;
    int takingParserColors_ = 0;

    // EditWindow.cpp: the window and its messages. EditControlMessages.cpp: those of the system's edit control.
public:
    void WndProc(TMessage& message) override;
    void SetBounds(int left, int top, int width, int height) override;
    bool PreviewKey(const MSG& message) override;

    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    bool GetFlatScrollBars() const { return flatScrollBars_; }
    void SetFlatScrollBars(bool flat);

    bool WantTabs = false;
    bool WantReturns = true;
    TNotifyEvent OnMouseLeave;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void DoEnter() override;
    void DoExit() override;
    void MouseLeave() override;

private:
    static constexpr UINT_PTR kSelTimer = 11;
    static constexpr UINT_PTR kAutoCompleteTimer = 12;

    std::optional<LRESULT> HandleWindowMessage(const TMessage& message);
    std::optional<LRESULT> HandleEditMessage(const TMessage& message);
    std::optional<LRESULT> HandleSelectionMessage(const TMessage& message);
    std::optional<LRESULT> HandleTextMessage(const TMessage& message);
    void HandleScroll(int bar, int code);
    bool HandleTimer(UINT_PTR timer);
    bool DoSetCursor();
    void DoSetFocus();
    void DoKillFocus();
    void InvalidateForFocus();
    void ClientSizeChanged();

    TBorderStyle borderStyle_ = bsSingle;
    bool flatScrollBars_ = false;
    TWindowScrollBars bars_;
    TSize clientSize_;
    int resizing_ = 0;

    // EditRows.cpp: word wrap and folding, which together decide what each row shows.
public:
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    TRizoWrapList& GetWrapList();
    void GetWrapLines(TStrings& strings);
    // Wraps the lines anew; with MaxInt as far as the window needs. True when the rows below them have moved.
    bool UpdateWordWrap(int first, int last, bool update);
    // The width in pixels that the row is wrapped to.
    int GetWrapWidth(int row);

    bool InvisibleLines() { return !wordWrap_ && HasOption(srAllowHiddenLines); }
    int GetVisibleLineIndex(int line);
    int GetRealLineIndex(int visibleIndex);

    // Below the text there is one row for each line that could be there.
    TTextRow GetRow(int row);
    bool RowExists(int row) { return GetRow(row).Line < LineCount(); }
    TPoint TextToRowPoint(TPoint point, bool atRowEnd = false);
    // A column past a wrapped row stays on that row: on its last character, or with `atRowEnd` behind it.
    TPoint RowToTextPoint(TPoint rowPoint, bool atRowEnd = false);

    // These grow as more of the text is wrapped.
    int WrapLineCount();
    int VisibleLineCount();
    int MaxVisibleLine() { return std::max(VisibleLineCount() - 1, 0); }
    int UnwrappedLineCount();

protected:
    virtual void BeforeWrapString(int /*line*/) {}
    virtual void AddToWrapList(std::vector<TTextRow>& rows, std::string_view text, const TTextRow& row);
    // True keeps a record for each line in the wrap list even while word wrap is off.
    virtual bool NeedStoreInfo() { return false; }

private:
    bool WrapLines(int first, int last);
    void WrapLine(int line, int firstRow, std::vector<TTextRow>& rows);
    bool WrapsAtWindow() const;
    int WordBreakProc(int line, std::string_view text, int start);
    void OnUpdateWordWrap(TObject* sender, int first, int last);
    void WordWrapUpdated(bool repaint);
    void UpdateInvisibleLines();
    void BeforeNavigate(TPoint& delta);

    bool wordWrap_ = false;
    std::unique_ptr<TRizoWrapList> wrapList_;
    int wrapping_ = 0;
    // Raised by a command that moves through the rows itself, to keep BeforeNavigate out of it.
    int wrapNavigating_ = 0;

    // EditPages.cpp
public:
    TRizoPageType GetPageType() const { return pageType_; }
    void SetPageType(TRizoPageType type);
    bool NeedPages() const { return pageType_ != ptNormal; }
    bool PageLayout() const { return pageType_ == ptPageLayout; }
    TRizoPage& GetDefaultPage() { return Pages.GetDefault(); }
    void SetDefaultPage(const TRizoPage& page) { GetDefaultPage().Assign(page); }
    TRizoPage& GetCurrentPage() { return GetPageAt(GetCurrentPosition(), true); }
    // The page that holds a text point or, unless `byText`, a pixel; else the nearest one.
    TRizoPage& GetPageAt(TPoint point, bool byText);
    int GetPageIndexAt(TPoint point, bool byText) { return GetPageAt(point, byText).GetNumber() - 1; }
    void UpdateAllPages() { PageChanged(GetDefaultPage()); }
    virtual void PageChanged(TRizoPage& page);

    TRizoPages Pages{*this};

protected:
    virtual void PageTypeChanged();

private:
    TRizoPageType pageType_ = ptNormal;

    // EditCoordinates.cpp: what lies beside the text, and where the text lies in pixels.
public:
    // The gutter, the line numbers and the blank strip, and with `withButtons` the column of folding buttons.
    int GetGutterIndent(bool withButtons);
    // Where the text begins; in page layout, within the indents of its page.
    int GetLeftIndent();
    int GetTopIndent();
    // As UpdateLineNumbers last found them.
    int GetLineNumberDigits() const { return lineNumberDigits_; }
    int GetLineNumberWidth();
    // True when the column of numbers has been measured anew.
    bool UpdateLineNumbers(bool force);

    // The top left corner of the point's cell.
    TPoint TextToPixelPoint(TPoint point, bool atRowEnd = false);
    TPoint RowToPixelPoint(TPoint rowPoint);
    // Outside the window the cells go on as they do inside, but never below column or line 0.
    TPoint PixelToTextPoint(TPoint pixel, bool atRowEnd = false);
    TPoint PixelToTextChar(int row, int x, bool atRowEnd = false);
    int GetRowAt(int y);
    int GetTopRow();
    int GetTopLine() { return GetRow(GetTopRow()).Line; }
    // The columns (X) and rows (Y) that fit in the window whole; -1 when there is no room at all.
    TPoint ScrollPageSize();

    // Covers what the window shows of a range of text, and the gutter too of the rows that it has from their start.
    TRect RectFromTextPoint(const TRect& range);
    void InvalidateEditor(const TRect& range);
    void InvalidateLines(int first, int last) { InvalidateEditor({0, first, MaxInt, last}); }
    void InvalidatePixels(const TRect& rect);

private:
    int GetLineNumberLength();
    int GetRowLeft(int row);

    int lineNumberDigits_ = 0;

    // EditCaret.cpp: the system's caret, and keeping it in sight.
public:
    bool GetHideCaret() const { return hideCaret_; }
    void SetHideCaret(bool hide);
    bool GetOverwrite() const;
    void SetOverwrite(bool overwrite);
    // The caret as a row point.
    TPoint GetCaretPos() { return TextToRowPoint(GetCurrentPosition(), caretAtRowEnd_); }
    TPoint GetCaretPixel() { return RowToPixelPoint(GetCaretPos()); }
    bool GetCaretAtRowEnd() const { return caretAtRowEnd_; }
    TSize GetCaretSize();
    virtual void UpdateCaret();

    bool IsCurrentLineVisble();
    void EnsureVisible(TPoint point);
    void EnsureCaretVisible() { EnsureVisible(GetCurrentPosition()); }
    void CenterCurrentLine(bool onlyIfOutOfSight);

private:
    bool OwnsCaret() const { return caretSize_ != TSize{}; }
    void CreateCaret();
    void DestroyCaret();
    bool UpdateCaretMode();
    void UpdateCaretEx(TPoint pixel);
    void ScrollToCell(TPoint rowPoint);
    void ScrollToPixel(TPoint pixel);

    bool hideCaret_ = false;
    // See TTextRow. A caret move clears it unless mousePosLock_ is raised until the update ends.
    bool caretAtRowEnd_ = false;
    int mousePosLock_ = 0;
    TSize caretSize_;

    // EditOrigin.cpp: which part of the text the window shows.
public:
    // The first row and column in the window; in page layout, pixels of the desk.
    int GetWindowLine() const { return windowLine_; }
    void SetWindowLine(int line);
    int GetWindowChar() const { return windowChar_; }
    void SetWindowChar(int column);
    // Scrolls by columns and rows in every view, no further than the text goes.
    void ScrollBy(int columns, int rows);
    // The last origin that scrolling by the user reaches.
    int GetMaxWindowLine();

    int GetMaxScrollPos() const { return maxScrollPos_; }
    void SetMaxScrollPos(int columns);
    TScrollStyle GetScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle bars);
    bool GetHideScrollBars() const { return hideScrollBars_; }
    void SetHideScrollBars(bool hide);

    // In page layout: the height of the pages that exist so far, and that of all as far as it can be told.
    int GetMaxScrollHeight() { return Pages.GetLast().GetDeskBottom() + Pages.GetLast().GetTopGutterHeight(); }
    int GetEstimatedHeight();
    int GetMaxScrollWidth();

private:
    void InternalSetWindowLine(int line);
    void CheckWindowLine(bool scroll);
    void RepaintControl(int oldChar, int oldLine);
    void MouseWheel(int delta);
    // `bar` is SB_HORZ or SB_VERT. The position read is that of the thumb while it is dragged.
    int GetScrollPos(int bar);
    void SetScrollPos(int bar, int position);
    void SetScrollSize(int bar, int min, int max, int page);

    int windowLine_ = 0;
    int windowChar_ = 0;
    int maxScrollPos_ = 255;
    TScrollStyle scrollBars_ = ssNone;
    bool hideScrollBars_ = false;
    int wheelDelta_ = 0;

    // EditScrolling.cpp: the scroll bars.
public:
    void UpdateScrollBars();
    void UpdateScrollPos();
    // `code` is one of the system's SB_* numbers, and `position` that of the thumb.
    void DoVScroll(int code, int position);
    void DoHScroll(int code, int position);

    TScrollEditEvent OnScroll;
    TScrollHintEvent OnScrollHint;

protected:
    // Shows the hint while the thumb is dragged. With a position of -1 it asks the bar where the thumb is.
    virtual void ProcessVScroll(int code, int position);
    virtual void DoScroll(bool vertical, int code);
    virtual void DoScrollHint(int line, int page, AnsiString& hint);

private:
    bool HasScrollBar(int bar) const;
    int GetScrollColumns();
    void SetScrollBarInfo(int bar, int max, int page);
    int GetTopRowAt(int origin);
    void ShowScrollHint(std::string_view hint);

    // Scroll codes that the editor's own changes to the bars give rise to are ignored.
    int updatingBars_ = 0;

    // EditRulers.cpp
public:
    int GetLeftRulerIndent();
    int GetTopRulerIndent();
    void UpdateRulers();
    virtual void RulerChanged(TObject* ruler, TObject* item);

private:
    int GetSheetGutterIndent();

    // EditPainting.cpp
public:
    // Draws the backgrounds of the text and the gutter anew, for the present size.
    void PaintBackground();
    // For printing or a preview: the page of that index, or the last, with its corner at the canvas's origin.
    void PaintSinglePage(TCanvas& canvas, int index);
    // 0 for a mark that is not shown.
    virtual char GetFmtMark(TRizoFormattingMark mark);
    // The line as it is shown with formatting marks. The one below the text is the mark of its end.
    AnsiString GetFmtString(int line);
    TLineColors GetColorFromStyle(int styleIndex);
    virtual void DoGetDrawStyle(int line, int character, std::uint16_t& style);
    // The pixels to the left of a page's text, from the gutter to the blank strip.
    TSpan GetGutterSpan(const TRizoPage& page);
    // The index in Gutter.Images of the picture under the pixel, or -1.
    int GetGutterImageIndex(TPoint pixel, int line);

    TGetDrawStyleEvent OnGetDrawStyle;
    TGetFmtMarkEvent OnGetFmtMark;

protected:
    void Paint() override;

private:
    void PaintRect(const TRect& rect);

    TBitmap paintBuffer_;

    // EditSelection.cpp: the selection, and the highlight of the last match beside it.
public:
    const TSelection& GetSelection() const { return selection_; }
    TRect GetSelRect() const { return selection_.Rect; }
    TRizoSelType GetSelType() const { return selection_.Type; }
    bool HasSelection() const { return selection_.Type != slNone; }
    void SetSelection(const TRect& rect, TRizoSelType type);
    void SetSelRect(const TRect& rect) { SetSelection(rect, selection_.Type); }
    void SetSelType(TRizoSelType type) { SetSelection(selection_.Rect, type); }
    TRizoBlockSelMode GetBlockSelMode() const { return blockSelMode_; }
    void SetBlockSelMode(TRizoBlockSelMode mode);
    bool GetHideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide);

    bool IsBlockEmpty() const { return selection_.IsEmpty(HasOption(eoReduceBlockSel)); }
    bool IsValidBlockPos(TPoint point) const { return !HasSelection() || selection_.HasCornerAt(point); }
    virtual bool InsideBlock(TPoint point);
    bool InsideSearchRect(TPoint point) const { return InsideRect(point, searchRect_, slStream); }
    bool InsideRect(TPoint point, const TRect& rect, TRizoSelType type) const;
    TRect GetBlockSelRect(const TRect& block);
    // The selected part of a row, in columns of its line (see TSelection::SpanOn) or in pixels.
    std::optional<TSpan> GetSelBounds(const TTextRow& row, bool inPixels);

    // Runs a caret move and selects what it passes over. Unless `oldType` is slNone, a selection with a corner at
    // `oldCaret` is extended instead. `rowEnd` tells on which side of a cut `oldCaret` stood.
    void SelectBlock(TRizoSelType oldType, TRizoSelType newType, TPoint oldCaret, const std::function<void()>& move,
                     bool rowEnd);
    virtual void InvalidateSelection(const TRect& rect, TRizoSelType type);

    TRect GetSearchRect() const { return searchRect_; }
    void SetSearchRect(const TRect& rect);

    TRizoSelStrings SelStrings{*this};
    TNotifyEvent OnSelectionChanged;

protected:
    virtual bool NeedSelection() { return HasOption(eoEnableSelection); }
    virtual bool AllowBlockSel() { return !wordWrap_; }
    virtual void CheckSelType(TRizoSelType& type);
    virtual void SelectionChanged();

private:
    TSelection selection_;
    TRect searchRect_;
    // The first mark of a block, until the second is set or the text changes.
    TPoint blockAnchor_ = kNoPoint;
    TRizoBlockSelMode blockSelMode_ = TRizoBlockSelMode::bsBoth;
    bool hideSelection_ = false;
    // A caret move or an edit drops the selection, and the highlight, unless these are raised until its update ends.
    int blockOpCount_ = 0;
    int searchCount_ = 0;

    // EditText.cpp: the text as programs see it. An offset counts two characters for each line break.
public:
    int TextPointToPos(TPoint point);
    TPoint PosToTextPoint(int offset);
    // The index in the stored line of the character at a column.
    int GetRealChar(int column, int line);
    int GetTextLen() { return TextPointToPos(GetTextEnd()); }
    TPoint GetTextEnd();
    AnsiString GetTextRange(int start, int end);
    AnsiString GetSelText();
    void SetSelText(std::string_view text);
    int GetSelStart();
    void SetSelStart(int offset);
    int GetSelLength() { return Length(GetSelText()); }
    void SetSelLength(int length);
    int GetMaxLineWidth() { return widestLine_.GetWidth(GetEditSource()); }

    bool GetModified() { return GetEditSource().Modified; }
    void SetModified(bool modified) { GetEditSource().Modified = modified; }
    bool GetCanUndo() { return GetEditSource().UndoAvailable(); }
    bool GetCanRedo() { return GetEditSource().RedoAvailable(); }
    void Undo() { GetEditSource().Undo(); }
    void Redo() { GetEditSource().Redo(); }
    void ClearUndo() { GetEditSource().ClearUndo(); }
    void Clear() { GetLines().Clear(); }
    void SelectAll() { SetSelection(TextRange({}, GetTextEnd()), slStream); }
    void ClearSelection() { DeleteBlock(); }

private:
    TWidestLine widestLine_;

    // EditKeyboard.cpp: from keys to commands and characters.
public:
    void Toggle(TRizoCommand command) override;

    // With srAutoCorrect, typing one of these has the word before it corrected.
    AnsiString AutoCorrectDelims = " .,;:\t";
    TWordAutoCorrectEvent OnWordAutoCorrect;

protected:
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    bool HasAutoCorrection(std::string_view word, AnsiString& correct);

private:
    void CheckAutoCorrect();

    TRizoKeyState keyState_ = ksBase;
    // The last key ran a command, so its character is not typed.
    bool keyHandled_ = false;
    // The character that was typed since a key last went up, or 0.
    char lastKey_ = 0;

    // EditNavigation.cpp: the commands that move the caret or the window.
public:
    void Navigate(TRizoCommand command) override;
    void SelectStreamBlock(TRizoCommand command) override { SelectByMove(slStream, command); }
    void SelectSquareBlock(TRizoCommand command) override { SelectByMove(slBlock, command); }
    // Moves the caret by columns and rows.
    void WrapNavigate(int dx, int dy);
    void PageUpOrDown(bool up);

private:
    void SelectByMove(TRizoSelType type, TRizoCommand command);
    bool ScrollByCommand(TRizoCommand command);
    void MoveAlongText(TRizoCommand command);
    void MoveToRowEnd();
    void MoveToWindowEdge(bool top);
    // A jump that word wrap does not divert.
    void PlaceCaret(TPoint point);
    TTextRow GetCaretRow() { return GetRow(GetCaretPos().Y); }
    // The nearest row that the caret may stand on.
    int ConfineRow(int row);
    // How many pixels the window is scrolled sideways.
    int GetSidewaysScroll();
    // Before the trailing blanks, unless the source keeps them.
    int GetLineEnd(int line);

    // The pixel column that a run of vertical moves keeps to, counted as if the window were not scrolled sideways.
    std::optional<int> keptColumn_;
    // The pixel that a run of page moves keeps the caret on, counted likewise.
    std::optional<TPoint> pagePoint_;

    // EditTyping.cpp: the commands that change the text at the caret.
public:
    void ProcessKey(TRizoCommand command) override;
    void InsertStr(TRizoCommand command) override;
    void DeleteStr(TRizoCommand command) override;
    void UndoOrRedo(TRizoCommand command) override;
    void InsertTab();
    // The column that a typed Tab leads to, or unless `indent` the one that a new line is indented to.
    int GetTabIndent(bool indent);

private:
    void TypeCharacter(char character);
    void TypeEnter();
    void TypeTab(bool backwards);
    void DeleteLeftOfCaret();
    void DeleteSpan(TRizoCommand command);
    // What a typed Tab inserts.
    AnsiString GetTabStep();
    // Leaves the caret behind the text.
    void InsertAtCaret(std::string_view text);

    // EditBlocks.cpp: the commands that work on the selection.
public:
    void ProcessBlock(TRizoCommand command) override;
    void MarkWord();
    void SelectLine();
    void SelectWrapLine();
    void EnTabBlock();
    void DeTabBlock();
    void EnTabLine() { DoProcessBlock(cmdSelectLine, cmdIndentByTab); }
    void DeTabLine() { DoProcessBlock(cmdSelectLine, cmdOutdentByTab); }

    int BlockIndent = 2;

private:
    using TLineProc = std::function<void(AnsiString&)>;

    void MarkBlockCorner(bool begin);
    void CopyBlockToCaret();
    // Works on what the first command selects, and leaves the caret where it was and nothing selected. A read-only
    // text keeps its selection.
    void DoProcessBlock(TRizoCommand select, TRizoCommand process)
    {
        if (!GetReadOnly())
            DoProcessBlock(select, -1, process, true);
    }
    // Rewrites the selected part of each line, and selects the result.
    void DoProcessString(bool keepPos, const TLineProc& lineProc);
    void ProcessSelectedText(TRizoCommand command);
    // Returns the number of characters that the line has gained.
    int RewriteSpan(int line, TSpan columns, const TLineProc& lineProc);

    // Unless it is empty, the unit of indentation in place of BlockIndent blanks.
    AnsiString indentString_;

    // EditBlockText.cpp: taking blocks out of the text and putting them in.
public:
    void DeleteBlock();
    // Whether typing and pasting would replace the selection.
    bool NeedDeleteBlock() const;
    // Inserts at the caret and selects what was inserted.
    void PasteStrings(const TStrings& strings, TRizoSelType type);

private:
    // The two may come in either order. The caret is left where they meet.
    void DeleteBetween(TPoint from, TPoint to);
    void PasteStream(const TStrings& strings);
    void PasteColumn(const TStrings& strings);
    // The caret, and the points straight below it in the rows that follow.
    std::vector<TPoint> GetPointsDownwards(int count);

    // EditClipboard.cpp
public:
    bool CanCopy() const { return HasSelection(); }
    bool CanPaste() const;
    void CopyToClipboard() { CopyBlock(); }
    void CutToClipboard() { CutBlock(); }
    void PasteFromClipboard() { PasteBlock(); }
    // Adds a format to what the clipboard holds.
    bool WriteToClipboard(UINT format, std::string_view data);
    // Returns the size of the format's block, or 0.
    int ReadFromClipboard(UINT format, TStream& stream);

protected:
    // True when the clipboard has taken the selection.
    virtual bool CopyBlock();
    virtual void CutBlock();
    virtual void PasteBlock();
    virtual void DoPaste(TStrings& /*strings*/) {}
    void FillStringsFromClipboard(TStrings& strings);

    // EditMouse.cpp: placing the caret, selecting and dragging.
protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;
    // Drops the selection at the caret, or unless `move` a copy of it. False when nothing has changed.
    virtual bool MoveBlock(bool move);

private:
    void StartTracking(TPoint pixel, TShiftState shift, const TMouseTrack& fromOldCaret);
    void FinishTracking(TShiftState shift);
    void MarkLineOrWord();
    void EnableSelTimer();
    // Also ends selecting and dragging.
    void DisableSelTimer();
    // Whether the pixel lies behind a row that its line goes on from.
    bool CheckEndOfLine(TPoint pixel);
    TPoint MouseToTextPoint(TPoint pixel);
    void SetPosByMouse(TPoint pixel);
    void PlaceCaretByMouse(TPoint point, bool atRowEnd);
    void MouseSelect();
    void SelectToMouse();
    void MoveProc();
    TRizoSelType GetMouseSelType();
    bool SelectsByWords() { return HasOption(eoWordSelection) && GetMouseSelType() == slStream; }

    TMouseTrack mouse_;
    bool pressedOnUrl_ = false;
    bool pressedOnGutter_ = false;

    // EditGutterClicks.cpp: folding and bookmarks.
public:
    void ToggleBookMark(TRizoCommand number) override;
    void GoToBookMark(TRizoCommand number) override;
    bool MouseOnGutter(TPoint pixel);
    bool CursorOnGutter();

    TClickGutterEvent OnGutterClick;
    TClickGutterEvent OnGutterDblClick;

protected:
    virtual void GutterClick(int line, int imageIndex);
    virtual void GutterDblClick(int line, int imageIndex);

    // EditLinks.cpp
public:
    // The token of the character that covers the pixel, or -1.
    int StyleAtCursor(TPoint pixel);

    TUrlJumpEvent OnUrlJump;

protected:
    virtual bool UrlAtPoint(TPoint pixel);
    virtual void ProcessUrl(TPoint point);
    virtual void JumpToUrl(std::string_view url);

private:
    void ShowLinkCursor(bool onLink);

    TCursor cursorBesideLinks_ = crIBeam;

    // EditDialogs.cpp: the host's dialogs, see SearchDialogs.h.
public:
    void ExecuteDialog(TRizoCommand command) override;
    void GotoLine();

    TBeforeCreateDialogEvent OnBeforeCreateDialog;
    TAfterCreateDialogEvent OnAfterCreateDialog;

protected:
    virtual bool CreateEditorDlg(TRizoCommand command, TForm*& form, bool& modal);

    // EditSearch.cpp: find, replace and incremental search, as Rizosettings::SearchSettings() describes them.
public:
    // These begin a search, and FindNext goes on with it.
    void Find();
    void Replace();
    bool ReplaceEx(int& count);
    void FindNext(TRizoCommand command) override;
    // Shows the next match. Unless `silent`, tells the user when there is none.
    bool DoFind(bool silent, int& length);
    // False when the user cancels, or when the matches run out with none replaced.
    bool DoReplace(int& count);
    // From the caret on, in the direction of the search.
    int OccurrenceCount();

    void InitIncrementalSearch(TRizoCommand command) override;
    bool InIncrementalSearch() const { return incrementalText_.has_value(); }
    // Appends to the text that is searched for, or with `remove` takes its last character off.
    bool IncrementalSearch(std::string_view text, bool remove);
    void DoneIncrementalSearch();

private:
    void StringFound(TRizoSearchScope scope, const TRect& match, bool caretToEnd);
    int ReplaceMatches(TSearchRun& run, const TRect& first, bool all);
    void SetIncrementalSearch(bool on);
    bool FindIncremental(std::string_view text, TPoint from);
    void FindNextIncremental();
    // Ends an incremental search unless it is the search that moves the caret.
    void CheckIncrementalSearch();

    // What has been typed and found, while an incremental search is on.
    std::optional<AnsiString> incrementalText_;

    // EditExport.cpp: the text with its highlighting, through an exporter.
public:
    // Of the selections only a stream is exported.
    void SaveToFmtStream(TStream& stream, bool selectionOnly, TRizoExporterClass exporterClass);
    // A failure keeps the file that was there, and the source's file name.
    void SaveToFmtFile(std::string_view fileName, TRizoExporterClass exporterClass);

    TRizoProgressEvent OnFileLoad;
    TRizoProgressEvent OnFileSave;

protected:
    // `emptyLast`: the selection ends at this line's start.
    virtual void NewFmtLine(TCustomRizoExporter& exporter, bool first, bool emptyLast);
    virtual void SaveFmtString(TCustomRizoExporter& exporter, std::string_view text, TTokenWord style,
                               const TCustomRizoZidezaObject* object);
    // The index is the token word of the object's character.
    virtual void SaveFmtObject(TCustomRizoExporter& /*exporter*/, int /*index*/) {}

private:
    void SaveFmtLines(TCustomRizoExporter& exporter, const TRect& range);
    void SaveFmtRuns(TCustomRizoExporter& exporter, int line, TSpan columns);

    // EditPopups.cpp: the hint and the list that open beside the caret.
public:
    // Both are made on first use.
    TRizoHint& PopupHint();
    TRizoListBox& PopupListBox();

    void ShowPopupHint(std::string_view text, TPoint screenPoint, bool autoHide);
    void HidePopupHint();
    // The chosen string replaces what is typed from the start of the completion, which `rememberPos` puts at the caret.
    void ShowPopupListBox(const TStrings& strings, bool rememberPos) { ShowPopupListBoxEx(strings, true, rememberPos); }
    // With `hookKeys` the user goes on typing into the text while the list is open.
    void ShowPopupListBoxEx(const TStrings& strings, bool hookKeys, bool rememberPos);
    void HidePopupListBox();

    TInsertPopupEvent OnBeforeInsertPopup;

protected:
    virtual void BeforeInsertPopup(AnsiString& text) { OnBeforeInsertPopup(this, text); }

private:
    bool IsPopupHintOpen() const;
    bool IsPopupListOpen() const;
    void FillPopupListBox();
    TPoint PlacePopupListBox(TSize size);
    void PopupCallBack(TObject* sender);

    TWatched<TRizoHint> popupHint_;
    TWatched<TRizoListBox> popupListBox_;
    // The list that was shown last is one of code templates.
    bool templateMode_ = false;

    // EditTemplates.cpp: code templates.
public:
    void ShowCodeTemplates(TRizoCommand command) override;
    // In place of the selection.
    void InsertTemplate(int index);

private:
    void BeforeShowTemplate();
    // Also takes the marker out. False when the lines have none.
    bool MoveToTemplateMarker(TPoint start, int lineCount);

    // EditCompletion.cpp: completion after a pause in typing.
public:
    int AutoCompletePause = 500; // milliseconds
    TAutoCompleteEvent OnAutoComplete;
    TDisplayHintEvent OnDisplayHint;

private:
    // Called after each typed character; starts the pause anew unless a list or a hint is open.
    void ScheduleCompletion(char key);
    void EnableAutoCompleteTimer();
    void DisableAutoCompleteTimer();
    void DoCodeCompletion();
    void PopupListBoxKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void PopupListBoxKeyPress(TObject* sender, char& key);
    bool CaretHasLeftCompletion();
    void SelectBestCompletion();
    void InsertCompletion(AnsiString text);

    TPoint completionStart_;
    char completionKey_ = 0;

    // EditBrackets.cpp
public:
    void FindBracket(TRizoCommand command) override;
    // Whether the character at the text point is one of the highlighted pair.
    bool CheckBrackets(TPoint point) const;

private:
    void HighlightBrackets();
    void UnHighlightBrackets();
    void InvalidateBrackets();

    std::array<TPoint, 2> brackets_{kNoPoint, kNoPoint};

    // Named entries for hosts and descendants over what the groups above keep in rows and selections.
public:
    // While it is at least 1, Paint paints nothing: for a host that changes much at once and repaints after.
    int PaintLock = 0;

    // The first page, unless there is one; the constructor adds it.
    TRizoPage& AddDefaultPage() { return Pages.GetDefault(); }
    // In columns, as the widest line is measured.
    int LineWidth(int index) { return GetEditSource().GetLineWidth(index); }
    bool IsWrapping() const { return wrapping_ > 0; }
    // Between text points and points counted from the selection's first line and, on that line or in a column block,
    // from its first column. Without a selection they are the same.
    TPoint PointToBlockPoint(TPoint point) const { return selection_.ToBlockPoint(point); }
    TPoint BlockPointToPoint(TPoint point) const { return selection_.FromBlockPoint(point); }
    // Inside one update: runs `command1`, then with a `navCommand` moves the caret and selects the stream that it
    // went over, runs `command2` and clears the selection; with `keepPos` the caret then goes back. A command below 0
    // is none.
    void DoProcessBlock(int command1, int navCommand, int command2, bool keepPos);
};
// NOLINTEND(readability-redundant-access-specifiers)

// Every editor that exists.
const std::vector<TCustomRizoEdit*>& EditList();

// One typing mode for all editors.
inline bool EditOverwrite = false;

// The type of the last selection that this program copied.
inline TRizoSelType ClipboardSelType = slStream;
