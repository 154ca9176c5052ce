#include "editor/base/Colors.h"

#include "toolkit/core/Publish.h"

PUBLISH(TCustomRizoZidezaColors, TPersistent, PROPERTY(DisabledColor).Default(clBtnFace),
        PROPERTY(ReadOnlyColor).Default(clBtnFace), PROPERTY(SearchMatchColor).Default(clLime),
        PROPERTY(SearchMatchBackColor).Default(clBlack), PROPERTY(SelColor).Default(clHighlightText),
        PROPERTY(SelBackColor).Default(clHighlight), PROPERTY(InActiveSelColor).Default(clWindowText),
        PROPERTY(InActiveSelBackColor).Default(clBtnFace), PROPERTY(LiveSpellColor).Default(clRed),
        PROPERTY(HyperStringColor).Default(clBlue), PROPERTY(FmtMarkColor).Default(clBtnShadow))
