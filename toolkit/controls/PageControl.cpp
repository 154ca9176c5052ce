#include "toolkit/controls/PageControl.h"

#include "toolkit/controls/Form.h"
#include "toolkit/core/Publish.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

// What the tabs and the frame are taken to need until there is a window to ask.
constexpr int kUsualFrame = 4;
constexpr int kUsualTabHeight = 20;

} // namespace

PUBLISH(TTabSheet, TCustomControl, FIELD(OnShow))

TTabSheet::TTabSheet(TComponent* owner) : TCustomControl{owner}
{
    Hide();
}

TTabSheet::~TTabSheet()
{
    if (pageControl_ != nullptr)
        pageControl_->RemovePage(*this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl)
{
    if (pageControl_ != nullptr)
        pageControl_->RemovePage(*this);
    Hide();
    SetParent(pageControl);
    pageControl_ = pageControl;
    if (pageControl_ != nullptr)
        pageControl_->AddPage(*this);
}

void TTabSheet::SetParentComponent(TComponent* parent)
{
    SetPageControl(dynamic_cast<TPageControl*>(parent));
}

void TTabSheet::TextChanged()
{
    TCustomControl::TextChanged();
    if (pageControl_ != nullptr)
        pageControl_->ShowTabs();
}

PUBLISH(TPageControl, TSystemControl, PROPERTY(ActivePage), PROPERTY(MultiLine), FIELD(OnChange))

TPageControl::TPageControl(TComponent* owner) : TSystemControl{owner, WC_TABCONTROLA, {289, 193}}
{
    SetTabStop(true);
}

TPageControl::~TPageControl()
{
    for (TTabSheet* page : pages_)
        page->pageControl_ = nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page == activePage_ || IndexOf(page) < 0)
        return;
    TTabSheet* former = std::exchange(activePage_, page);
    const TForm* form = GetParentForm();
    if (former != nullptr && form != nullptr && former->ContainsControl(form->GetActiveControl()))
        SetFocus();

    // The new page comes before the old one goes, so that nothing shows between the two.
    Tell(TCM_SETCURSEL, IndexOf(page));
    page->SetVisible(true);
    if (former != nullptr)
        former->Hide();
    page->OnShow(page);
}

void TPageControl::CreateParams(TCreateParams& params) const
{
    TSystemControl::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN | StyleIf(multiLine_, TCS_MULTILINE);
}

void TPageControl::CreateWnd()
{
    TSystemControl::CreateWnd();
    ShowTabs();
}

void TPageControl::AdjustClientRect(TRect& rect)
{
    if (Tell(TCM_GETITEMCOUNT) == 0) {
        rect = rect.Inflated(-kUsualFrame, -kUsualFrame);
        rect.Top += kUsualTabHeight;
        return;
    }
    RECT display = ToWin32(rect);
    Tell(TCM_ADJUSTRECT, FALSE, &display);
    rect = FromWin32(display);
}

LRESULT TPageControl::ReflectedNotify(NMHDR& header)
{
    if (header.code == TCN_SELCHANGE)
        TurnTo(Tell(TCM_GETCURSEL));
    return 0;
}

bool TPageControl::DialogKey(WORD key, TShiftState shift)
{
    if (key != VK_TAB || !shift.Contains(ssCtrl) || pages_.empty())
        return false;
    const int count = std::ssize(pages_);
    TurnTo((IndexOf(activePage_) + (shift.Contains(ssShift) ? count - 1 : 1)) % count);
    return true;
}

int TPageControl::IndexOf(const TTabSheet* page) const
{
    const auto place = std::ranges::find(pages_, page);
    return place != pages_.end() ? place - pages_.begin() : -1;
}

void TPageControl::AddPage(TTabSheet& page)
{
    pages_.push_back(&page);
    page.SetAlign(alClient);
    ShowTabs();
    if (activePage_ == nullptr)
        SetActivePage(&page);
}

void TPageControl::RemovePage(TTabSheet& page)
{
    std::erase(pages_, &page);
    if (activePage_ == &page)
        activePage_ = nullptr;
    if (IsDestroying())
        return;
    ShowTabs();
    if (activePage_ == nullptr && !pages_.empty())
        SetActivePage(pages_.front());
}

void TPageControl::TurnTo(int index)
{
    if (index < 0 || index >= std::ssize(pages_))
        return;
    const TWatched<TPageControl> self{this};
    SetActivePage(pages_[index]);
    if (self)
        OnChange(this);
}

void TPageControl::ShowTabs()
{
    if (!HandleAllocated())
        return;
    Tell(TCM_DELETEALLITEMS);
    for (const TTabSheet* page : pages_) {
        AnsiString caption = page->GetCaption();
        const TCITEMA tab{.mask = TCIF_TEXT, .pszText = caption.data()};
        Tell(TCM_INSERTITEMA, IndexOf(page), &tab);
    }
    Tell(TCM_SETCURSEL, IndexOf(activePage_));
    Realign();
}
