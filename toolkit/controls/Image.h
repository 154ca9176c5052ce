// Shows one of the program's pictures or icons, with its transparent parts.
#pragma once

#include "toolkit/controls/CustomControl.h"
#include "toolkit/graphics/ImageList.h"

class TImage : public TGraphicControl
{
    PUBLISHED

public:
    using TGraphicControl::TGraphicControl;

    // Both take the name of a resource, and throw when there is none. A picture is centred; an icon comes in the size
    // that the control has by then.
    void SetPicture(std::string_view name);
    void SetIcon(std::string_view name);

protected:
    void Paint() override;

private:
    TImageList picture_{nullptr};
    TGdiObject<HICON> icon_;
};
