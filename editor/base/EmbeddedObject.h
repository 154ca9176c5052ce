// A picture within the text, and how it is shown. Sizes are in pixels.
#pragma once

#include "toolkit/core/Persistent.h"

class TGraphic;

class TCustomRizoZidezaObject : public TPersistent
{
public:
    int GetWidth() const { return width_; }
    void SetWidth(int width) { Set(width_, width, true); }
    int GetHeight() const { return height_; }
    void SetHeight(int height) { Set(height_, height, true); }
    bool GetStretch() const { return stretch_; }
    void SetStretch(bool stretch) { Set(stretch_, stretch, false); }
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool transparent) { Set(transparent_, transparent, false); }

    // The picture that a reader lends the object while it delivers it.
    TGraphic* Image = nullptr;
    // The picture that the object keeps for itself; only descendants do.
    virtual TGraphic* GetImage() const { return nullptr; }

protected:
    virtual void Update(bool /*resized*/) {}

private:
    static constexpr int kDefaultSize = 16;

    template <class Value>
    void Set(Value& field, Value value, bool resized)
    {
        if (std::exchange(field, value) != value)
            Update(resized);
    }

    int width_ = kDefaultSize;
    int height_ = kDefaultSize;
    bool stretch_ = false;
    bool transparent_ = false;
};
