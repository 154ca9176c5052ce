#include "tests/support/Levels.h"

#include "sysinfo/Handles.h"
#include "toolkit/graphics/GdiObject.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// From the system's handle table, which also serves the handles window: the count that the kernel keeps of each
// process is newer than the oldest system that the program runs on, and Wine answers it with 0.
DWORD HandleCount()
{
    const auto handles = GetSystemHandles();
    return std::ranges::count(handles, GetCurrentProcessId(), &_SYSTEM_HANDLE_INFORMATION::ProcessId);
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

int WindowsOfThisThread()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace

std::size_t HeapInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(heaps.size(), heaps.data());
    std::size_t used = 0;
    for (const HANDLE heap : heaps) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            used += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
    }
    return used;
}

TLevels MeasureLevels()
{
    return {.Handles = HandleCount(),
            .HeapBytes = HeapInUse(),
            .Windows = WindowsOfThisThread(),
            .GdiObjects = LiveGdiObjects()};
}

std::ostream& operator<<(std::ostream& stream, const TLevels& levels)
{
    return stream << levels.Handles << " handles, " << levels.HeapBytes << " heap bytes, " << levels.Windows
                  << " windows, " << levels.GdiObjects << " GDI objects";
}
