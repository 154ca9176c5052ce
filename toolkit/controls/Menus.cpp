#include "toolkit/controls/Menus.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/Hints.h"
#include "toolkit/controls/ModalScope.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Publish.h"

#include <algorithm>

namespace {

// The numbers need to differ only within one menu. The system's own begin at SC_SIZE.
WORD NextCommand()
{
    static WORD last = 0;
    last = last % (SC_SIZE - 1) + 1;
    return last;
}

} // namespace

PUBLISH(TMenuItem, TComponent, PROPERTY(Caption), PROPERTY(Enabled), PROPERTY(Visible), PROPERTY(RadioItem),
        PROPERTY(Checked), PROPERTY(Default), FIELD(AutoCheck), FIELD(OnClick),
        Property<Self>(
            "ShortCut", [](Self& self) { return ShortCutToText(self.GetShortCut()); },
            [](Self& self, std::string_view text) { self.SetShortCut(TextToShortCut(text)); }))

PUBLISH(TPopupMenu, TMenu, FIELD(AutoPopup), FIELD(OnPopup))

TMenuItem::TMenuItem(TComponent* owner) : TComponent{owner}, command_{NextCommand()} {}

TMenuItem::~TMenuItem()
{
    Unlink();
    for (TMenuItem* item : std::exchange(items_, {}))
        item->parent_ = nullptr;
    if (subMenu_ == nullptr)
        return;
    if (barWindow_ != nullptr)
        ::SetMenu(std::exchange(barWindow_, nullptr), nullptr);
    // Emptied first, or the submenus of its items would go with it.
    Refill();
    DestroyMenu(subMenu_);
}

void TMenuItem::Add(TMenuItem& item)
{
    item.Unlink();
    item.parent_ = this;
    items_.push_back(&item);
    Refill();
    if (items_.size() == 1 && parent_ != nullptr)
        parent_->Refill();
}

void TMenuItem::Unlink()
{
    if (TMenuItem* parent = std::exchange(parent_, nullptr)) {
        std::erase(parent->items_, this);
        parent->Refill();
    }
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(*this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Add(*this);
    else
        throw Exception{Format("%s не может содержать пунктов меню", parent->ClassName())};
}

template <class T>
void TMenuItem::Change(T& field, T value)
{
    if (field == value)
        return;
    field = std::move(value);
    ShowState();
}

void TMenuItem::SetCaption(std::string_view caption)
{
    Change(caption_, AnsiString{caption});
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    Change(shortCut_, shortCut);
}

void TMenuItem::SetEnabled(bool enabled)
{
    Change(enabled_, enabled);
}

void TMenuItem::SetRadioItem(bool radioItem)
{
    Change(radioItem_, radioItem);
}

void TMenuItem::SetDefault(bool isDefault)
{
    Change(default_, isDefault);
}

void TMenuItem::SetVisible(bool visible)
{
    if (std::exchange(visible_, visible) != visible && parent_ != nullptr)
        parent_->Refill();
}

void TMenuItem::SetChecked(bool checked)
{
    Change(checked_, checked);
    if (!checked || !radioItem_ || parent_ == nullptr)
        return;
    for (TMenuItem* sibling : parent_->items_) {
        if (sibling != this && sibling->radioItem_)
            sibling->SetChecked(false);
    }
}

void TMenuItem::Click()
{
    if (!enabled_)
        return;
    if (AutoCheck)
        SetChecked(radioItem_ || !checked_);
    OnClick(this);
}

bool TMenuItem::IsUsable() const
{
    return visible_ && enabled_ && (parent_ == nullptr || parent_->IsUsable());
}

TMenuItem* TMenuItem::Find(const std::function<bool(const TMenuItem&)>& matches) const
{
    for (TMenuItem* item : items_) {
        if (TMenuItem* found = matches(*item) ? item : item->Find(matches))
            return found;
    }
    return nullptr;
}

HMENU TMenuItem::SubMenu()
{
    if (subMenu_ == nullptr) {
        subMenu_ = isBar_ ? CreateMenu() : CreatePopupMenu();
        Refill();
    }
    return subMenu_;
}

void TMenuItem::Refill()
{
    if (subMenu_ == nullptr)
        return;
    while (GetMenuItemCount(subMenu_) > 0)
        RemoveMenu(subMenu_, 0, MF_BYPOSITION);
    for (TMenuItem* item : items_) {
        if (!item->visible_)
            continue;
        const MENUITEMINFOA info{.cbSize = sizeof info,
                                 .fMask = MIIM_ID | MIIM_SUBMENU,
                                 .wID = item->command_,
                                 .hSubMenu = item->items_.empty() ? nullptr : item->SubMenu()};
        InsertMenuItemA(subMenu_, GetMenuItemCount(subMenu_), TRUE, &info);
        item->ShowState();
    }
    if (barWindow_ != nullptr)
        DrawMenuBar(barWindow_);
}

void TMenuItem::ShowState()
{
    if (parent_ == nullptr || parent_->subMenu_ == nullptr || !visible_)
        return;
    AnsiString text = shortCut_.Key == 0 ? caption_ : caption_ + '\t' + ShortCutToText(shortCut_);
    MENUITEMINFOA info{.cbSize = sizeof info, .fMask = MIIM_TYPE | MIIM_STATE, .dwTypeData = text.data()};
    info.fType = caption_ == "-" ? MFT_SEPARATOR : radioItem_ ? MFT_RADIOCHECK : MFT_STRING;
    info.fState = (enabled_ ? 0 : MFS_DISABLED) | (checked_ ? MFS_CHECKED : 0) | (default_ ? MFS_DEFAULT : 0);
    SetMenuItemInfoA(parent_->subMenu_, command_, FALSE, &info);
    if (parent_->barWindow_ != nullptr)
        DrawMenuBar(parent_->barWindow_);
}

bool TMenu::RunShortCut(TShortCut shortCut)
{
    const TWatched item{root_.Find([&](const TMenuItem& candidate) { return candidate.shortCut_ == shortCut; })};
    if (shortCut.Key == 0 || !item)
        return false;
    Prepare();
    if (!item || !item->IsUsable())
        return false;
    item->Click();
    return true;
}

bool TMenu::RunCommand(WORD command)
{
    TMenuItem* item = root_.Find([&](const TMenuItem& candidate) { return candidate.command_ == command; });
    if (item == nullptr || !item->IsUsable())
        return false;
    item->Click();
    return true;
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu{owner}
{
    root_.isBar_ = true;
}

void TMainMenu::AttachTo(HWND window)
{
    if (const HWND former = std::exchange(root_.barWindow_, nullptr))
        ::SetMenu(former, nullptr);
    // A window may have been made with it.
    if (window != nullptr && GetMenu(window) != GetHandle())
        ::SetMenu(window, GetHandle());
    root_.barWindow_ = window;
}

void TPopupMenu::Prepare()
{
    OnPopup(this);
}

void TPopupMenu::Popup(TPoint screenPoint)
{
    const TWatched self{this};
    CancelMouseMode();
    SuppressHint();
    Prepare();
    if (!self)
        return;
    // A menu closes at a click elsewhere only if its window is in the foreground, even one that is hidden.
    const HWND active = GetActiveWindow();
    const auto command = TrackPopupMenu(GetHandle(), TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, screenPoint.X,
                                        screenPoint.Y, 0, active != nullptr ? active : DialogOwner(), nullptr);
    if (self && command != 0)
        RunCommand(static_cast<WORD>(command));
}
