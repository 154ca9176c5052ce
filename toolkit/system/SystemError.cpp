#include "toolkit/system/SystemError.h"

#include "toolkit/system/Handle.h"

AnsiString SysErrorMessage(DWORD code)
{
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
    const UniqueResource<char*, LocalFree> owner{text};
    return AnsiString{TrimRight(text != nullptr ? text : "")};
}

ESystemError::ESystemError(std::string_view failure, DWORD code)
    : Exception{Format("%s: %s", failure, SysErrorMessage(code))}
{}
