// The machinery behind TWindowHook: one record for each hooked control, which stands in for its window procedure, and
// the list of all records. A record is installed anew or freed only by a posted message, never from within the
// message that gave the cause.
#pragma once

#include "placement/WindowHook.h"
#include "toolkit/controls/UtilityWindow.h"

#include <memory>
#include <vector>

class TControlHook : public TObject
{
public:
    explicit TControlHook(TWinControl& control);
    ~TControlHook() override;

    void Add(TWindowHook& hook);
    void Remove(TWindowHook& hook);

private:
    friend class THookList;

    static LRESULT CALLBACK NewWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    void HandleMessage(HWND window, TMessage& message);
    bool CallHooks(THookMessageEvent TWindowHook::*event, TMessage& message);
    bool HasLivingControl() const;
    void Install();
    void Uninstall();

    TWatched<TWinControl> control_;
    std::vector<TWindowHook*> hooks_;
    // Both are set for as long as NewWndProc is in the window's chain of procedures.
    HWND window_ = nullptr;
    WNDPROC prevWndProc_ = nullptr;
};

class THookList : NonCopyable
{
public:
    THookList();

    // Makes the record if there is none.
    TControlHook& GetHook(TWinControl& control);

private:
    friend class TControlHook;

    static constexpr UINT kReinstall = 0xB052;
    static constexpr UINT kFreeIfUnused = 0xB053;

    void Post(UINT msg, const TControlHook& record) const;
    bool HandleMessage(const TMessage& message);
    std::shared_ptr<TControlHook> RecordOf(HWND window) const;

    TUtilityWindow window_;
    // Shared with the messages in hand, whose handlers may run a message loop in which the record leaves the list.
    std::vector<std::shared_ptr<TControlHook>> records_;
};

THookList& GetHookList();
