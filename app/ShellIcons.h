// The small icons of files, from the image list that the shell keeps for the whole process.
#pragma once

#include <windows.h>

#include <commctrl.h>

// Starts asking the shell about its list and the icons of the running processes in the background. Needs the bound
// entry points.
void PrepareShellIcons();

// Lets the background questions end before the program does: the shell must not be torn down under one of them.
void FinishShellIcons();

// The shell's one list, which every question about a file answers with; asks about the drive C: if none was asked yet.
// It must never be destroyed.
HIMAGELIST ShellImageList();

// The file's picture in that list, or -1.
int ShellImageIndex(const char* path);
