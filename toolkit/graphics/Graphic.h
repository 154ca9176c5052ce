// A picture of any kind: it has a size, loads from a stream and draws itself. TCanvas::Draw puts it on a canvas.
#pragma once

#include "toolkit/core/Event.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Geometry.h"
#include "toolkit/core/Persistent.h"
#include "toolkit/core/Stream.h"

struct HDC__;

class EInvalidGraphic : public Exception
{
public:
    EInvalidGraphic() : Exception{"Изображение повреждено или имеет неизвестный формат"} {}
};

class TGraphic : public TPersistent
{
public:
    // In pixels.
    virtual TSize GetSize() const = 0;
    int GetWidth() const { return GetSize().Width; }
    int GetHeight() const { return GetSize().Height; }
    bool IsEmpty() const { return GetWidth() <= 0 || GetHeight() <= 0; }

    // Reads to the end of the stream. Bad data is an EInvalidGraphic and leaves the picture as it was.
    virtual void LoadFromStream(TStream& stream) = 0;

    // Stretched to fill the rectangle.
    virtual void Draw(HDC__* dc, const TRect& rect) const = 0;

    // The picture was replaced or resized.
    TNotifyEvent OnChange;
};
