#include "toolkit/controls/Image.h"

#include "toolkit/core/Publish.h"

PUBLISH(TImage, TGraphicControl, SETTER(Picture, SetPicture), SETTER(Icon, SetIcon))

void TImage::SetPicture(std::string_view name)
{
    TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    picture_.Clear();
    picture_.SetSize(bitmap.GetWidth(), bitmap.GetHeight());
    picture_.AddMasked(bitmap, kResourceMaskColor);
    icon_.reset();
    Invalidate();
}

void TImage::SetIcon(std::string_view name)
{
    const HANDLE icon =
        LoadImageA(GetModuleHandleA(nullptr), AnsiString{name}.c_str(), IMAGE_ICON, GetWidth(), GetHeight(), 0);
    if (icon == nullptr)
        throw Exception{Format("Значок %s не найден в ресурсах", name)};
    icon_ = TGdiObject{static_cast<HICON>(icon)};
    Invalidate();
}

void TImage::Paint()
{
    if (icon_) {
        DrawIconEx(GetCanvas().GetHandle(), 0, 0, icon_.get(), GetWidth(), GetHeight(), 0, nullptr, DI_NORMAL);
        return;
    }
    const TRect place = CenteredOn({picture_.GetWidth(), picture_.GetHeight()}, GetClientRect());
    picture_.Draw(GetCanvas(), place.Left, place.Top, 0);
}
