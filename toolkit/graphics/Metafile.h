// A recorded drawing. It loads from an enhanced metafile, or from a Windows metafile with a placeable header.
#pragma once

#include "toolkit/graphics/GdiObject.h"
#include "toolkit/graphics/Graphic.h"

class TMetafile : public TGraphic
{
public:
    TSize GetSize() const override { return size_; }
    void LoadFromStream(TStream& stream) override;
    void Draw(HDC dc, const TRect& rect) const override;

private:
    void LoadPlaceable(std::string_view file);
    void LoadEnhanced(std::string_view file);
    void Adopt(HENHMETAFILE metafile, TSize size);

    TGdiObject<HENHMETAFILE> metafile_;
    TSize size_;
};
