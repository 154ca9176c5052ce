#include "sysinfo/CallStack.h"

#include "sysinfo/DebugHelp.h"
#include "sysinfo/FrameVariables.h"
#include "sysinfo/RemoteValue.h"
#include "sysinfo/Snapshot.h"
#include "sysinfo/Symbols.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedSystem.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <bit>

using namespace DebugSys;

namespace {

DWORD AddressOf(const void* object)
{
    return reinterpret_cast<DWORD>(object);
}

AnsiString Written(const auto& write, std::size_t capacity = 0x4000)
{
    AnsiString buffer(capacity + 1, '#');
    write(TTextCursor{std::span{buffer}.first(capacity)});
    CHECK(buffer.back() == '#');
    buffer.resize(buffer.find('\0'));
    return buffer;
}

void CheckInOrder(const AnsiString& text, std::initializer_list<AnsiString> pieces)
{
    std::size_t place = 0;
    for (const AnsiString& piece : pieces) {
        place = text.find(piece, place);
        REQUIRE_MESSAGE(place != AnsiString::npos, piece, " is missing from\n", text);
    }
}

AnsiString ValueText(TBasicType type, ULONG64 length, const void* value)
{
    return Written(
        [&](TTextCursor text) { FormatOutputValue(text, type, length, AddressOf(value), GetCurrentProcess()); });
}

// Symbols in which type 1 is a structure with one member, of type 1, four bytes further on.
BOOL DescribeSelfContainingType(HANDLE, DWORD64, ULONG index, IMAGEHLP_SYMBOL_TYPE_INFO what, void* answer)
{
    const auto give = [answer](DWORD value) { return (*static_cast<DWORD*>(answer) = value) != 0; };
    switch (what) {
    case TI_GET_SYMTAG: return give(11);
    case TI_GET_CHILDRENCOUNT: return give(index == 1);
    case TI_GET_TYPEID: return give(index == 2);
    case TI_GET_OFFSET: return give(4);
    case TI_GET_BASETYPE: return give(index == 3 ? static_cast<DWORD>(TBasicType::Int) : 0);
    case TI_FINDCHILDREN: static_cast<TI_FINDCHILDREN_PARAMS*>(answer)->ChildId[0] = 2; return TRUE;
    default: return FALSE;
    }
}

} // namespace

TEST_CASE("call stack: the snapshot of a real process")
{
    REQUIRE(LoadDebugHelp() == TDebugHelpStatus::Loaded);
    TChildProcess child;
    AnsiString report;
    REQUIRE(GetSnapshotReport(child.Pid(), TChildProcess::ImagePath(), report));

    const DWORD tid = child.Facts().ParkedThreadId;
    const AnsiString thread = report.substr(report.find(Format("=Thread ID=0x%08X(%d)=", tid, tid)));
    CheckInOrder(thread, {"RAW CallStack : \r\n  0x", "ParkedMiddle+", "ParkedOuter+", "\r\n\r\nPDB Call stack:\r\n",
                          "ParkedInner+", "ParkedThread.cpp) Line ", ".text+0x0000", "module ",
                          "\r\n    Parameter 'answer'", " = 0x00067932 (int32 = 424242)\r\n", "ParkedMiddle+",
                          "Parameter 'depth'", "(int32 = 7)", "ParkedOuter+", AnsiString(96, '=')});
    CheckInOrder(thread, {"Local 'shape' TShape\r\n         Id = 0x0000000B (int32 = 11)\r\n"
                          "         Corner\r\n"
                          "             X = 0x00000016 (int32 = 22)\r\n"
                          "             Y = 0x00000021 (int32 = 33)\r\n"});
    CheckInOrder(thread, {"Local 'minusOne'", " = 0xFF (int8 = -1)"});
    CheckInOrder(thread, {"Local 'half'", " = 0.500000 (float64)"});
    CheckInOrder(thread, {"Local 'greeting'", " = \"hello\""});

    // The child answers only if its threads were resumed.
    CHECK(child.Allocate(1) != nullptr);
    CHECK(!GetSnapshotReport(TScriptedProcesses::kFirstPid, "", report));
}

TEST_CASE("call stack: a module that the symbols lack is loaded when an address needs it")
{
    REQUIRE(LoadDebugHelp() == TDebugHelpStatus::Loaded);
    TChildProcess child;
    const TSymbolSession symbols{child.Handle(), ""};
    const DWORD base = AddressOf(child.LoadModule("version.dll"));
    const TScriptedCall<_SymGetModuleInfo> lookup{
        [&](auto... arguments) -> BOOL { return lookup.PassOn(arguments...) || FailWith(ERROR_MOD_NOT_FOUND); }};
    const auto describe = [&](DWORD address) {
        return Written([&](TTextCursor text) { AddressInfo(text, address, child.Pid(), child.Handle()); });
    };
    CheckInOrder(describe(base + 0x1002), {".text+0x00000002 module version "});
    CHECK(describe(AddressOf(child.Facts().Pages)) == "");
}

TEST_CASE("call stack: the raw walk ends at a bad frame, at its depth and at the end of the buffer")
{
    REQUIRE(LoadDebugHelp() == TDebugHelpStatus::Loaded);
    const auto raw = [](const void* frame, std::size_t capacity = 0x4000) {
        return Written([&](TTextCursor text) { WriteMiniCallStack(text, AddressOf(frame), 0, GetCurrentProcess()); },
                       capacity);
    };
    const void* frame[2] = {nullptr, frame};
    const AnsiString header = "RAW CallStack : \r\n";
    const AnsiString line = Format("  0x%08X \r\n", AddressOf(frame));
    CHECK(raw(nullptr) == "");
    CHECK(raw(frame) == header + line);

    frame[0] = frame;
    AnsiString looping = header;
    for (int count = 0; count < 33; ++count)
        looping += line;
    CHECK(raw(frame) == looping + "Callstack too deep\r\n");
    CHECK(raw(frame, 40) == looping.substr(0, 39));

    frame[1] = ULongToPtr(8);
    CHECK(raw(frame) == "");
}

TEST_CASE("call stack: values of the basic types")
{
    using enum TBasicType;
    const AnsiString longText(32, 'x');
    const WCHAR counted[] = L"\x0004\x0451\x0436";
    const struct
    {
        TBasicType Type;
        ULONG64 Length;
        ULONG64 Bits;
        AnsiString Text;
    } cases[] = {
        {Int, 1, 0xFF, " = 0xFF (int8 = -1)"},
        {Int, 2, 0xFFFE, " = 0xFFFE (int16 = -2)"},
        {Long, 8, 0x100000001, " = 0x0000000100000001 (int64 = 4294967297)"},
        {UInt, 1, 0x141, " = 0x41 (uint8)"},
        {UInt, 2, 'A', " = 0x0041 (uint16='A')"},
        {UInt, 2, 0x141, " = 0x0141 (uint16)"},
        {ULong, 4, 0xFFFFFFFF, " = 0xFFFFFFFF (uint32)"},
        {Float, 4, std::bit_cast<DWORD>(-1.5F), " = -1.500000 (float32)"},
        {Char, 1, '%', " = 0x25 (char='%')"},
        {Char, 1, 0xE0, " = 0xE0 (char)"},
        {Char, 4, AddressOf(&longText[1]), " = \"" + longText.substr(1) + "\""},
        {Char, 4, AddressOf(longText.data()), Format(" = %X", AddressOf(longText.data()))},
        {WideChar, 4, AddressOf(L"ёж"), " = \"ёж\""},
        {WideChar, 4, 0x10, " = 10"},
        {SystemString, 4, AddressOf(&counted[1]), " = \"ёж\""},
        {SystemString, 4, 0, " = 00000000"},
        {Int, 3, 1, ""},
        {None, 4, 1, ""},
    };
    for (const auto& row : cases)
        CHECK(ValueText(row.Type, row.Length, &row.Bits) == row.Text);

    const long double extended = 2.25L;
    CHECK(ValueText(Float, 10, &extended) == " = 2.250000 (float80)");
    const HRESULT result = E_FAIL;
    CHECK(ValueText(HResult, 4, &result).starts_with(" = 0x80004005 (HRESULT) ->"));
}

TEST_CASE("call stack: variables that cannot be shown spoil only their own line")
{
    REQUIRE(LoadDebugHelp() == TDebugHelpStatus::Loaded);
    const TScriptedCall<_SymSetContext> scope{[](auto...) { return FailWith(ERROR_SUCCESS); }};
    const TScriptedCall<_SymGetTypeInfo> types{DescribeSelfContainingType};
    const TScriptedCall<_SymEnumSymbols> symbols{[](HANDLE, ULONG64, PCSTR, auto callback, void* param) {
        const auto report = [&](char name, ULONG type, ULONG flags, ULONG64 address) {
            SYMBOL_INFO_PACKAGE package{
                {.TypeIndex = type, .Size = 4, .Flags = flags, .Address = address, .Name{name}}};
            callback(&package.si, 0, param);
        };
        report('u', 3, SYMFLAG_LOCAL, 0x10);
        report('r', 3, SYMFLAG_PARAMETER | SYMFLAG_REGISTER, 0);
        report('v', 3, SYMFLAG_LOCAL | SYMFLAG_REGREL, static_cast<ULONG64>(-4));
        report('s', 1, SYMFLAG_LOCAL | SYMFLAG_REGREL, 0);
        return TRUE;
    }};
    const int stack[] = {5, 6};
    const STACKFRAME frame{.AddrFrame{.Offset = AddressOf(&stack[1])}};
    const AnsiString text = Written([&](TTextCursor end) { WriteFrameVariables(end, frame, GetCurrentProcess()); });
    CHECK(text.starts_with("punting on symbol u\r\n    Parameter 'r'\r\n    Local 'v' = 0x00000005 (int32 = 5)\r\n"));
    CHECK(std::ranges::count(text, '\n') == 3 + 1 + 8);
}
