// Writes a report-style list view to a file as plain text: the captions, then a line per item, each
// cell padded to the widest text of its column.
#pragma once

#include <windows.h>

enum TTableCodePage : int {
    tcpDos = 0,
    tcpWindows = 1,
};

enum TTableDecoration : int {
    tdNone = 0,
    tdBoxFrame = 1, // in the DOS character set, whatever the code page of the texts
    tdAsciiFrame = 2,
};

// TRUE only when every byte has reached the file; otherwise what was written stays there.
BOOL SaveListView(HWND listView, const char* fileName, TTableCodePage codePage, TTableDecoration decoration);
