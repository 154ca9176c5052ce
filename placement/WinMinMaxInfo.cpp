#include "placement/WinMinMaxInfo.h"

#include "toolkit/core/Publish.h"

#include <algorithm>

namespace {

constexpr POINT MINMAXINFO::*kLimits[] = {&MINMAXINFO::ptMaxPosition, &MINMAXINFO::ptMaxSize,
                                          &MINMAXINFO::ptMaxTrackSize, &MINMAXINFO::ptMinTrackSize};

} // namespace

PUBLISH(TWinMinMaxInfo, TPersistent, PROPERTY(MaxPosLeft).Default(0), PROPERTY(MaxPosTop).Default(0),
        PROPERTY(MaxSizeWidth).Default(0), PROPERTY(MaxSizeHeight).Default(0), PROPERTY(MaxTrackWidth).Default(0),
        PROPERTY(MaxTrackHeight).Default(0), PROPERTY(MinTrackWidth).Default(0), PROPERTY(MinTrackHeight).Default(0))

void TWinMinMaxInfo::Assign(const TPersistent& source)
{
    if (const auto* other = dynamic_cast<const TWinMinMaxInfo*>(&source)) {
        info_ = other->info_;
        OnChange(this);
    } else {
        TPersistent::Assign(source);
    }
}

bool TWinMinMaxInfo::IsAnySet() const
{
    return std::ranges::any_of(kLimits, [this](auto limit) { return (info_.*limit).x != 0 || (info_.*limit).y != 0; });
}

void TWinMinMaxInfo::ApplyTo(MINMAXINFO& info) const
{
    for (const auto limit : kLimits) {
        const auto [x, y] = info_.*limit;
        POINT& target = info.*limit;
        target = {x != 0 ? x : target.x, y != 0 ? y : target.y};
    }
}

void TWinMinMaxInfo::Set(LONG& field, int value)
{
    if (std::exchange(field, value) != value)
        OnChange(this);
}
