// The modules that processes have loaded. A function that fails leaves the reason as the last error.
// A text handed to a callback is valid only during the call.
#pragma once

#include <windows.h>

#include <span>

using PFNENUMMOD = void (*)(const char* path, void* base, DWORD size, void* param);
using PFNMODSEARCH = void (*)(const char* moduleName, const char* imageName, DWORD pid, const char* imagePath,
                              void* param);

// The main image comes first. A module that is unloaded meanwhile is passed over.
BOOL EnumModulesNt(DWORD pid, PFNENUMMOD callback, void* param);

// The path of the main image, cut to fit; untouched on failure.
BOOL GetProcessModulePath(DWORD pid, std::span<char> path);

// Reports each module, in every process that can be opened, whose file name matches the wildcards.
BOOL SearchForModule(const char* pattern, PFNMODSEARCH callback, void* param);
