// Small services that every window needs of the system: the platform, window flags, the clipboard,
// file times and properties, and the text of the program's one box for a failed system call.
#pragma once

#include "toolkit/core/Strings.h"

#include <windows.h>

#include <span>
#include <string_view>

BOOL IsWinNT();

void SetStayOnTop(HWND window, bool on);

// Makes an edit control take digits only.
void SetNumberStyle(HWND window);

BOOL CopyStringToClipboard(std::string_view text);

// Opens the shell's properties sheet without waiting for it. COM must be initialised.
BOOL ShowFileProperties(std::string_view path);

SYSTEMTIME ToLocalTime(const FILETIME& time);

// "31.12.2003 9:05" in local time; empty on failure.
BOOL GetFileCreateDateTime(const char* path, std::span<char> text);
BOOL GetFileWriteDateTime(const char* path, std::span<char> text);

// The comment with the code and description of the last error.
AnsiString LastErrorReport(std::string_view comment);
