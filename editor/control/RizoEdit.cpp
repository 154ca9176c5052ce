#include "editor/control/RizoEdit.h"

#include "editor/base/CustomParser.h"
#include "toolkit/core/Publish.h"

namespace {

// An external source stores these itself.
bool HasOwnSource(const TPersistent& edit)
{
    return static_cast<const TRizoEdit&>(edit).GetExternalSource() == nullptr;
}

} // namespace

// clang-format off
PUBLISH(TRizoEdit, TCustomRizoEdit,
        FIELD(AutoCompletePause).Default(500),
        FIELD(AutoCorrectDelims),
        FIELD(Background),
        FIELD(BlockIndent).Default(2),
        PROPERTY(BlockSelMode),
        PROPERTY(BorderColor).Default(clBtnShadow),
        PROPERTY(BorderStyle).Default(bsSingle),
        FIELD(CodeTemplates),
        FIELD(Colors),
        PROPERTY(Ctl3D),
        PROPERTY(DefaultPage),
        Property<Self>("EditSource",
                       [](Self& self) { return self.GetExternalSource(); },
                       [](Self& self, TCustomRizoEditSource* source) { self.SetEditSource(source); }),
        PROPERTY(FlatScrollBars).Default(false),
        FIELD(Gutter),
        PROPERTY(HideCaret).Default(false),
        PROPERTY(HideScrollBars).Default(false),
        PROPERTY(HideSelection).Default(false),
        FIELD(ImeMode).Default(imUnchanged),
        FIELD(ImeName),
        PROPERTY(KeyMapping).Default(kmDefault),
        FIELD(LineDivider),
        PROPERTY(LineBreak),
        PROPERTY(Lines).StoredIf(HasOwnSource),
        FIELD(LineNumbers),
        FIELD(LineStyles),
        FIELD(Margin),
        PROPERTY(MaxScrollPos).Default(255),
        PROPERTY(Options),
        FIELD(PageNumFont),
        PROPERTY(PageType).Default(ptNormal),
        PROPERTY(ParentCtl3D),
        PROPERTY(Parser).StoredIf(HasOwnSource),
        FIELD(PopupWindow),
        PROPERTY(ReadOnly).Default(false),
        FIELD(Ruler),
        PROPERTY(ScrollBars).Default(ssNone),
        PROPERTY(SourceOptions).StoredIf(HasOwnSource),
        PROPERTY(UseGlobalSettings).Default(false),
        FIELD(WantTabs).Default(false),
        FIELD(WantReturns).Default(true),
        PROPERTY(WordWrap).Default(false),

        FIELD(OnAfterCreateDialog),
        FIELD(OnBeforeCreateDialog),
        FIELD(OnBeforeInsertPopup),
        FIELD(OnGetDrawStyle),
        FIELD(OnGutterClick),
        FIELD(OnGutterDblClick),
        FIELD(OnMouseLeave),
        FIELD(OnScrollHint),
        FIELD(OnScroll),
        FIELD(OnSourceChanged),
        FIELD(OnSelectionChanged),
        FIELD(OnUrlJump),
        PROPERTY(OnWordSpell),
        FIELD(OnWordAutoCorrect),
        FIELD(OnAutoComplete),
        FIELD(OnDisplayHint),
        FIELD(OnFileLoad),
        FIELD(OnFileSave))
// clang-format on
