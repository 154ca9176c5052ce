// What is known about a code address of another process: its symbol, source line, section and module. All of it needs
// a TSymbolSession for that process. A module that the session has not seen yet is loaded on the way.
#pragma once

#include "sysinfo/TextCursor.h"
#include "toolkit/core/Strings.h"

#include <windows.h>

#include <tlhelp32.h>

namespace DebugSys {

// The other fields of a record mean something only when it tests true.
struct TAddressLookup
{
    explicit operator bool() const { return Ok; }

    DWORD Address = 0;
    bool Ok = false;
};

struct CSymbolInfo : TAddressLookup
{
    CSymbolInfo(DWORD address, DWORD pid, HANDLE process);

    AnsiString Name;
    DWORD Size = 0;
    DWORD Offset = 0;
};

struct CLineInfo : TAddressLookup
{
    CLineInfo(DWORD address, DWORD pid, HANDLE process);

    AnsiString FileName;
    DWORD LineNumber = 0;
    DWORD Offset = 0;
};

struct CModuleInfo : TAddressLookup
{
    CModuleInfo(DWORD address, DWORD pid, HANDLE process);

    DWORD ImageBase = 0;
    DWORD ImageSize = 0;
    AnsiString ModuleName;
    AnsiString ImageName;
    AnsiString FileName;
};

// dwSize is 0 when no module contains the address.
MODULEENTRY32 GetModuleInfoByAddress(DWORD address, DWORD pid);
BOOL SymLoadModuleByAddr(DWORD address, DWORD pid, HANDLE process);

// "Run+18 File(Main.cpp) Line 7 + 2 .text+0x00000512 module Main ", less the parts that are unknown.
TTextCursor AddressInfo(TTextCursor text, DWORD address, DWORD pid, HANDLE process);

} // namespace DebugSys
