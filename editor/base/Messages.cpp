#include "editor/base/Messages.h"

#include "toolkit/system/Resources.h"

AnsiString LoadResString(const TResString& message)
{
#ifdef _WIN32
    if (AnsiString text = LoadStr(message.Id); !text.empty())
        return text;
#endif
    return AnsiString{message.Text};
}
