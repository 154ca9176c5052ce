#include "placement/LibraryStartup.h"

#include "toolkit/controls/Screen.h"
#include "toolkit/core/Strings.h"

void StartPlacementLibrary()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;
    Screen().LoadCursorResource(crHand, "HANDCUR");
    Screen().LoadCursorResource(crDragHand, "DRAGCUR");

    constexpr int kLongestFormat = 80;
    char format[kLongestFormat] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format, kLongestFormat);
    FourDigitYear = UpperCase(format).find("YYYY") != AnsiString::npos;
}
