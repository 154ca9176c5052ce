#include "editor/base/Directories.h"

#include "toolkit/core/Files.h"

#include <windows.h>

namespace Rizoutils {
namespace {

constexpr std::size_t kDriveRootLength = 3;

} // namespace

AnsiString GetTempDir()
{
    char path[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, path);
    if (length >= MAX_PATH)
        return {};
    return {path, length > kDriveRootLength ? length - 1 : length};
}

bool DirectoryExists(std::string_view path)
{
    const DWORD attributes = GetFileAttributesA(AnsiString{path}.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void CreateDirs(std::string_view path)
{
    if (path.ends_with('\\'))
        path.remove_suffix(1);
    const AnsiString parent = ExtractFilePath(path);
    if (path.size() < kDriveRootLength || parent == path || DirectoryExists(path))
        return;
    CreateDirs(parent);
    CreateDirectoryA(AnsiString{path}.c_str(), nullptr);
}

} // namespace Rizoutils
