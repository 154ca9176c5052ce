#include "tests/child/ParkedThread.h"

#include "tests/child/Protocol.h"

struct TCorner
{
    int X;
    int Y;
};

struct TShape
{
    int Id;
    TCorner Corner;
};

namespace {

HANDLE parked;

} // namespace

// With C linkage the names are the same to every reader of symbols.
extern "C"
{

    void ParkedInner([[maybe_unused]] int answer)
    {
        [[maybe_unused]] signed char minusOne = -1;
        [[maybe_unused]] TShape shape{11, {22, 33}};
        SignalObjectAndWait(parked, CreateEventA(nullptr, TRUE, FALSE, nullptr), INFINITE, FALSE);
    }

    void ParkedMiddle([[maybe_unused]] int depth)
    {
        [[maybe_unused]] double half = 0.5;
        [[maybe_unused]] const char* greeting = "hello";
        ParkedInner(Child::kAnswer);
    }

    void ParkedOuter()
    {
        ParkedMiddle(Child::kDepth);
    }

    DWORD WINAPI ParkedThread(void* parkedEvent)
    {
        parked = parkedEvent;
        ParkedOuter();
        return 0;
    }
}
