#include "editor/viewer/FrmViewSrc.h"

#include "editor/control/RizoEdit.h"
#include "editor/syntax/ZidezaParser.h"
#include "placement/FormStorage.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/core/ClassRegistry.h"
#include "toolkit/core/Publish.h"
#include "toolkit/system/Resources.h"

namespace {

constexpr const char* kSourceType = "CPP_SOURCE";

BOOL CALLBACK EnumResNameProc(HMODULE /*module*/, LPCSTR /*type*/, LPSTR name, LONG_PTR list)
{
    reinterpret_cast<std::vector<AnsiString>*>(list)->emplace_back(name);
    return TRUE;
}

} // namespace

PUBLISH(TFrmViewSrc, TForm, CHILD(CBSrc), CHILD(ECode), CHILD(ESource), CHILD(StatusBar), HANDLER(CBSrcChange),
        HANDLER(ECodeSourceChanged))

TFrmViewSrc::TFrmViewSrc(TComponent* owner) : TForm{owner}
{
    RegisterClasses<TRizoEdit, TRizoEditSource, TRizoZidezaParser, TFormStorage>();
    LoadForm("FrmViewSrc");

    // Resources are named in capitals; the build lists the files as they are spelt, in the same order.
    EnumResourceNamesA(nullptr, kSourceType, EnumResNameProc, reinterpret_cast<LONG_PTR>(&resourceNames_));
    CBSrc->GetItems().SetText(FindResourceData(RT_RCDATA, "SOURCE_NAMES").value_or(""));
    CBSrc->SetItemIndex(0);
    ESource->SetTabStops("4");
    CBSrcChange();
}

void TFrmViewSrc::CBSrcChange()
{
    const int index = CBSrc->GetItemIndex();
    if (index < 0 || index >= std::ssize(resourceNames_))
        return;
    if (const auto text = FindResourceData(kSourceType, resourceNames_[index]))
        ESource->GetStrings().SetText(*text);
}

void TFrmViewSrc::ECodeSourceChanged(TObject* /*sender*/, TRizoEditSourceStates state)
{
    if (!state.Contains(csPositionChanged))
        return;
    const TPoint caret = ESource->GetCurrentPosition();
    StatusBar->GetPanels()[0].SetText(Format("%d : %d", caret.Y + 1, caret.X + 1));
}
