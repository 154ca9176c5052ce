#include "editor/base/Objects.h"

namespace Rizoutils {
namespace {

bool IsNameTaken(const TComponent* owner, std::string_view name)
{
    return owner != nullptr && (owner->FindComponent(name) != nullptr || IsNameTaken(owner->GetOwner(), name));
}

} // namespace

AnsiString GetUniqueName(const TComponent* owner, std::string_view baseName)
{
    for (int number = 1;; ++number) {
        if (AnsiString name = Format("%s%d", baseName, number); !IsNameTaken(owner, name))
            return name;
    }
}

std::unique_ptr<TStringList> CreateSortedStrings()
{
    auto strings = std::make_unique<TStringList>();
    strings->SetSorted(true);
    return strings;
}

} // namespace Rizoutils
