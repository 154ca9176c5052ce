#include "toolkit/graphics/Brush.h"

#include "toolkit/core/Publish.h"

PUBLISH(TBrush, TPersistent, PROPERTY(Color), PROPERTY(Style))
