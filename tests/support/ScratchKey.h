// A key of the current user that is not there when a test begins, nor after it.
#pragma once

#include "toolkit/core/Guards.h"
#include "toolkit/system/Registry.h"

struct TScratchKey : NonCopyable
{
    static constexpr std::string_view kPath = "Software\\TravoscopeScratch";

    TScratchKey() { TRegistryKey::Delete(HKEY_CURRENT_USER, kPath); }
    ~TScratchKey() { TRegistryKey::Delete(HKEY_CURRENT_USER, kPath); }
};
