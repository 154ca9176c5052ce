#include "app/ShellIcons.h"

#include <shellapi.h>

namespace {

HIMAGELIST LookUp(const char* path, SHFILEINFOA& info)
{
    return reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA(path, 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

} // namespace

HIMAGELIST ShellImageList()
{
    SHFILEINFOA info{};
    return LookUp("C:\\", info);
}

int ShellImageIndex(const char* path)
{
    SHFILEINFOA info{};
    return *path != '\0' && LookUp(path, info) != nullptr ? info.iIcon : -1;
}
