// The background of a control: a picture or a gradient, kept ready in a buffer from which the control copies.
#pragma once

#include "toolkit/graphics/Bitmap.h"

class TCustomControl;

enum TRizoBackgroundOption : std::uint8_t { bgNone, bgStretch, bgCenter, bgTile, bgHorzGradient, bgVertGradient };

class TRizoControlBackground : public TPersistent
{
    PUBLISHED

public:
    explicit TRizoControlBackground(TCustomControl* owner = nullptr);

    void Assign(const TPersistent& source) override;
    // They nest; use UpdateGuard.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    TRizoBackgroundOption GetOption() const { return option_; }
    void SetOption(TRizoBackgroundOption option) { Set(option_, option); }
    TBitmap& GetBitmap() { return bitmap_; }
    void SetBitmap(const TGraphic& picture) { bitmap_.Assign(picture); }
    TColor GetGradientStartColor() const { return startColor_; }
    void SetGradientStartColor(TColor color) { Set(startColor_, color); }
    TColor GetGradientEndColor() const { return endColor_; }
    void SetGradientEndColor(TColor color) { Set(endColor_, color); }

    // Whether there is anything to show.
    bool NeedPaint() const;
    // Draws the buffer anew, if there is, and invalidates the owner.
    virtual void Paint();
    void BackgroundChanged();
    TBitmap& GetBuffer() { return buffer_; }

protected:
    virtual TRect GetPaintRect() const;
    // Fills what a centred picture leaves free.
    virtual const TBrush& GetPaintBrush() const;

private:
    template <class T>
    void Set(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            BackgroundChanged();
    }

    void PaintTiles(TSize size);

    TCustomControl* owner_;
    TRizoBackgroundOption option_ = bgNone;
    TColor startColor_ = clBlue;
    TColor endColor_ = clBlack;
    TBitmap bitmap_;
    TBitmap buffer_;
    int updateCount_ = 0;
};
