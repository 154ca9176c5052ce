// One page: its paper, and where it lies in the editor.
#include "editor/base/Environment.h"
#include "editor/control/CustomEdit.h"
#include "editor/control/Pages.h"
#include "toolkit/core/Publish.h"

namespace {

// In millimetres, in the order of TRizoPageSize.
constexpr TSize kPaperSizes[] = {{216, 279}, {216, 357}, {184, 267}, {297, 420}, {210, 297}, {148, 210},
                                 {105, 241}, {110, 220}, {162, 229}, {98, 191},  {210, 297}};
static_assert(std::size(kPaperSizes) == psOther + 1);

int MillimetresToPixels(int millimetres, int pixelsPerInch)
{
    return MulDiv(millimetres, 10 * pixelsPerInch, 254);
}

} // namespace

// The size comes first, as setting it overwrites the width and the height.
PUBLISH(TRizoPage, TCollectionItem, PROPERTY(PageSize).Default(psLetter), PROPERTY(PageWidth).StoredIf(HasOwnSize),
        PROPERTY(PageHeight).StoredIf(HasOwnSize), PROPERTY(Orientation).Default(pgPortrait),
        PROPERTY(LeftIndent).Default(24), PROPERTY(TopIndent).Default(24), PROPERTY(RightIndent).Default(24),
        PROPERTY(BottomIndent).Default(24),
        Property<Self>(
            "LeftGutterWidth", [](Self& self) { return self.paper_.LeftGutter; },
            [](Self& self, int width) { self.SetLeftGutterWidth(width); })
            .Default(64),
        Property<Self>(
            "TopGutterHeight", [](Self& self) { return self.paper_.TopGutter; },
            [](Self& self, int height) { self.SetTopGutterHeight(height); })
            .Default(24),
        PROPERTY(NumAlignment).Default(taLeftJustify), PROPERTY(PaintPageNumber).Default(false))

bool TRizoPage::HasOwnSize(const TPersistent& page)
{
    return static_cast<const TRizoPage&>(page).GetPageSize() == psOther;
}

void TRizoPage::Assign(const TPersistent& source)
{
    const auto* page = dynamic_cast<const TRizoPage*>(&source);
    if (page == nullptr)
        return TCollectionItem::Assign(source);
    paper_ = page->paper_;
    UpdatePage();
}

void TRizoPage::EndUpdate()
{
    --updateCount_;
    UpdatePage();
}

void TRizoPage::SetPageSize(TRizoPageSize size)
{
    if (!Change(paper_.Size, size))
        return;
    paper_.Width = kPaperSizes[size].Width;
    paper_.Height = kPaperSizes[size].Height;
    UpdatePage();
}

void TRizoPage::SetOwnSize(int& field, int millimetres)
{
    if (!Change(field, std::max(millimetres, 0)))
        return;
    paper_.Size = psOther;
    UpdatePage();
}

void TRizoPage::UpdatePage()
{
    if (edit_ != nullptr && updateCount_ == 0)
        edit_->PageChanged(*this);
}

void TRizoPage::Invalidate() const
{
    if (edit_ != nullptr && edit_->NeedPages())
        edit_->Pages.InvalidatePage(*this);
}

TSize TRizoPage::GetRealPageSize() const
{
    static const TPoint pixelsPerInch = Rizoutils::DeviceCaps();
    const int width = MillimetresToPixels(paper_.Width, pixelsPerInch.X);
    const int height = MillimetresToPixels(paper_.Height, pixelsPerInch.Y);
    return paper_.Orientation == pgPortrait ? TSize{width, height} : TSize{height, width};
}

TSize TRizoPage::GetTextRoom() const
{
    const TSize paper = GetRealPageSize();
    return {paper.Width - GetLeftIndent() - GetRightIndent(), paper.Height - GetTopIndent() - GetBottomIndent()};
}

int TRizoPage::GetLeftGutterWidth() const
{
    return paper_.LeftGutter + (edit_ != nullptr ? edit_->GetLeftRulerIndent() : 0);
}

int TRizoPage::GetTopGutterHeight() const
{
    return paper_.TopGutter + (edit_ != nullptr && number_ == 1 ? edit_->GetTopRulerIndent() : 0);
}

void TRizoPage::PlaceAfter(const TRizoPage* previous)
{
    const bool follows = edit_->NeedPages() && previous != nullptr;
    number_ = previous != nullptr ? previous->number_ + 1 : 1;
    PlaceRows(follows ? previous->endRow_ : 0);
    deskTop_ = edit_->NeedPages() ? GetTopGutterHeight() + (follows ? previous->GetDeskBottom() : 0) : 0;
}

void TRizoPage::PlaceRows(int firstRow)
{
    firstRow_ = firstRow;
    endRow_ = edit_->NeedPages() ? Offset(firstRow, edit_->GetPainter().LinesOnPage(GetTextRoom().Height)) : MaxInt;
}

void TRizoPage::InitPage()
{
    firstRow_ = 0;
    endRow_ = MaxInt;
    deskTop_ = 0;
}

TPoint TRizoPage::GetStart() const
{
    return edit_ != nullptr ? edit_->RowToTextPoint({0, firstRow_}) : TPoint{};
}

TPoint TRizoPage::GetEnd() const
{
    return edit_ == nullptr || endRow_ == MaxInt ? TPoint{MaxInt, MaxInt}
                                                 : edit_->RowToTextPoint({MaxInt, endRow_ - 1});
}

int TRizoPage::LinesOnPage(int& endChar) const
{
    const TPoint end = GetEnd();
    endChar = end.X;
    return end.Y == MaxInt ? MaxInt : end.Y - GetStartLine() + 1;
}

int TRizoPage::GetRealPageHeight() const
{
    const bool filled = endRow_ != MaxInt && edit_->RowExists(endRow_ - 1);
    const int rows = filled ? RowsOnPage() : std::clamp(edit_->VisibleLineCount() - firstRow_, 1, RowsOnPage());
    return edit_->GetPainter().TextToPixelPoint({0, rows}, 0).Y + 1;
}

TRect TRizoPage::PageOuterRect(bool frame) const
{
    if (!edit_->PageLayout()) {
        const TRect text = PageRect();
        return {0, text.Top, edit_->GetClientWidth(), text.Bottom};
    }
    const TSize paper = GetRealPageSize();
    const TRect sheet = TRect::FromBounds(GetLeftGutterWidth() - edit_->GetWindowChar(),
                                          deskTop_ - edit_->GetWindowLine(), paper.Width, paper.Height);
    return frame ? sheet.Inflated(1, 1) : sheet;
}

TRect TRizoPage::GetPageRect(bool scrolled, bool full) const
{
    const TPoint origin = scrolled ? TPoint{edit_->GetWindowChar(), edit_->GetWindowLine()} : TPoint{};
    const TSize room = GetTextRoom();
    TRect rect;
    if (edit_->PageLayout()) {
        rect = TRect::FromBounds(GetLeftGutterWidth() + GetLeftIndent() - origin.X,
                                 deskTop_ + GetTopIndent() - origin.Y, room.Width, room.Height);
    } else {
        const TPoint corner = edit_->GetPainter().TextToPixelPoint({-origin.X, firstRow_}, origin.Y);
        rect = TRect::FromBounds(corner.X, corner.Y + edit_->GetTopIndent(), room.Width, room.Height);
        if (!full || !edit_->NeedPages()) {
            rect.Right = edit_->GetClientWidth();
            rect.Bottom = edit_->NeedPages() ? rect.Top + GetRealPageHeight() : MaxInt;
        }
    }
    rect.Left += edit_->GetLeftIndent();
    return rect;
}
