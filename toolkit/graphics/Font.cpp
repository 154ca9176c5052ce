#include "toolkit/graphics/Font.h"

#include "toolkit/core/Publish.h"

#ifdef _WIN32
#include "toolkit/graphics/GdiObject.h"
#endif

#include <cmath>

namespace {

constexpr double kPointsPerInch = 72;

} // namespace

PUBLISH(TFont, TPersistent, PROPERTY(Name), PROPERTY(Height), PROPERTY(Size).NotStored(), PROPERTY(Style),
        PROPERTY(Pitch), PROPERTY(Charset), PROPERTY(Color))

int ScreenPixelsPerInch()
{
#ifdef _WIN32
    static const int resolution = GetDeviceCaps(TWindowDC{}.get(), LOGPIXELSY);
    return resolution;
#else
    return 96;
#endif
}

int TFont::GetSize() const
{
    return static_cast<int>(std::lround(GetHeight() * -kPointsPerInch / ScreenPixelsPerInch()));
}

void TFont::SetSize(int points)
{
    SetHeight(static_cast<int>(std::lround(points / -kPointsPerInch * ScreenPixelsPerInch())));
}
