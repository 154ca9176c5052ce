// A flat row of buttons with pictures and hints. In a form the buttons are described within the bar.
#pragma once

#include "toolkit/controls/SystemControl.h"
#include "toolkit/graphics/ImageList.h"

class TToolBar;

// A check button stays down until it is pressed again.
enum TToolButtonStyle : std::uint8_t { tbsButton, tbsCheck, tbsSeparator };

class TToolButton : public TComponent
{
    PUBLISHED

public:
    explicit TToolButton(TComponent* owner) : TComponent{owner} {}
    ~TToolButton() override;

    // The button goes last.
    void SetToolBar(TToolBar* bar);

    TToolButtonStyle GetStyle() const { return style_; }
    void SetStyle(TToolButtonStyle style);
    int GetImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool GetDown() const { return down_; }
    void SetDown(bool down);

    // What a press does, unless the button is disabled: toggles a check button, then fires OnClick.
    void Click();

    AnsiString Hint;
    TNotifyEvent OnClick;

protected:
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TToolBar;

    BYTE State() const;
    void ShowState();

    TToolBar* bar_ = nullptr;
    int imageIndex_ = -1;
    TToolButtonStyle style_ = tbsButton;
    bool enabled_ = true;
    bool down_ = false;
};

class TToolBar : public TSystemControl
{
    PUBLISHED

public:
    // Aligned to the top, with hints on.
    explicit TToolBar(TComponent* owner);
    ~TToolBar() override;

    TImageList* GetImages() const { return images_.Get(); }
    void SetImages(TImageList* images) { images_.Set(images); }
    // In client coordinates.
    TRect ButtonRect(const TToolButton& button);

    THintInfo HintAt(TPoint point) override;
    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void ReflectedCommand(WORD code, WORD id) override;

private:
    friend class TToolButton;

    int IndexOf(const TToolButton& button) const;
    TToolButton* FindButton(int index) const;
    void ShowButtons();

    std::vector<TToolButton*> buttons_;
    TImageListLink images_{[this] { ShowButtons(); }};
};
