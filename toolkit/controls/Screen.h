// The screen: its size, the table of mouse cursors and the list of forms.
#pragma once

#include "toolkit/controls/Cursor.h"
#include "toolkit/core/Geometry.h"
#include "toolkit/core/Guards.h"

#include <windows.h>

#include <utility>
#include <vector>

class TForm;

class TScreen : NonCopyable
{
public:
    // Of the primary monitor.
    int GetWidth() const;
    int GetHeight() const;
    // The monitor that most of a rectangle lies on, without the task bar.
    TRect WorkAreaAround(const TRect& rect) const;

    TPoint GetMousePosition() const;
    // Unless it is crDefault, it overrides the cursor of every control.
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // An unknown number gives the arrow.
    HCURSOR CursorHandle(TCursor cursor) const;
    // Gives a cursor resource of the program a positive number.
    void LoadCursorResource(TCursor cursor, const char* resourceName);
    // Has the window under the mouse choose its cursor again.
    void RefreshCursor() const;

    // All that exist, the oldest first.
    const std::vector<TForm*>& GetForms() const { return forms_; }

private:
    friend class TForm;

    std::vector<TForm*> forms_;
    std::vector<std::pair<TCursor, HCURSOR>> ownCursors_;
    TCursor cursor_ = crDefault;
};

TScreen& Screen();
