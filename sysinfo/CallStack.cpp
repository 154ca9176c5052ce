#include "sysinfo/CallStack.h"

#include "sysinfo/DebugHelp.h"
#include "sysinfo/FrameVariables.h"
#include "sysinfo/RemotePtr.h"
#include "sysinfo/Symbols.h"
#include "toolkit/core/Strings.h"

namespace DebugSys {
namespace {

constexpr std::string_view kTooDeep = "Callstack too deep\r\n";

ADDRESS FlatAddress(DWORD offset)
{
    return {.Offset = offset, .Mode = AddrModeFlat};
}

} // namespace

std::vector<DWORD> ReadReturnAddresses(HANDLE process, DWORD framePointer, std::size_t limit)
{
    std::vector<DWORD> addresses;
    CRemotePtr<DWORD> frame{process, framePointer};
    while (addresses.size() < limit) {
        CRemotePtr<DWORD> returnSlot = frame + 1;
        const DWORD* callerFrame = frame;
        const DWORD* returnAddress = returnSlot;
        if (!callerFrame || !returnAddress || *returnAddress == 0 || !CRemotePtr<BYTE>{process, *returnAddress})
            break;
        addresses.push_back(*returnAddress);
        frame = *callerFrame;
    }
    return addresses;
}

TTextCursor WriteMiniCallStack(TTextCursor text, DWORD framePointer, DWORD pid, HANDLE process, std::size_t maxDepth)
{
    const std::vector<DWORD> addresses = ReadReturnAddresses(process, framePointer, maxDepth + 1);
    if (!addresses.empty())
        text << "RAW CallStack : \r\n";
    for (const DWORD address : addresses)
        text = AddressInfo(text << Format("  0x%08X ", address), address, pid, process) << kLineBreak;
    if (addresses.size() > maxDepth)
        text << kTooDeep;
    return text;
}

TTextCursor WriteCallStackDetails(TTextCursor text, DWORD pid, HANDLE process, HANDLE thread, CONTEXT* context,
                                  bool withVariables, std::size_t maxDepth)
{
    STACKFRAME frame{.AddrPC = FlatAddress(context->Eip),
                     .AddrFrame = FlatAddress(context->Ebp),
                     .AddrStack = FlatAddress(context->Esp)};
    text << "PDB Call stack:\r\n"
         << "Address   Frame     Function            SourceFile\r\n";

    for (std::size_t depth = 0; depth <= maxDepth; ++depth) {
        if (!_StackWalk(IMAGE_FILE_MACHINE_I386, process, thread, &frame, context, nullptr, _SymFunctionTableAccess,
                        _SymGetModuleBase, nullptr) ||
            frame.AddrFrame.Offset == 0)
            return text;
        text << Format("%08X  %08X  ", frame.AddrPC.Offset, frame.AddrFrame.Offset);
        text = AddressInfo(text, frame.AddrPC.Offset, pid, process) << kLineBreak;
        if (withVariables)
            text = WriteFrameVariables(text, frame, process);
    }
    return text << kTooDeep;
}

} // namespace DebugSys
