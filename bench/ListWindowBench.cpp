// Filling and sorting the modules window, for a process whose modules are scripted. The window exists but stays hidden:
// painting costs the same for any number of rows, and would only flatter the ratio.
#include "bench/Bench.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/WindowHelpers.h"
#include "windows/ModsForm.h"

#include <stdexcept>

namespace {

// Scatters the names, so that the sort has all of its work to do.
constexpr DWORD kScatter = 2654435761;

double SecondsToFill(TModsForm& form, DWORD count)
{
    const TScriptedCall<_EnumProcessModules> list{[count](HANDLE, HMODULE* modules, DWORD size, DWORD* needed) {
        *needed = count * sizeof(HMODULE);
        for (DWORD index = 0; index < std::min(size, *needed) / sizeof(HMODULE); ++index)
            modules[index] = reinterpret_cast<HMODULE>((index + 1) * kScatter);
        return TRUE;
    }};
    const TScriptedCall<_GetModuleInformation> info{[](HANDLE, HMODULE module, MODULEINFO* result, DWORD) {
        *result = {.lpBaseOfDll = module, .SizeOfImage = LOWORD(module)};
        return TRUE;
    }};
    // No file can have such a name, so asking for its time does not drown the list's own work in that of the disk.
    const TScriptedCall<_GetModuleFileNameEx> name{[](HANDLE, HMODULE module, char* path, DWORD size) {
        CopyText({path, size}, Format("C:\\*\\%p.dll", module));
        return lstrlenA(path);
    }};

    form.GetList().Clear();
    const double seconds = Seconds([&] { form.RefreshList(); });
    if (form.GetList().GetCount() != static_cast<int>(count))
        throw std::logic_error{"The list was not filled"};
    return seconds;
}

double FillRatio()
{
    const TMyProcess process = ReadProcess(GetCurrentProcessId());
    TModsForm form{nullptr};
    form.SetProcess(&process);
    form.GetList().GetHandle();
    return BestRatio([&] { return SecondsToFill(form, 10'000); }, [&] { return SecondsToFill(form, 1'000); });
}

const Figure kFill{"list window, 10,000 rows / 1,000 rows", 14, FillRatio};

} // namespace
