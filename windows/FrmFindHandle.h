// The layout of a search for handles by name. There is no such search, so nothing shows this window and the handles
// window keeps its button disabled.
#pragma once

#include "toolkit/controls/Form.h"

class TFrmFindHandle : public TForm
{
public:
    explicit TFrmFindHandle(TComponent* owner) : TForm{owner} { LoadForm("FrmFindHandle"); }
};

inline TFrmFindHandle* FrmFindHandle = nullptr;
