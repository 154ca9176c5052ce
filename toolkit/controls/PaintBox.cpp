#include "toolkit/controls/PaintBox.h"

#include "toolkit/core/Publish.h"

PUBLISH(TPaintBox, TGraphicControl, FIELD(OnPaint))
