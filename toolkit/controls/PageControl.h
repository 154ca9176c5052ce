// Tabs, each with a sheet that holds its controls. In a form the sheets are described within the page control.
// Ctrl+Tab and Ctrl+Shift+Tab turn the pages.
#pragma once

#include "toolkit/controls/CustomControl.h"
#include "toolkit/controls/SystemControl.h"

class TPageControl;

// Its caption is the text of its tab.
class TTabSheet : public TCustomControl
{
    PUBLISHED

public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    // The sheet goes last. The first one that a page control gets becomes its active page.
    void SetPageControl(TPageControl* pageControl);

    // The sheet has become the active page.
    TNotifyEvent OnShow;

protected:
    void SetParentComponent(TComponent* parent) override;
    void TextChanged() override;

private:
    friend class TPageControl;

    TPageControl* pageControl_ = nullptr;
};

class TPageControl : public TSystemControl
{
    PUBLISHED

public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    TTabSheet* GetActivePage() const { return activePage_; }
    // Anything but a page of this control is ignored.
    void SetActivePage(TTabSheet* page);

    // Tabs that don't fit go into further rows, instead of being scrolled to.
    bool GetMultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { SetCreationValue(multiLine_, multiLine); }

    // The user has turned to another page.
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void AdjustClientRect(TRect& rect) override;
    LRESULT ReflectedNotify(NMHDR& header) override;
    bool DialogKey(WORD key, TShiftState shift) override;

private:
    friend class TTabSheet;

    int IndexOf(const TTabSheet* page) const;
    void AddPage(TTabSheet& page);
    void RemovePage(TTabSheet& page);
    void TurnTo(int index);
    void ShowTabs();

    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
    bool multiLine_ = false;
};
