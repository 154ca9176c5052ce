// A picture in memory, in the screen's format, with a canvas to draw on it.
#pragma once

#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Graphic.h"

// What the pictures among the program's resources have where they are transparent.
inline constexpr TColor kResourceMaskColor = clFuchsia;

class TBitmap : public TGraphic
{
    PUBLISHED

public:
    TBitmap() = default;
    explicit TBitmap(TSize size) { SetSize(size); }

    // From a bitmap, or from any other graphic, which is drawn on white.
    void Assign(const TPersistent& source) override;

    TSize GetSize() const override { return size_; }
    // The pixels that remain are kept; new ones are white.
    void SetSize(TSize size);

    // The same canvas for the bitmap's whole life. It draws nothing while the bitmap is empty.
    TCanvas& GetCanvas() { return canvas_; }
    void Draw(HDC dc, const TRect& rect) const override;

    // The format is that of a bitmap file; an empty bitmap is an empty stream.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const;
    // Throws when the program has no such bitmap.
    void LoadFromResourceName(std::string_view name);
    // Throws as the loading would, without decoding anything.
    static void CheckResourceName(std::string_view name);

    // For the system calls that want a bitmap which is selected nowhere.
    TGdiObject<HBITMAP> CopyHandle() const;

private:
    AnsiString GetData() const;
    void SetData(std::string_view file);
    void Adopt(TGdiObject<HBITMAP> bitmap, TSize size);

    TSize size_;
    // Destroyed from last to first: each is selected into, or borrows, the next one down.
    TGdiObject<HBITMAP> bitmap_;
    TGdiObject<HDC> dc_;
    TCanvas canvas_;
};
