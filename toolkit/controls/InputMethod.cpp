#include "toolkit/controls/InputMethod.h"

#include "toolkit/core/Strings.h"

namespace {

// Null when there is none.
HKL FindLayout(std::string_view editorName)
{
    std::vector<HKL> layouts(GetKeyboardLayoutList(0, nullptr));
    layouts.resize(GetKeyboardLayoutList(static_cast<int>(layouts.size()), layouts.data()));
    for (const HKL layout : layouts) {
        char description[MAX_PATH] = {};
        ImmGetDescriptionA(layout, description, sizeof description);
        if (AnsiSameText(description, editorName))
            return layout;
    }
    return nullptr;
}

// Returns whether the editor was open.
bool ExchangeOpenStatus(HWND window, bool open)
{
    const HIMC context = ImmGetContext(window);
    const bool wasOpen = ImmGetOpenStatus(context) != FALSE;
    ImmSetOpenStatus(context, open);
    ImmReleaseContext(window, context);
    return wasOpen;
}

} // namespace

TInputMethodScope::TInputMethodScope(HWND window, TImeMode mode, std::string_view name) : window_{window}, mode_{mode}
{
    if (const HKL layout = name.empty() ? nullptr : FindLayout(name))
        formerLayout_ = ActivateKeyboardLayout(layout, 0);
    if (mode_ == imDisabled)
        formerContext_ = ImmAssociateContext(window_, nullptr);
    else if (mode_ != imUnchanged)
        wasOpen_ = ExchangeOpenStatus(window_, mode_ == imOpen);
}

TInputMethodScope::~TInputMethodScope()
{
    if (mode_ == imDisabled)
        ImmAssociateContext(window_, formerContext_);
    else if (mode_ != imUnchanged)
        ExchangeOpenStatus(window_, wasOpen_);
    if (formerLayout_ != nullptr)
        ActivateKeyboardLayout(formerLayout_, 0);
}
