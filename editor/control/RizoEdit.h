// The editor control as forms and settings see it.
#pragma once

#include "editor/control/CustomEdit.h"

class TRizoEdit : public TCustomRizoEdit
{
    PUBLISHED

public:
    using TCustomRizoEdit::TCustomRizoEdit;
};
