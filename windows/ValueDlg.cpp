#include "windows/ValueDlg.h"

#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/core/Publish.h"
#include "windows/Messages.h"

namespace {

// By TValueType and by TRadix.
constexpr std::string_view kTypeNames[] = {
    "Байт",
    "Слово",
    "Двойное слово",
    "Число с плавающей точкой (32 бит)",
    "Число с плавающей точкой (64 бит)",
    "Строка ANSI",
    "Строка Unicode",
};
constexpr std::string_view kRadixNames[] = {"2", "8", "10", "16"};

void Fill(TComboBox& list, std::span<const std::string_view> names, int chosen)
{
    for (const std::string_view name : names)
        list.GetItems().Add(name);
    list.SetItemIndex(chosen);
}

} // namespace

PUBLISH(TValueDlg, TForm, CHILD(Val), CHILD(TypesList), CHILD(RadixList), HANDLER(FormShow), HANDLER(FormatListChange),
        HANDLER(OKBtnClick))

void TValueDlg::Loaded()
{
    TForm::Loaded();
    const TValueFormat initial;
    Fill(*TypesList, kTypeNames, initial.Type);
    Fill(*RadixList, kRadixNames, initial.Radix);
}

TValueFormat TValueDlg::GetFormat() const
{
    return {static_cast<TValueType>(TypesList->GetItemIndex()), static_cast<TRadix>(RadixList->GetItemIndex())};
}

void TValueDlg::FormShow()
{
    SetActiveControl(Val);
    Val->SelectAll();
}

void TValueDlg::FormatListChange()
{
    RadixList->SetEnabled(HasRadix(GetFormat().Type));
    FormatChanged();
}

void TValueDlg::OKBtnClick()
{
    const auto bytes = ParseValue(Val->GetText(), GetFormat());
    if (bytes && Accept(*bytes))
        return SetModalResult(mrOk);
    ShowError("Введены некорректные данные для выбранного\nформата представления содержимого памяти");
    SetActiveControl(Val);
}
