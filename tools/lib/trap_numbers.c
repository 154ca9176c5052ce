// Preloaded into Wine under the emulator, which hands signal handlers the trap number -1. Wine would take every
// access violation for an illegal instruction, so this wraps its fault handlers and fills the number in.
// It has no includes so that it builds for i386 without the 32-bit development packages.

enum { SIGILL = 4, SIGTRAP = 5, SIGBUS = 7, SIGFPE = 8, SIGSEGV = 11 };
enum { SA_SIGINFO = 4, SI_KERNEL = 0x80, TRAP_TRACE = 2, FPE_INTDIV = 1 };
enum { DIVISION = 0, SINGLE_STEP = 1, BREAKPOINT = 3, BAD_OPCODE = 6, PROTECTION = 13, PAGE_FAULT = 14, FPU = 16 };
enum { CODE_WORD = 2, TRAP_WORD = 17, UNKNOWN_TRAP = -1 };

#define RTLD_NEXT ((void*)-1)

typedef void Handler(int signal, int* info, int* context);

struct sigaction
{
    Handler* handler;
    unsigned mask[32];
    int flags;
    void (*restorer)(void);
};

void* dlsym(void* library, const char* name);
int unsetenv(const char* name);

static Handler* wineHandlers[SIGSEGV + 1];

static int TrapNumber(int signal, int code)
{
    switch (signal) {
    case SIGILL: return BAD_OPCODE;
    case SIGTRAP: return code == TRAP_TRACE ? SINGLE_STEP : BREAKPOINT;
    case SIGFPE: return code == FPE_INTDIV ? DIVISION : FPU;
    default: return code == SI_KERNEL ? PROTECTION : PAGE_FAULT;
    }
}

static void OnFault(int signal, int* info, int* context)
{
    if (context[TRAP_WORD] == UNKNOWN_TRAP) {
        context[TRAP_WORD] = TrapNumber(signal, info[CODE_WORD]);
    }
    wineHandlers[signal](signal, info, context);
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* former)
{
    int (*const next)(int, const struct sigaction*, struct sigaction*) = dlsym(RTLD_NEXT, "sigaction");
    const int isFault =
        signal == SIGILL || signal == SIGTRAP || signal == SIGBUS || signal == SIGFPE || signal == SIGSEGV;
    if (!isFault || !action || !(action->flags & SA_SIGINFO)) {
        return next(signal, action, former);
    }
    struct sigaction wrapped = *action;
    wineHandlers[signal] = action->handler;
    wrapped.handler = OnFault;
    return next(signal, &wrapped, former);
}

// Wine's server is a native program, which can't load an i386 library.
__attribute__((constructor)) static void KeepFromChildren(void)
{
    unsetenv("LD_PRELOAD");
}
