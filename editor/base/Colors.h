// The colours of an editor that belong to no token. The editor's own colour object supplies the setters; this base
// lets a parser exchange colours with it.
#pragma once

#include "toolkit/core/Persistent.h"
#include "toolkit/graphics/Color.h"

class TCustomRizoZidezaColors : public TPersistent
{
    PUBLISHED

public:
    TColor GetSelColor() const { return selColor_; }
    TColor GetSelBackColor() const { return selBackColor_; }
    TColor GetSearchMatchColor() const { return searchMatchColor_; }
    TColor GetSearchMatchBackColor() const { return searchMatchBackColor_; }
    TColor GetReadOnlyColor() const { return readOnlyColor_; }
    TColor GetDisabledColor() const { return disabledColor_; }
    TColor GetInActiveSelColor() const { return inActiveSelColor_; }
    TColor GetInActiveSelBackColor() const { return inActiveSelBackColor_; }
    TColor GetLiveSpellColor() const { return liveSpellColor_; }
    TColor GetHyperStringColor() const { return hyperStringColor_; }
    TColor GetFmtMarkColor() const { return fmtMarkColor_; }

    virtual void SetSelColor(TColor color) = 0;
    virtual void SetSelBackColor(TColor color) = 0;
    virtual void SetSearchMatchColor(TColor color) = 0;
    virtual void SetSearchMatchBackColor(TColor color) = 0;
    virtual void SetReadOnlyColor(TColor color) = 0;
    virtual void SetDisabledColor(TColor color) = 0;
    virtual void SetInActiveSelColor(TColor color) = 0;
    virtual void SetInActiveSelBackColor(TColor color) = 0;
    virtual void SetLiveSpellColor(TColor color) = 0;
    virtual void SetHyperStringColor(TColor color) = 0;
    virtual void SetFmtMarkColor(TColor color) = 0;

protected:
    TColor selColor_ = clHighlightText;
    TColor selBackColor_ = clHighlight;
    TColor searchMatchColor_ = clLime;
    TColor searchMatchBackColor_ = clBlack;
    TColor readOnlyColor_ = clBtnFace;
    TColor disabledColor_ = clBtnFace;
    TColor inActiveSelColor_ = clWindowText;
    TColor inActiveSelBackColor_ = clBtnFace;
    TColor liveSpellColor_ = clRed;
    TColor hyperStringColor_ = clBlue;
    TColor fmtMarkColor_ = clBtnShadow;
};
