#include "toolkit/graphics/Pen.h"

#include "toolkit/core/Publish.h"

PUBLISH(TPen, TPersistent, PROPERTY(Color), PROPERTY(Width), PROPERTY(Style), PROPERTY(Mode))
