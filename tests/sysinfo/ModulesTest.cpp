#include "sysinfo/Modules.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedCall.h"
#include "toolkit/core/Files.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <vector>

namespace {

struct TModule
{
    AnsiString Path;
    void* Base;
    DWORD Size;
};

std::vector<TModule> ModulesOf(DWORD pid)
{
    BindEntryPoints();
    std::vector<TModule> modules;
    const PFNENUMMOD add = [](const char* path, void* base, DWORD size, void* list) {
        static_cast<std::vector<TModule>*>(list)->push_back({path, base, size});
    };
    REQUIRE(EnumModulesNt(pid, add, &modules));
    return modules;
}

std::vector<AnsiString> Search(const char* pattern)
{
    std::vector<AnsiString> hits;
    const PFNMODSEARCH add = [](const char* name, const char* image, DWORD pid, const char* path, void* list) {
        static_cast<std::vector<AnsiString>*>(list)->push_back(
            AnsiLowerCase(Format("%s %s %d %s", name, image, pid, path)));
    };
    REQUIRE(SearchForModule(pattern, add, &hits));
    return hits;
}

} // namespace

TEST_CASE("the modules of a real process are listed, and found by wildcards in any case")
{
    TChildProcess child;
    const void* const base = child.LoadModule("lz32.dll");
    const std::vector<TModule> modules = ModulesOf(child.Pid());
    CHECK(AnsiSameText(modules.at(0).Path, TChildProcess::ImagePath()));
    const auto loaded = std::ranges::find(modules, base, &TModule::Base);
    REQUIRE(loaded != modules.end());
    CHECK(ExtractFileName(loaded->Path) == "lz32.dll");
    CHECK(loaded->Size > 0);

    const AnsiString hit = Format("lz32.dll %s %d %s", Child::kImageName, child.Pid(), TChildProcess::ImagePath());
    CHECK(Search("LZ3?.*") == std::vector{AnsiLowerCase(hit)});
    CHECK(Search("*system32*").empty());
}

TEST_CASE("a long, growing list of modules is read in full, less the one that has gone")
{
    constexpr DWORD kGone = 7;
    DWORD count = 300;
    const TScriptedCall<_EnumProcessModules> list{[&](auto, HMODULE* modules, DWORD size, DWORD* needed) {
        count = std::min(count + 10, DWORD{320});
        *needed = count * sizeof(HMODULE);
        for (DWORD i = 0; i < std::min(*needed, size) / sizeof(HMODULE); ++i)
            modules[i] = reinterpret_cast<HMODULE>(i + 1);
        return count == 310 ? FailWith(ERROR_INSUFFICIENT_BUFFER) : TRUE;
    }};
    const TScriptedCall<_GetModuleInformation> describe{[](auto, HMODULE module, MODULEINFO* info, auto) {
        info->lpBaseOfDll = module;
        return reinterpret_cast<DWORD>(module) != kGone;
    }};
    const TScriptedCall<_GetModuleFileNameEx> unterminatedName{[](auto, auto, char* path, DWORD size) {
        std::fill_n(path, size, 'x');
        return size;
    }};

    const std::vector<TModule> modules = ModulesOf(GetCurrentProcessId());
    REQUIRE(modules.size() == 319);
    CHECK(reinterpret_cast<DWORD>(modules.back().Base) == 320);
    CHECK(modules.back().Path == AnsiString(MAX_PATH - 1, 'x'));
}

TEST_CASE("a module list that cannot be read is a failure")
{
    const TScriptedCall<_EnumProcessModules> list{[](auto...) { return FailWith(ERROR_PARTIAL_COPY); }};
    CHECK_FALSE(EnumModulesNt(GetCurrentProcessId(), nullptr, nullptr));
    CHECK(GetLastError() == ERROR_PARTIAL_COPY);
}

TEST_CASE("a path read ahead is handed out once, and only for the same process")
{
    BindEntryPoints();
    const TChildProcess child;
    const TIdentity same = child.Identity();
    const TIdentity earlier{same.Id, same.CreateStamp - 1};

    const auto pathOf = [](const TIdentity& process) {
        char path[MAX_PATH] = {};
        CHECK(GetProcessModulePath(process, path));
        return AnsiString{path};
    };
    KeepProcessModulePath(same, "C:\\kept.exe");
    KeepProcessModulePath(earlier, "C:\\ended.exe");
    CHECK(pathOf(same) == "C:\\kept.exe");
    CHECK(AnsiSameText(pathOf(same), TChildProcess::ImagePath()));
    CHECK(pathOf(earlier) == "C:\\ended.exe");
}
