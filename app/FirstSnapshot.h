// The first pass's snapshot of the processes, read on a thread of its own while the main window makes its controls.
// Reading the records of every process and thread is the slowest step of a pass, and at start-up nothing else waits
// for that thread.
#pragma once

#include "sysinfo/Process.h"

#include <optional>

// Starts reading, through the bound entry point, unless a snapshot is already being read.
void StartFirstSnapshot();

// The snapshot that StartFirstSnapshot began, once; waits for it. None if none was begun, if it failed, if the entry
// point has been bound anew since, or if it is too old to stand for the processes that run now.
std::optional<TProcessSnapshot> TakeFirstSnapshot();
