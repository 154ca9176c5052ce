// The pages of an editor. Each has its own paper and takes as many rows as fit on that, so where a page begins follows
// from the papers before it and no edit changes it. Pages are added when a lookup first reaches them.
//
// In page layout the sheets lie one below the other on a desk, in whose pixels the editor scrolls. Without pages the
// first one stands for the whole text.
#pragma once

#include "editor/control/Positions.h"
#include "toolkit/controls/Alignment.h"
#include "toolkit/core/Collection.h"

#include <functional>

class TCustomRizoEdit;

enum TRizoPageSize : std::uint8_t {
    psLetter,
    psLegal,
    psExecutive,
    psA3,
    psA4,
    psA5,
    psEnvelope10,
    psEnvelopeDL,
    psEnvelopeC5,
    psEnvelopeMonarch,
    psOther,
};

enum TRizoPageOrientation : std::uint8_t { pgPortrait, pgLandscape };

class TRizoPage : public TCollectionItem
{
    PUBLISHED

public:
    void Assign(const TPersistent& source) override;
    // They nest; use UpdateGuard.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    TRizoPageSize GetPageSize() const { return paper_.Size; }
    void SetPageSize(TRizoPageSize size);
    // In millimetres. Setting one makes the size psOther.
    int GetPageWidth() const { return paper_.Width; }
    void SetPageWidth(int width) { SetOwnSize(paper_.Width, width); }
    int GetPageHeight() const { return paper_.Height; }
    void SetPageHeight(int height) { SetOwnSize(paper_.Height, height); }
    TRizoPageOrientation GetOrientation() const { return paper_.Orientation; }
    void SetOrientation(TRizoPageOrientation orientation) { Set(paper_.Orientation, orientation); }
    // In pixels, as it is turned.
    TSize GetRealPageSize() const;

    // The pixels between the paper's edges and the text.
    int GetLeftIndent() const { return paper_.Indents.Left; }
    void SetLeftIndent(int indent) { Set(paper_.Indents.Left, indent); }
    int GetTopIndent() const { return paper_.Indents.Top; }
    void SetTopIndent(int indent) { Set(paper_.Indents.Top, indent); }
    int GetRightIndent() const { return paper_.Indents.Right; }
    void SetRightIndent(int indent) { Set(paper_.Indents.Right, indent); }
    int GetBottomIndent() const { return paper_.Indents.Bottom; }
    void SetBottomIndent(int indent) { Set(paper_.Indents.Bottom, indent); }

    // The desk to the left of the sheet and above it. The getters add what the editor's rulers cover.
    int GetLeftGutterWidth() const;
    void SetLeftGutterWidth(int width) { Set(paper_.LeftGutter, width); }
    int GetTopGutterHeight() const;
    void SetTopGutterHeight(int height) { Set(paper_.TopGutter, height); }

    bool GetPaintPageNumber() const { return paper_.PaintNumber; }
    void SetPaintPageNumber(bool paint) { SetLook(paper_.PaintNumber, paint); }
    TAlignment GetNumAlignment() const { return paper_.NumAlignment; }
    void SetNumAlignment(TAlignment alignment) { SetLook(paper_.NumAlignment, alignment); }

    // The rest is only for the pages of an editor.

    // From 1.
    int GetNumber() const { return number_; }
    // The rows that it has room for, one at least: from the first up to, but not including, the end.
    int GetFirstRow() const { return firstRow_; }
    int GetEndRow() const { return endRow_; }
    int RowsOnPage() const { return endRow_ - firstRow_; }
    // The text points of its first character and its last, whose column is MaxInt when that ends a line. A page that
    // is not placed, or has no editor, covers the whole text: from line 0 character 0 to MaxInt for both.
    TPoint GetStart() const;
    TPoint GetEnd() const;
    int GetStartLine() const { return GetStart().Y; }
    int GetStartChar() const { return GetStart().X; }
    int GetEndLine() const { return GetEnd().Y; }
    int GetEndChar() const { return GetEnd().X; }
    // The lines that it shows, the first and the last counted also when they are only partly on it; `endChar` is
    // where it leaves the last one, as GetEndChar. MaxInt for a page that covers the whole text.
    int LinesOnPage(int& endChar) const;
    // Covers the whole text again, from the top of the view, until the pages are placed anew.
    void InitPage();

    int GetDeskTop() const { return deskTop_; }
    int GetDeskBottom() const { return deskTop_ + GetRealPageSize().Height; }
    // In the client area: the rectangle of the text, whose top left corner is that of the first row's first cell.
    // Outside page layout it spans the window and the rows that there are, or with `full` those there is room for.
    TRect GetPageRect(bool scrolled, bool full) const;
    TRect PageRect() const { return GetPageRect(true, false); }
    // The sheet; outside page layout, the band of the window that holds the page.
    TRect PageOuterRect(bool frame) const;
    int GetPageTop() const { return PageOuterRect(false).Top; }
    // That of the rows which the text has on it, and one pixel for the page break.
    int GetRealPageHeight() const;

private:
    friend class TRizoPages;

    struct TPaper
    {
        TRizoPageSize Size = psLetter;
        int Width = 216;
        int Height = 279;
        TRizoPageOrientation Orientation = pgPortrait;
        TRect Indents{24, 24, 24, 24};
        int LeftGutter = 64;
        int TopGutter = 24;
        bool PaintNumber = false;
        TAlignment NumAlignment = taLeftJustify;
    };

    template <class T>
    void Set(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            UpdatePage();
    }

    template <class T>
    void SetLook(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

    static bool HasOwnSize(const TPersistent& page);
    void SetOwnSize(int& field, int millimetres);
    void UpdatePage();
    void Invalidate() const;
    TSize GetTextRoom() const;
    void PlaceAfter(const TRizoPage* previous);
    void PlaceRows(int firstRow);

    TPaper paper_;
    TCustomRizoEdit* edit_ = nullptr;
    int number_ = 1;
    int firstRow_ = 0;
    int endRow_ = MaxInt;
    int deskTop_ = 0;
    int updateCount_ = 0;
};

class TRizoPages : public TCollectionOf<TRizoPage>
{
public:
    explicit TRizoPages(TCustomRizoEdit& edit) : edit_{edit} {}

    // The first page, whose paper every new one copies.
    TRizoPage& GetDefault();
    TRizoPage& GetLast();
    TRizoPage& Add();

    // Beyond the text they give its last page.
    TRizoPage& PageOfRow(int row);
    TRizoPage& PageAtDesk(int y);
    // Null when the text ends on this page.
    TRizoPage* PageAfter(const TRizoPage& page);
    // The page whose paper a row has or would have. It never looks at the text, so wrapping can ask.
    const TRizoPage& PaperOfRow(int row);

    // Places the pages from this index on.
    void CalcPageInternalSize(int index);
    void RemoveExtraPages();

    // Orders a point against page `index`: below 0 when the point lies before the page, 0 on it, above 0 after it. A
    // text point goes by its row. A pixel of the client area goes in page layout by the sheet, with the desk above it,
    // and else by its row.
    int ComparePage(TPoint point, bool byText, int index);
    // The page that holds a point, adding pages as far as that; -1 and null where the text ends before the point.
    // Points above or left of the origin count as the origin.
    int GetPageIndexAt(TPoint point, bool byText);
    TRizoPage* GetPageAt(TPoint point, bool byText);
    // Lets the page begin where the page before it ends, and takes as many rows as it has room for.
    void UpdateEndLine(int index);
    void InvalidatePage(const TRizoPage& page);
    // Brings the scroll bars of page layout up to the pages, unless they are changing anyway: while the pages, the
    // editor's source or its wrapping are being updated, or the editor is being destroyed.
    void UpdatePages();

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override;

private:
    using TIsAbove = std::function<bool(const TRizoPage&)>;

    // What a point is ordered by: a row, or with `OnDesk` a pixel of the desk.
    struct TPageKey
    {
        int Value = 0;
        bool OnDesk = false;
    };

    TPageKey KeyOf(TPoint point, bool byText);
    static int Order(const TPageKey& key, const TRizoPage& page);
    int Find(const TIsAbove& isAbove);
    TRizoPage& Reach(const TIsAbove& isAbove);

    TCustomRizoEdit& edit_;
};
