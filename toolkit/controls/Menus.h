// Main and pop-up menus. A menu is a tree of items, each a component of the form; the system's menu handles are made
// on first need and follow every later change.
#pragma once

#include "toolkit/controls/Input.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Geometry.h"

#include <windows.h>

#include <functional>
#include <vector>

class TMenuItem : public TComponent
{
    PUBLISHED

public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    TMenuItem* GetParent() const { return parent_; }
    const std::vector<TMenuItem*>& GetItems() const { return items_; }
    // Appends to the submenu. The item's owner stays the same.
    void Add(TMenuItem& item);

    // "-" makes a separator.
    const AnsiString& GetCaption() const { return caption_; }
    void SetCaption(std::string_view caption);
    TShortCut GetShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool GetVisible() const { return visible_; }
    void SetVisible(bool visible);
    bool GetChecked() const { return checked_; }
    void SetChecked(bool checked);
    // Checking a radio item unchecks the other radio items of its submenu.
    bool GetRadioItem() const { return radioItem_; }
    void SetRadioItem(bool radioItem);
    // Shown in bold.
    bool GetDefault() const { return default_; }
    void SetDefault(bool isDefault);

    // What choosing the item does; nothing while it is disabled.
    void Click();

    // Click toggles Checked, or checks a radio item, before OnClick.
    bool AutoCheck = false;
    TNotifyEvent OnClick;

protected:
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TMenu;
    friend class TMainMenu;
    friend class TPopupMenu;

    TMenuItem* Find(const std::function<bool(const TMenuItem&)>& matches) const;
    bool IsUsable() const;
    HMENU SubMenu();
    void Refill();
    void Unlink();
    void ShowState();
    template <class T>
    void Change(T& field, T value);

    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    AnsiString caption_;
    TShortCut shortCut_;
    HMENU subMenu_ = nullptr;
    // Of the root of a main menu: the window whose bar it is.
    HWND barWindow_ = nullptr;
    const WORD command_;
    bool isBar_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool radioItem_ = false;
    bool default_ = false;
};

class TMenu : public TComponent
{
public:
    using TComponent::TComponent;

    const std::vector<TMenuItem*>& GetItems() const { return root_.GetItems(); }
    void Add(TMenuItem& item) { root_.Add(item); }
    HMENU GetHandle() { return root_.SubMenu(); }

    // Clicks the visible, enabled item that has the shortcut or the command number, if there is one.
    bool RunShortCut(TShortCut shortCut);
    bool RunCommand(WORD command);

protected:
    // The last chance to enable and check items before one of them is chosen.
    virtual void Prepare() {}

    TMenuItem root_{nullptr};
};

class TMainMenu : public TMenu
{
public:
    explicit TMainMenu(TComponent* owner);

    // Makes this the bar of a window and takes it off the former one, which must happen before that is destroyed.
    void AttachTo(HWND window);
};

class TPopupMenu : public TMenu
{
    PUBLISHED

public:
    using TMenu::TMenu;

    // Opens the menu at a point of the screen and returns when the chosen item, if any, has been clicked.
    void Popup(TPoint screenPoint);

    // Whether a right click on a control, or the context-menu key, opens its menu. The shortcuts work either way.
    bool AutoPopup = true;
    // Before the menu opens, and before one of its shortcuts runs.
    TNotifyEvent OnPopup;

protected:
    void Prepare() override;
};
