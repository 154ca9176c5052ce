#include "placement/ControlHook.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/WindowClass.h"

#include <algorithm>

TControlHook::TControlHook(TWinControl& control) : control_{&control} {}

TControlHook::~TControlHook()
{
    for (TWindowHook* hook : hooks_)
        hook->controlHook_ = nullptr;
    Uninstall();
}

void TControlHook::Add(TWindowHook& hook)
{
    if (std::exchange(hook.controlHook_, this) != this)
        hooks_.push_back(&hook);
    Install();
}

void TControlHook::Remove(TWindowHook& hook)
{
    hook.controlHook_ = nullptr;
    std::erase(hooks_, &hook);
    if (hooks_.empty()) {
        Uninstall();
        GetHookList().Post(THookList::kFreeIfUnused, *this);
    }
}

LRESULT CALLBACK TControlHook::NewWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto record = GetHookList().RecordOf(window);
    if (!record)
        return DefWindowProcA(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam};
    record->HandleMessage(window, message);
    return message.Result;
}

void TControlHook::HandleMessage(HWND window, TMessage& message)
{
    const WNDPROC previous = prevWndProc_;
    const UINT msg = message.Msg;
    const bool handled = msg != WM_QUIT && CallHooks(&TWindowHook::BeforeMessage, message);
    if ((!handled || msg == WM_DESTROY) && IsWindow(window) != FALSE) {
        message.Result = CallWindowProcA(previous, window, message.Msg, message.WParam, message.LParam);
        CallHooks(&TWindowHook::AfterMessage, message);
    }

    if (msg == WM_DESTROY) {
        Uninstall();
        GetHookList().Post(HasLivingControl() ? THookList::kReinstall : THookList::kFreeIfUnused, *this);
    } else if (msg == WM_NCDESTROY) {
        window_ = nullptr;
    }
}

bool TControlHook::CallHooks(THookMessageEvent TWindowHook::*event, TMessage& message)
{
    const std::vector<TWatched<TWindowHook>> hooks{hooks_.rbegin(), hooks_.rend()};
    bool handled = false;
    for (const auto& hook : hooks) {
        if (!handled && HasLivingControl() && hook && hook->controlHook_ == this)
            Application().Guarded([&] { (hook.get()->*event)(hook.get(), message, handled); });
    }
    return handled;
}

bool TControlHook::HasLivingControl() const
{
    return control_ && !control_->IsDestroying();
}

void TControlHook::Install()
{
    if (hooks_.empty() || !HasLivingControl() || window_ == control_->GetHandle())
        return;
    window_ = control_->GetHandle();
    prevWndProc_ = ReplaceWindowProc(window_, NewWndProc);
}

// A procedure that was installed over this one goes on calling it, so it then stays in the chain and passes all on.
void TControlHook::Uninstall()
{
    if (window_ == nullptr || GetWindowLongPtrA(window_, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(NewWndProc))
        return;
    ReplaceWindowProc(std::exchange(window_, nullptr), prevWndProc_);
}

THookList::THookList() : window_{[this](const TMessage& message) { return HandleMessage(message); }} {}

TControlHook& THookList::GetHook(TWinControl& control)
{
    const auto found = std::ranges::find(records_, &control, [](const auto& record) { return record->control_.get(); });
    return found != records_.end() ? **found : *records_.emplace_back(std::make_shared<TControlHook>(control));
}

void THookList::Post(UINT msg, const TControlHook& record) const
{
    PostMessageA(window_.GetHandle(), msg, 0, reinterpret_cast<LPARAM>(&record));
}

bool THookList::HandleMessage(const TMessage& message)
{
    if (message.Msg != kReinstall && message.Msg != kFreeIfUnused)
        return false;
    const auto address = [](const auto& record) { return reinterpret_cast<LPARAM>(record.get()); };
    const auto found = std::ranges::find(records_, message.LParam, address);
    if (found == records_.end())
        return true;
    const std::shared_ptr<TControlHook> record = *found;
    if (record->hooks_.empty() && record->window_ == nullptr)
        records_.erase(found);
    else if (message.Msg == kReinstall)
        record->Install();
    return true;
}

std::shared_ptr<TControlHook> THookList::RecordOf(HWND window) const
{
    const auto found = std::ranges::find(records_, window, [](const auto& record) { return record->window_; });
    return found != records_.end() ? *found : nullptr;
}

THookList& GetHookList()
{
    static THookList list;
    return list;
}
