// A text on its parent's background, in which an "&" is a character like any other.
#pragma once

#include "toolkit/controls/Alignment.h"
#include "toolkit/controls/CustomControl.h"

class TLabel : public TGraphicControl
{
    PUBLISHED

public:
    explicit TLabel(TComponent* owner);

    // On at first: the label is as large as its text. One that wraps keeps its width; one that is right-justified or
    // centred keeps its right edge or its middle.
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    void Loaded() override;
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    UINT TextFlags() const;
    void Refit();

    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};
