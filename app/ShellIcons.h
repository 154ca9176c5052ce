// The small icons of files, from the image list that the shell keeps for the whole process.
#pragma once

#include <windows.h>

#include <commctrl.h>

// It must never be destroyed.
HIMAGELIST ShellImageList();

// The file's picture in that list, or -1.
int ShellImageIndex(const char* path);
