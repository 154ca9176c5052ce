// The thread with the known call stack.
#pragma once

#include <windows.h>

// Raises the event once all of its frames stand.
extern "C" DWORD WINAPI ParkedThread(void* parkedEvent);
