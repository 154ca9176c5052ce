#include "editor/base/Messages.h"

#ifdef _WIN32
#include <windows.h>
#endif

AnsiString LoadResString(const TResString& message)
{
#ifdef _WIN32
    constexpr int kLongestMessage = 1024;
    char text[kLongestMessage];
    if (const int length = LoadStringA(GetModuleHandleA(nullptr), message.Id, text, kLongestMessage))
        return AnsiString(text, length);
#endif
    return AnsiString(message.Text);
}
