// What another thread has read ahead about processes, for the main thread's first pass. A process's id together with
// its creation time never names another process, so what was read for the pair stays right. Each answer is handed out
// once. A store is never destroyed: the thread that reads ahead may still be keeping an answer when the program ends.
#pragma once

#include "sysinfo/Identity.h"
#include "toolkit/core/Guards.h"
#include "toolkit/system/CriticalSection.h"

#include <windows.h>

#include <map>
#include <optional>
#include <utility>

template <class T>
class TReadAhead : NonCopyable
{
public:
    static TReadAhead& Store()
    {
        static auto* const store = new TReadAhead;
        return *store;
    }

    void Keep(const TIdentity& process, T answer)
    {
        const TLock lock{lock_};
        answers_.insert_or_assign(process, std::move(answer));
    }

    std::optional<T> Take(const TIdentity& process)
    {
        const TLock lock{lock_};
        std::optional<T> answer;
        if (const auto found = answers_.find(process); found != answers_.end()) {
            answer = std::move(found->second);
            answers_.erase(found);
        }
        return answer;
    }

private:
    TReadAhead() = default;

    TCriticalSection lock_;
    std::map<TIdentity, T> answers_;
};
