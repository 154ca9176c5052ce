// The bar along the bottom of a window, with one text or several panels. An unchanged text is not written again.
#pragma once

#include "toolkit/controls/ObservedCollection.h"
#include "toolkit/controls/SystemControl.h"

class TStatusPanel : public TCollectionItem
{
    PUBLISHED

public:
    const AnsiString& GetText() const { return text_; }
    void SetText(std::string_view text);
    // The last panel takes what is left, whatever its width.
    int GetWidth() const { return width_; }
    void SetWidth(int width);

private:
    AnsiString text_;
    int width_ = 50;
};

class TStatusBar : public TSystemControl
{
    PUBLISHED

public:
    explicit TStatusBar(TComponent* owner);

    TCollectionOf<TStatusPanel>& GetPanels() { return panels_; }
    // Shown while there are no panels.
    const AnsiString& GetSimpleText() const { return simpleText_; }
    void SetSimpleText(std::string_view text);
    // On at first. Turn it off for a bar that has another below it.
    bool GetSizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool grip) { SetCreationValue(sizeGrip_, grip); }

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;

private:
    void ShowPanels(TStatusPanel* changed);

    TObservedCollection<TStatusPanel> panels_{{this, &TStatusBar::ShowPanels}};
    AnsiString simpleText_;
    bool sizeGrip_ = true;
};
