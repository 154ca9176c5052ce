// What the test process holds of the system's resources, so that a long run can show that nothing piles up.
#pragma once

#include <windows.h>

#include <cstddef>
#include <iosfwd>

struct TLevels
{
    DWORD Handles = 0;
    std::size_t HeapBytes = 0;
    int Windows = 0;
    int GdiObjects = 0;
};

// The bytes in use on all heaps of the process, without the heaps' own overhead.
std::size_t HeapInUse();
// Counts the windows of the calling thread, and the GDI objects that the toolkit holds: the system's own count of
// these is 0 under Wine.
TLevels MeasureLevels();

std::ostream& operator<<(std::ostream& stream, const TLevels& levels);
