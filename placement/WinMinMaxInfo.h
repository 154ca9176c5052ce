// Limits to a window's size. A field that is 0 is not set.
#pragma once

#include "toolkit/core/Event.h"
#include "toolkit/core/Persistent.h"

#include <windows.h>

class TWinMinMaxInfo : public TPersistent
{
    PUBLISHED

public:
    int GetMaxPosLeft() const { return info_.ptMaxPosition.x; }
    int GetMaxPosTop() const { return info_.ptMaxPosition.y; }
    int GetMaxSizeWidth() const { return info_.ptMaxSize.x; }
    int GetMaxSizeHeight() const { return info_.ptMaxSize.y; }
    int GetMaxTrackWidth() const { return info_.ptMaxTrackSize.x; }
    int GetMaxTrackHeight() const { return info_.ptMaxTrackSize.y; }
    int GetMinTrackWidth() const { return info_.ptMinTrackSize.x; }
    int GetMinTrackHeight() const { return info_.ptMinTrackSize.y; }
    void SetMaxPosLeft(int value) { Set(info_.ptMaxPosition.x, value); }
    void SetMaxPosTop(int value) { Set(info_.ptMaxPosition.y, value); }
    void SetMaxSizeWidth(int value) { Set(info_.ptMaxSize.x, value); }
    void SetMaxSizeHeight(int value) { Set(info_.ptMaxSize.y, value); }
    void SetMaxTrackWidth(int value) { Set(info_.ptMaxTrackSize.x, value); }
    void SetMaxTrackHeight(int value) { Set(info_.ptMaxTrackSize.y, value); }
    void SetMinTrackWidth(int value) { Set(info_.ptMinTrackSize.x, value); }
    void SetMinTrackHeight(int value) { Set(info_.ptMinTrackSize.y, value); }

    void Assign(const TPersistent& source) override;

    bool IsAnySet() const;
    // Puts the fields that are set into the system's record.
    void ApplyTo(MINMAXINFO& info) const;

    TNotifyEvent OnChange;

private:
    void Set(LONG& field, int value);

    MINMAXINFO info_{};
};
