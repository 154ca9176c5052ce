// Puts a lambda behind one of the pointers of sysinfo/Procs.h for the length of a block:
//
//     const TScriptedCall<_LookupAccountSid> denied{[](auto...) { return FailWith(ERROR_ACCESS_DENIED); }};
//
// Scripts of one pointer nest. A binder that runs meanwhile binds the real entry point again, so make the main window
// first.
#pragma once

#include "sysinfo/Procs.h" // IWYU pragma: export
#include "toolkit/core/Guards.h"

#include <windows.h>

#include <functional>
#include <type_traits>
#include <utility>

// Runs the three binders, once. Every script does so by itself.
inline void BindEntryPoints()
{
    [[maybe_unused]] static const bool bound = LoadProcessDLLs() && LoadProcs() && LoadNtInfoFunctions();
}

inline BOOL FailWith(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

template <auto& Pointer, class TPointer = std::remove_reference_t<decltype(Pointer)>>
class TScriptedCall;

template <auto& Pointer, class TResult, class... TArguments>
class TScriptedCall<Pointer, TResult(WINAPI*)(TArguments...)> : NonCopyable
{
public:
    explicit TScriptedCall(std::function<TResult(TArguments...)> script) : script_{std::move(script)}
    {
        BindEntryPoints();
        formerPointer_ = std::exchange(Pointer, &Enter);
        outer_ = std::exchange(innermost_, this);
    }

    ~TScriptedCall()
    {
        innermost_ = outer_;
        Pointer = formerPointer_;
    }

    // Calls what the script stands in for.
    TResult PassOn(TArguments... arguments) const
    {
        return outer_ ? outer_->script_(arguments...) : formerPointer_(arguments...);
    }

private:
    static TResult WINAPI Enter(TArguments... arguments) { return innermost_->script_(arguments...); }

    static inline const TScriptedCall* innermost_ = nullptr;

    std::function<TResult(TArguments...)> script_;
    TResult(WINAPI* formerPointer_)(TArguments...) = nullptr;
    const TScriptedCall* outer_ = nullptr;
};
