// The part of Utils.h that talks to the shell: a file's properties sheet is a verb of its context menu, and only the
// folder that holds the file can make that menu.
#include "sysinfo/Utils.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

namespace {

void ReleaseInterface(IUnknown* object)
{
    object->Release();
}

template <class TInterface>
using UniqueInterface = UniqueResource<TInterface*, ReleaseInterface>;
using UniqueItemId = UniqueResource<ITEMIDLIST*, CoTaskMemFree>;

UniqueItemId ParseName(IShellFolder& folder, std::string_view name)
{
    ITEMIDLIST* item = nullptr;
    const HRESULT result = folder.ParseDisplayName(nullptr, nullptr, AnsiToWide(name).data(), nullptr, &item, nullptr);
    return UniqueItemId{SUCCEEDED(result) ? item : nullptr};
}

UniqueInterface<IShellFolder> OpenFolder(std::string_view path)
{
    IShellFolder* root = nullptr;
    if (FAILED(SHGetDesktopFolder(&root)))
        return nullptr;
    const UniqueInterface<IShellFolder> desktop{root};

    const UniqueItemId item = ParseName(*desktop, path);
    void* folder = nullptr;
    if (!item || FAILED(desktop->BindToObject(item.get(), nullptr, IID_IShellFolder, &folder)))
        return nullptr;
    return UniqueInterface<IShellFolder>{static_cast<IShellFolder*>(folder)};
}

UniqueInterface<IContextMenu> ContextMenuOf(IShellFolder& folder, const ITEMIDLIST* item)
{
    void* menu = nullptr;
    if (FAILED(folder.GetUIObjectOf(nullptr, 1, &item, IID_IContextMenu, nullptr, &menu)))
        return nullptr;
    return UniqueInterface<IContextMenu>{static_cast<IContextMenu*>(menu)};
}

} // namespace

BOOL ShowFileProperties(std::string_view path)
{
    // The folder keeps its closing backslash: without it, "C:" is not the root of the drive.
    const AnsiString folderPath = ExtractFilePath(path);
    const auto folder = folderPath.empty() ? nullptr : OpenFolder(folderPath);
    const auto file = folder ? ParseName(*folder, ExtractFileName(path)) : nullptr;
    const auto menu = file ? ContextMenuOf(*folder, file.get()) : nullptr;

    CMINVOKECOMMANDINFO command{
        .cbSize = sizeof command, .fMask = CMIC_MASK_ASYNCOK, .lpVerb = "properties", .nShow = SW_SHOWNORMAL};
    return menu && SUCCEEDED(menu->InvokeCommand(&command));
}
