#include "toolkit/controls/ToolBar.h"

#include "toolkit/core/Publish.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

// A button's command is its place counted from here; 0 would mean none.
constexpr int kFirstCommand = 1;

} // namespace

PUBLISH(TToolButton, TComponent, PROPERTY(Style), PROPERTY(ImageIndex), PROPERTY(Enabled), PROPERTY(Down), FIELD(Hint),
        FIELD(OnClick))

TToolButton::~TToolButton()
{
    SetToolBar(nullptr);
}

void TToolButton::SetToolBar(TToolBar* bar)
{
    if (bar_ != nullptr) {
        std::erase(bar_->buttons_, this);
        bar_->ShowButtons();
    }
    bar_ = bar;
    if (bar_ != nullptr) {
        bar_->buttons_.push_back(this);
        bar_->ShowButtons();
    }
}

void TToolButton::SetStyle(TToolButtonStyle style)
{
    style_ = style;
    if (bar_ != nullptr)
        bar_->ShowButtons();
}

void TToolButton::SetImageIndex(int index)
{
    imageIndex_ = index;
    if (bar_ != nullptr)
        bar_->ShowButtons();
}

void TToolButton::SetEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        ShowState();
}

void TToolButton::SetDown(bool down)
{
    if (std::exchange(down_, down) != down)
        ShowState();
}

void TToolButton::Click()
{
    if (!enabled_)
        return;
    if (style_ == tbsCheck)
        SetDown(!down_);
    OnClick(this);
}

void TToolButton::SetParentComponent(TComponent* parent)
{
    SetToolBar(dynamic_cast<TToolBar*>(parent));
}

BYTE TToolButton::State() const
{
    return StyleIf(enabled_, TBSTATE_ENABLED) | StyleIf(down_, TBSTATE_CHECKED);
}

void TToolButton::ShowState()
{
    if (bar_ != nullptr)
        bar_->Tell(TB_SETSTATE, kFirstCommand + bar_->IndexOf(*this), State());
}

PUBLISH(TToolBar, TSystemControl, PROPERTY(Images))

TToolBar::TToolBar(TComponent* owner) : TSystemControl{owner, TOOLBARCLASSNAMEA, {150, 24}}
{
    SetAlign(alTop);
    SetShowHint(true);
}

TToolBar::~TToolBar()
{
    for (TToolButton* button : buttons_)
        button->bar_ = nullptr;
}

TRect TToolBar::ButtonRect(const TToolButton& button)
{
    RECT rect{};
    Send(TB_GETITEMRECT, IndexOf(button), reinterpret_cast<LPARAM>(&rect));
    return FromWin32(rect);
}

THintInfo TToolBar::HintAt(TPoint point)
{
    POINT where = ToWin32(point);
    const TToolButton* button = FindButton(HandleAllocated() ? Tell(TB_HITTEST, 0, &where) : -1);
    return button != nullptr ? THintInfo{button->Hint, ButtonRect(*button)} : THintInfo{};
}

void TToolBar::WndProc(TMessage& message)
{
    // A flat bar leaves its background to its parent, and the toolkit's windows erase nothing.
    if (message.Msg == WM_ERASEBKGND) {
        TCanvas{reinterpret_cast<HDC>(message.WParam)}.FillRect(GetClientRect(), GetColor());
        message.Result = TRUE;
    } else {
        TSystemControl::WndProc(message);
    }
}

void TToolBar::CreateParams(TCreateParams& params) const
{
    TSystemControl::CreateParams(params);
    params.Style |= TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
}

void TToolBar::CreateWnd()
{
    TSystemControl::CreateWnd();
    Tell(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    ShowButtons();
}

void TToolBar::ReflectedCommand(WORD code, WORD id)
{
    if (TToolButton* button = FindButton(id - kFirstCommand); button != nullptr && code == BN_CLICKED)
        button->Click();
}

int TToolBar::IndexOf(const TToolButton& button) const
{
    return std::ranges::find(buttons_, &button) - buttons_.begin();
}

TToolButton* TToolBar::FindButton(int index) const
{
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[index] : nullptr;
}

void TToolBar::ShowButtons()
{
    if (!HandleAllocated() || IsDestroying())
        return;
    for (int index = Tell(TB_BUTTONCOUNT) - 1; index >= 0; --index)
        Tell(TB_DELETEBUTTON, index);
    Tell(TB_SETIMAGELIST, 0, images_.GetHandle());

    constexpr BYTE kStyles[] = {BTNS_BUTTON, BTNS_CHECK, BTNS_SEP};
    for (const TToolButton* button : buttons_) {
        const int image = button->imageIndex_ >= 0 ? button->imageIndex_ : I_IMAGENONE;
        const TBBUTTON record{.iBitmap = button->style_ == tbsSeparator ? 0 : image,
                              .idCommand = kFirstCommand + IndexOf(*button),
                              .fsState = button->State(),
                              .fsStyle = kStyles[button->style_],
                              .iString = -1};
        Tell(TB_ADDBUTTONSA, 1, &record);
    }
}
