#include "app/FamilyTree.h"

#include <unordered_map>

namespace {

using TIndex = std::optional<std::size_t>;

std::vector<TIndex> FindParents(std::span<const TRelative> processes)
{
    std::unordered_map<DWORD, std::size_t> indexes{processes.size()};
    for (std::size_t index = 0; index < processes.size(); ++index)
        indexes.emplace(processes[index].Pid, index);
    // As a parent id, 0 means nobody, not the idle process.
    indexes.erase(0);

    std::vector<TIndex> parents;
    for (const TRelative& process : processes) {
        const auto found = indexes.find(process.ParentPid);
        const bool known = found != indexes.end() && process.IsChildOf(processes[found->second]);
        parents.push_back(known ? TIndex{found->second} : std::nullopt);
    }
    return parents;
}

} // namespace

std::vector<TTreePlace> ArrangeTree(std::span<const TRelative> processes)
{
    enum class TState { Waiting, Climbed, Placed };
    const std::vector<TIndex> parents = FindParents(processes);
    std::vector<TState> states(processes.size(), TState::Waiting);
    std::vector<TTreePlace> places;
    std::vector<std::size_t> climb;

    for (std::size_t start = 0; start < processes.size(); ++start) {
        TIndex above = start;
        for (; above && states[*above] == TState::Waiting; above = parents[*above]) {
            states[*above] = TState::Climbed;
            climb.push_back(*above);
        }
        // A climb that meets itself has gone round a cycle, which is cut here.
        if (above && states[*above] == TState::Climbed)
            above.reset();
        for (; !climb.empty(); climb.pop_back()) {
            places.push_back({climb.back(), above});
            states[climb.back()] = TState::Placed;
            above = climb.back();
        }
    }
    return places;
}
