// The modules that processes have loaded. A function that fails leaves the reason as the last error.
// A text handed to a callback is valid only during the call.
#pragma once

#include "sysinfo/Identity.h"

#include <windows.h>

#include <span>
#include <string_view>

using PFNENUMMOD = void (*)(const char* path, void* base, DWORD size, void* param);
using PFNMODSEARCH = void (*)(const char* moduleName, const char* imageName, DWORD pid, const char* imagePath,
                              void* param);

// The main image comes first. A module that is unloaded meanwhile is passed over.
BOOL EnumModulesNt(DWORD pid, PFNENUMMOD callback, void* param);

// The path of the main image, cut to fit; untouched on failure.
BOOL GetProcessModulePath(DWORD pid, std::span<char> path);

// Another thread may read the paths of the main images ahead and keep them here. The second form takes the path kept
// for the process, if there is one, and reads it otherwise.
void KeepProcessModulePath(const TIdentity& process, std::string_view path);
BOOL GetProcessModulePath(const TIdentity& process, std::span<char> path);

// Reports each module, in every process that can be opened, whose file name matches the wildcards.
BOOL SearchForModule(const char* pattern, PFNMODSEARCH callback, void* param);
