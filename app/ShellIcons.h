// The small icons of files, from the image list that the shell keeps for the whole process.
#pragma once

#include <windows.h>

#include <commctrl.h>

// Starts asking the shell about its list in the background, which takes longer than anything else before the first
// list; the earlier, the better. Needs nothing bound.
void StartAskingShell();

// Starts reading the paths and accounts of the running processes in the background, for the first list, and then
// asking the shell about their icons. Needs the bound entry points.
void StartReadingProcesses();

// Lets the background questions end before the program does: the shell must not be torn down under one of them.
void FinishShellIcons();

// The shell's one list, which every question about a file answers with; asks about the drive C: if none was asked yet.
// It must never be destroyed.
HIMAGELIST ShellImageList();

// The file's picture in that list, or -1.
int ShellImageIndex(const char* path);
