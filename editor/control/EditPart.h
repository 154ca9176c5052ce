// The base of the small objects in which an editor groups its settings. One without an editor is a plain copy.
#pragma once

#include "toolkit/core/Persistent.h"
#include "toolkit/graphics/Pen.h"

#include <utility>

class TCustomRizoEdit;

// Stores the value and tells whether it is a new one.
template <class T>
bool Change(T& field, T value)
{
    return std::exchange(field, value) != value;
}

class TRizoEditPart : public TPersistent
{
public:
    explicit TRizoEditPart(TCustomRizoEdit* edit = nullptr) : edit_{edit} {}

    // From an object of the same class, through the setters.
    void Assign(const TPersistent& source) override;

protected:
    TCustomRizoEdit* GetEdit() const { return edit_; }
    void InvalidateEdit() const;
    void UpdateEditLayout() const;
    // The editor leaves room for lines of two pixels. True when the pen had to be narrowed, which is another change.
    static bool LimitWidth(TPen& pen);

private:
    TCustomRizoEdit* edit_;
};
