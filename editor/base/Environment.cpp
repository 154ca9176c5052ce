#include "editor/base/Environment.h"

#include "editor/base/Links.h"
#include "toolkit/core/Guards.h"

#include <windows.h>

#include <shellapi.h>

namespace Rizoutils {
namespace {

constexpr int kPaletteBits = 8;
constexpr std::size_t kUnicodeSampleSize = 256;

int ScreenCapability(int index)
{
    const HDC screen = GetDC(nullptr);
    const ScopeExit release{[screen] { ReleaseDC(nullptr, screen); }};
    return GetDeviceCaps(screen, index);
}

} // namespace

bool UseHiColor()
{
    static const bool hiColor = ScreenCapability(BITSPIXEL) > kPaletteBits;
    return hiColor;
}

TPoint DeviceCaps()
{
    static const TPoint pixelsPerInch{ScreenCapability(LOGPIXELSX), ScreenCapability(LOGPIXELSY)};
    return pixelsPerInch;
}

void UrlJump(std::string_view address)
{
    ShellExecuteA(nullptr, nullptr, ShellAddress(address).c_str(), nullptr, nullptr, SW_SHOW);
}

bool IsStreamUnicode(TStream& stream)
{
    if (stream.GetSize() == 0 || stream.GetSize() % sizeof(wchar_t) != 0)
        return false;
    wchar_t sample[kUnicodeSampleSize / sizeof(wchar_t)];
    const std::size_t size = stream.Read(sample, sizeof sample);
    stream.SetPosition(0);
    return IsTextUnicode(sample, static_cast<int>(size), nullptr) != FALSE;
}

} // namespace Rizoutils
