// The line store: the text of an edit source, with what the lexer and the outline know about each line.
//
// No operation raises for a bad index: a read gives an empty value and a write is ignored. Lines count from 0,
// character positions from 1.
#pragma once

#include "editor/base/CharSets.h"
#include "editor/text/GapBuffer.h"
#include "editor/text/VisibleLinesList.h"
#include "toolkit/core/Event.h"
#include "toolkit/core/Set.h"
#include "toolkit/core/StringList.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The style number of one character.
using TTokenWord = std::uint16_t;
using TTokenString = std::vector<TTokenWord>;

inline constexpr TTokenWord kNoToken = 0xFFFF;
// A character of a misspelt word carries its token plus the offset, or kMisspeltNoToken.
inline constexpr TTokenWord kMisspeltOffset = 0x7FFF;
inline constexpr TTokenWord kMisspeltNoToken = 0xFFFE;
// The token of a link when the parser has no style for links, and when there is no parser.
inline constexpr TTokenWord kUnstyledUrlToken = 0x7FF7;
inline constexpr TTokenWord kPlainTextUrlToken = 8;

enum TRizoLineBreak { lbCRLF, lbCR, lbLF };

enum TRizoItemState {
    istParsed,
    istReadolny,
    istHidden, // belongs to a fold, and so may be hidden
    istExpanded,
    istCollapsed
};

struct TRizoStringItem
{
    AnsiString Text;
    TTokenString Tokens; // one for each character, once the line is parsed
    TSet<TRizoItemState> State;
    TObject* Object = nullptr;
    std::uint16_t StartState = 0; // the lexer state that the line was last parsed from
    std::uint16_t EndState = 0;
    bool Hidden = false;
    std::uint8_t Level = 0; // in the outline
};

using TRizoStringItemList = TGapBuffer<TRizoStringItem>;

// From First to Last, both included. Last is MaxInt for "to the end"; both are -1 in an empty range.
struct TIndexRange
{
    int First = -1;
    int Last = -1;

    bool IsEmpty() const { return First < 0; }
    void Widen(TIndexRange other);

    friend bool operator==(TIndexRange, TIndexRange) = default;
};

// What has happened to a store since its owner last looked.
struct TLinesChange
{
    TIndexRange Lines;
    bool Edited = false;
    bool Folded = false;
};

// The sender, the text, which the handler may rewrite, and whether it is being stored rather than read.
using TRizoGetStringEvent = TEvent<TObject*, AnsiString&, bool>;

class TRizoStrings : public TStrings
{
public:
    TRizoLineBreak LineBreak = lbCRLF;
    TRizoGetStringEvent OnGetString;
    // Around each change; around the whole of an update instead while one is open.
    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

    int GetCount() const override { return lines_.GetCount(); }
    int GetCapacity() const override { return lines_.GetCapacity(); }
    void SetCapacity(int capacity) override { lines_.SetCapacity(capacity); }
    AnsiString Get(int index) const override;
    void Put(int index, std::string_view text) override;
    void Insert(int index, std::string_view text) override;
    void Delete(int index) override;
    void Clear() override;
    // Moves text, tokens and objects; lexer states, flags and levels stay in place.
    void Exchange(int index1, int index2) override;
    TObject* GetObjectAt(int index) const override;
    void PutObjectAt(int index, TObject* object) override;
    // All or nothing.
    void SetText(std::string_view text) override;
    // The stored texts, each followed by LineBreak.
    void SaveToStream(TStream& stream) const override;

    // Null for a bad index. Valid until a line is inserted or deleted; what is written through it goes unannounced.
    TRizoStringItem* GetItem(int index) { return Has(index) ? &lines_[index] : nullptr; }
    const TRizoStringItem* GetItem(int index) const { return Has(index) ? &lines_[index] : nullptr; }

    // The text as it is stored, without OnGetString.
    const AnsiString& GetStr(int index) const { return Read(index).Text; }
    const TTokenString& GetStrData(int index) const { return Read(index).Tokens; }
    TTokenWord GetData(int index, int pos) const;
    // Writes those of the len words from pos on that the line's token string has.
    void PutData(int index, int pos, TTokenWord token, int len);
    // The lexer state at the end of the line.
    int GetState(int index) const { return Read(index).EndState; }
    void SetState(int index, int state);

    const TLinesChange& GetChange() const { return change_; }
    void ResetChange() { change_ = {}; }
    void LinesUpdated(int first, int last) { change_.Lines.Widen({first, last}); }

    // Folding (LineFolding.cpp). A fold is a head line, expanded or collapsed, and the run of lines below it that
    // are not "visible"; "line visible" tells whether a line shows at the moment.

    // Whether hidden lines count in the visible line numbers.
    bool GetHideLines() const { return hideLines_; }
    void SetHideLines(bool hide);
    void UpdateVisibleLines();

    bool GetVisible(int index) const { return !Read(index).State.Contains(istHidden); }
    void SetVisible(int index, bool visible);
    bool GetLineVisible(int index) const { return !hideLines_ || !Read(index).Hidden; }
    void SetLineVisible(int index, bool visible) { ShowLines(index, index, visible); }

    bool GetExpanded(int index) const { return Read(index).State.Contains(istExpanded); }
    void SetExpanded(int index, bool expanded) { SetExpandedOrCollapsed(index, expanded, false); }
    bool GetCollapsed(int index) const { return Read(index).State.Contains(istCollapsed); }
    void SetCollapsed(int index, bool collapsed) { SetExpandedOrCollapsed(index, false, collapsed); }
    void SetExpandedOrCollapsed(int index, bool expanded, bool collapsed);
    // Expands the nearest collapsed line above the given one, and gives its index or -1.
    int ExpandPrev(int index);

    int GetHiddenCount() const { return hiddenLines_.GetCount(); }
    int GetVisibleCount() const { return GetCount() - GetHiddenCount(); }
    // A hidden line counts as the first visible one below it.
    int RealToVisibleLineIndex(int index) const;
    int VisibleToRealLineIndex(int index) const;

protected:
    virtual void Changing();
    virtual void Changed();
    void SetUpdateState(bool updating) override;

private:
    bool Has(int index) const { return index >= 0 && index < lines_.GetCount(); }
    // An empty line stands in for a missing one.
    const TRizoStringItem& Read(int index) const;
    AnsiString ToStored(std::string_view text);
    void ExchangeItems(int index1, int index2);
    void ReplaceLines(TRizoStringItemList lines);
    void Edited(int first, int last);

    void ShowLines(int first, int last, bool visible);
    void UpdateVisible(int head);
    void Folded(int first);

    TRizoStringItemList lines_;
    TRizoVisibleLinesList hiddenLines_; // empty unless hideLines_
    TLinesChange change_;
    bool hideLines_ = false;
};
