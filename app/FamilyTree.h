// Who stands under whom in the process tree.
//
// The parent ids that the system reports can't be taken at their word: a parent may be gone, its id may have been
// reused, and ids of processes created within one tick of the clock may even form a cycle. Whatever they say, every
// process gets exactly one place. The work is linear in the number of processes, however deep the tree.
#pragma once

#include "sysinfo/Process.h"

#include <optional>
#include <span>
#include <vector>

// Both are indexes into the list of processes.
struct TTreePlace
{
    std::size_t Process;
    std::optional<std::size_t> Parent; // none at the top level
};

// In the order of the list, except that a parent always comes before its children.
std::vector<TTreePlace> ArrangeTree(std::span<const TRelative> processes);
