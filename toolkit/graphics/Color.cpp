#include "toolkit/graphics/Color.h"

TNamedValues NamesOf(TColor)
{
    static constexpr TNamedValue kNames[] = {
        NAMED_VALUE(clNone),      NAMED_VALUE(clBlack),         NAMED_VALUE(clMaroon),       NAMED_VALUE(clGreen),
        NAMED_VALUE(clOlive),     NAMED_VALUE(clNavy),          NAMED_VALUE(clPurple),       NAMED_VALUE(clTeal),
        NAMED_VALUE(clGray),      NAMED_VALUE(clSilver),        NAMED_VALUE(clRed),          NAMED_VALUE(clLime),
        NAMED_VALUE(clYellow),    NAMED_VALUE(clBlue),          NAMED_VALUE(clFuchsia),      NAMED_VALUE(clAqua),
        NAMED_VALUE(clWhite),     NAMED_VALUE(clWindow),        NAMED_VALUE(clWindowFrame),  NAMED_VALUE(clWindowText),
        NAMED_VALUE(clHighlight), NAMED_VALUE(clHighlightText), NAMED_VALUE(clBtnFace),      NAMED_VALUE(clBtnShadow),
        NAMED_VALUE(clGrayText),  NAMED_VALUE(clBtnText),       NAMED_VALUE(clBtnHighlight), NAMED_VALUE(clInfoText),
        NAMED_VALUE(clInfoBk),
    };
    return kNames;
}
