#include "placement/PlacementValues.h"

#include "placement/StringHelpers.h"
#include "toolkit/controls/Application.h"
#include "toolkit/controls/Layout.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/system/IniFile.h"
#include "toolkit/system/Win32Geometry.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kFlags = "Flags";
constexpr std::string_view kShowCmd = "ShowCmd";
constexpr std::string_view kPixelsPerInch = "PixelsPerInch";
constexpr std::string_view kMinMaxPos = "MinMaxPos";
constexpr std::string_view kNormPos = "NormPos";

using TCoordinates = std::array<LONG, 4>;

AnsiString ScreenSizedName(std::string_view name)
{
    return Format("%s(%dx%d)", name, Screen().GetWidth(), Screen().GetHeight());
}

void WriteScreenSizedString(TCustomIniFile& ini, std::string_view section, std::string_view name, std::string_view text)
{
    ini.WriteString(section, ScreenSizedName(name), text);
    ini.WriteString(section, name, text);
}

AnsiString ReadScreenSizedString(const TCustomIniFile& ini, std::string_view section, std::string_view name)
{
    const AnsiString text = ini.ReadString(section, ScreenSizedName(name), {});
    return text.empty() ? ini.ReadString(section, name, {}) : text;
}

AnsiString CoordinatesToText(const TCoordinates& numbers)
{
    return Format("%d,%d,%d,%d", numbers[0], numbers[1], numbers[2], numbers[3]);
}

// A number beyond what window coordinates can hold is as unreadable as a word that is none.
TCoordinates TextToCoordinates(std::string_view text, TCoordinates fallback)
{
    for (int i = 0; i < std::ssize(fallback); ++i) {
        const auto number = TryStrToInt(ExtractWord(i + 1, text, TCharSet{", "}));
        if (number && std::in_range<SHORT>(*number))
            fallback[i] = *number;
    }
    return fallback;
}

WINDOWPLACEMENT PlacementOf(TForm& form)
{
    WINDOWPLACEMENT placement{.length = sizeof placement};
    GetWindowPlacement(form.GetHandle(), &placement);
    return placement;
}

// A hidden window stays hidden.
void ApplyPlacement(TForm& form, WINDOWPLACEMENT placement)
{
    if (IsWindowVisible(form.GetHandle()) == FALSE)
        placement.showCmd = SW_HIDE;
    SetWindowPlacement(form.GetHandle(), &placement);
}

bool ActsAsMainForm(const TForm& form)
{
    return Application().GetMainForm() == &form || Application().GetMainForm() == nullptr;
}

// The system brings back only a window that is wholly off the screen. One that hung down from a monitor which has since
// been unplugged would be left with no title bar to drag it by.
TRect WithTitleOnScreen(const TRect& bounds)
{
    const int width = std::min(bounds.Width(), GetSystemMetrics(SM_CXMAXTRACK));
    const TRect title = TRect::FromBounds(bounds.Left, bounds.Top, width, GetSystemMetrics(SM_CYCAPTION));
    const RECT nativeTitle = ToWin32(title);
    if (MonitorFromRect(&nativeTitle, MONITOR_DEFAULTTONULL) != nullptr)
        return bounds;
    return MovedInto(bounds, Screen().WorkAreaAround(title));
}

void RestorePosition(TForm& form, const TCustomIniFile& ini, std::string_view section)
{
    const AnsiString minMaxText = ReadScreenSizedString(ini, section, kMinMaxPos);
    const AnsiString normalText = ReadScreenSizedString(ini, section, kNormPos);
    const int pixelsPerInch = ScreenPixelsPerInch();
    if ((minMaxText.empty() && normalText.empty()) ||
        ini.ReadInteger(section, kPixelsPerInch, pixelsPerInch) != pixelsPerInch)
        return;

    WINDOWPLACEMENT placement = PlacementOf(form);
    placement.flags = ini.ReadInteger(section, kFlags, static_cast<int>(placement.flags));
    placement.flags &= WPF_SETMINPOSITION | WPF_RESTORETOMAXIMIZED;
    if (!minMaxText.empty()) {
        const auto [minX, minY, maxX, maxY] = TextToCoordinates(minMaxText, {});
        placement.ptMinPosition = {minX, minY};
        placement.ptMaxPosition = {maxX, maxY};
    }
    RECT& normal = placement.rcNormalPosition;
    if (!normalText.empty()) {
        const TRect now = form.GetBoundsRect();
        const auto [left, top, right, bottom] =
            TextToCoordinates(normalText, {now.Left, now.Top, now.Right, now.Bottom});
        normal = {left, top, right, bottom};
    }
    if (form.GetBorderStyle() != bsSizeable && form.GetBorderStyle() != bsSizeToolWin)
        normal = {normal.left, normal.top, normal.left + form.GetWidth(), normal.top + form.GetHeight()};
    if (IsRectEmpty(&normal) != FALSE)
        return;
    normal = ToWin32(WithTitleOnScreen(FromWin32(normal)));

    if (form.Position == poScreenCenter || form.Position == poDesktopCenter)
        form.Position = poDesigned;
    ApplyPlacement(form, placement);
}

TWindowState StoredState(const TForm& form, const TCustomIniFile& ini, std::string_view section)
{
    switch (ini.ReadInteger(section, kShowCmd, SW_HIDE)) {
    case SW_SHOWNORMAL:
    case SW_SHOW:
    case SW_RESTORE: return wsNormal;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: return wsMinimized;
    case SW_SHOWMAXIMIZED: return wsMaximized;
    default: return ActsAsMainForm(form) && form.Position == poDefault ? wsMaximized : wsNormal;
    }
}

POINT FrameSize(TBorderStyle style)
{
    switch (style) {
    case bsSingle:
    case bsToolWindow: return {GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)};
    case bsSizeable:
    case bsSizeToolWin: return {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)};
    case bsDialog: return {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)};
    default: return {};
    }
}

} // namespace

void WritePlacementValues(TForm& form, TCustomIniFile& ini, std::string_view section)
{
    WINDOWPLACEMENT placement = PlacementOf(form);
    // The main form is never minimized itself: the application's window is, in its stead.
    if (&form == Application().GetMainForm() && IsIconic(Application().GetHandle()) != FALSE)
        placement.showCmd = SW_SHOWMINIMIZED;
    ini.WriteInteger(section, kFlags, static_cast<int>(placement.flags));
    ini.WriteInteger(section, kShowCmd, static_cast<int>(placement.showCmd));
    ini.WriteInteger(section, kPixelsPerInch, ScreenPixelsPerInch());

    const auto [minX, minY] = placement.ptMinPosition;
    const auto [maxX, maxY] = placement.ptMaxPosition;
    const auto [left, top, right, bottom] = placement.rcNormalPosition;
    WriteScreenSizedString(ini, section, kMinMaxPos, CoordinatesToText({minX, minY, maxX, maxY}));
    WriteScreenSizedString(ini, section, kNormPos, CoordinatesToText({left, top, right, bottom}));
}

void ReadPlacementValues(TForm& form, const TCustomIniFile& ini, std::string_view section, bool position, bool state)
{
    if (position)
        RestorePosition(form, ini, section);
    if (state) {
        const TWindowState stored = StoredState(form, ini, section);
        if (stored == wsMinimized && ActsAsMainForm(form)) {
            form.SetWindowState(wsNormal);
            PostMessageA(Application().GetHandle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return;
        }
        form.SetWindowState(stored);
    }
    if (position || state)
        form.Update();
}

void AdjustMaximizedPosition(TForm& form)
{
    WINDOWPLACEMENT placement = PlacementOf(form);
    const POINT frame = FrameSize(form.GetBorderStyle());
    placement.ptMaxPosition = {-frame.x, -frame.y};
    ApplyPlacement(form, placement);
}
