// The two dialogs that the system lacks, made of the toolkit's own controls.
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/PaintBox.h"
#include "toolkit/core/Publish.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kMargin = 11;
constexpr int kButtonGap = 6;
constexpr int kIconSize = 32;
constexpr int kWidestText = 400;
constexpr TSize kButtonSize{75, 23};

struct TChoice
{
    TMsgDlgButton Button;
    std::string_view Caption;
    TModalResult Result;
};

constexpr TChoice kChoices[] = {
    {mbOK, "OK", mrOk},     {mbYes, "&Да", mrYes}, {mbNo, "&Нет", mrNo}, {mbCancel, "Отмена", mrCancel},
    {mbAll, "&Все", mrAll},
};

class TMessageForm : public TForm
{
public:
    TMessageForm(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) : TForm{nullptr}
    {
        SetBorderStyle(bsDialog);
        SetCaption(type == mtError ? "Ошибка" : "Предупреждение");
        Position = poOwnerFormCenter;
        AddIcon(type == mtError ? IDI_ERROR : IDI_WARNING);
        const TRect textBounds = AddText(text);
        AddButtons(buttons, textBounds.Right + kMargin, std::max(textBounds.Bottom, kMargin + kIconSize) + kMargin);
    }

protected:
    bool DialogKey(WORD key, TShiftState /*shift*/) override
    {
        if (key == VK_ESCAPE)
            Close();
        return key == VK_ESCAPE;
    }

private:
    template <class Control>
    Control& Add(const TRect& bounds)
    {
        Control& control = *CreateOwned<Control>();
        control.SetBoundsRect(bounds);
        control.SetParent(this);
        return control;
    }

    void AddIcon(const char* systemIcon)
    {
        auto& box = Add<TPaintBox>(TRect::FromBounds(kMargin, kMargin, kIconSize, kIconSize));
        box.OnPaint = [&box, systemIcon](TObject*) {
            DrawIcon(box.GetCanvas().GetHandle(), 0, 0, LoadIconA(nullptr, systemIcon));
        };
    }

    TRect AddText(std::string_view text)
    {
        auto& label = Add<TLabel>(TRect::FromBounds(2 * kMargin + kIconSize, kMargin, 0, 0));
        label.SetCaption(text);
        if (label.GetWidth() > kWidestText) {
            label.SetWidth(kWidestText);
            label.SetWordWrap(true);
        }
        return label.GetBoundsRect();
    }

    // Centres them in a row and fits the form around it all.
    void AddButtons(TMsgDlgButtons buttons, int leastWidth, int top)
    {
        const int count = std::popcount(buttons.ToBits());
        const int rowWidth = count * (kButtonSize.Width + kButtonGap) - kButtonGap;
        SetClientWidth(std::max(leastWidth, rowWidth + 2 * kMargin));
        SetClientHeight(top + kButtonSize.Height + kMargin);
        int left = (GetClientWidth() - rowWidth) / 2;
        for (const TChoice& choice : kChoices) {
            if (!buttons.Contains(choice.Button))
                continue;
            auto& button = Add<TButton>(TRect::FromBounds(left, top, kButtonSize.Width, kButtonSize.Height));
            button.SetCaption(choice.Caption);
            button.ModalResult = choice.Result;
            left += kButtonSize.Width + kButtonGap;
        }
    }
};

class TInputBox : public TForm
{
    PUBLISHED

public:
    TInputBox() : TForm{nullptr} { LoadForm("InputBox"); }

    TLabel* Prompt = nullptr;
    TEdit* Answer = nullptr;
};

PUBLISH(TInputBox, TForm, CHILD(Prompt), CHILD(Answer))

} // namespace

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return TMessageForm{text, type, buttons}.ShowModal();
}

std::optional<AnsiString> InputQuery(std::string_view caption, std::string_view prompt, std::string_view initialText)
{
    TInputBox box;
    box.SetCaption(caption);
    box.Prompt->SetCaption(prompt);
    box.Answer->SetText(initialText);
    if (box.ShowModal() != mrOk)
        return std::nullopt;
    return box.Answer->GetText();
}
