#include "sysinfo/FrameVariables.h"

#include "sysinfo/RemoteValue.h"
#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace DebugSys {
namespace {

constexpr std::string_view kIndent = "    ";
constexpr DWORD kMostChildren = 1024;

// Damaged symbols can make a type contain itself.
constexpr int kDeepestNesting = 8;

// As the debugging-help library numbers them.
constexpr DWORD kFunctionTag = 5;
constexpr DWORD kStructureTag = 11;
constexpr DWORD kEnumerationTag = 12;

// An entry in the type information of a module: a type, or a member or base class of one.
struct TTypeEntry
{
    HANDLE Process;
    DWORD64 ModuleBase;
    DWORD Index;

    template <class T = DWORD>
    std::optional<T> Get(IMAGEHLP_SYMBOL_TYPE_INFO what) const
    {
        T value{};
        return _SymGetTypeInfo(Process, ModuleBase, Index, what, &value) ? std::optional{value} : std::nullopt;
    }

    // The type of a member; what a pointer points at.
    std::optional<TTypeEntry> Type() const
    {
        const std::optional<DWORD> index = Get(TI_GET_TYPEID);
        return index ? std::optional{TTypeEntry{Process, ModuleBase, *index}} : std::nullopt;
    }

    AnsiString Name() const
    {
        const UniqueResource<PWSTR, LocalFree> name{Get<PWSTR>(TI_GET_SYMNAME).value_or(nullptr)};
        return name ? WideToAnsi(name.get()) : AnsiString{};
    }

    std::vector<TTypeEntry> Children() const
    {
        const DWORD count = std::min(Get(TI_GET_CHILDRENCOUNT).value_or(0), kMostChildren);
        if (count == 0)
            return {};

        // A TI_FINDCHILDREN_PARAMS: the count, the index to start at, and room for the answer.
        constexpr std::size_t kFirstId = offsetof(TI_FINDCHILDREN_PARAMS, ChildId) / sizeof(ULONG);
        std::vector<ULONG> request(kFirstId + count);
        request.front() = count;
        std::vector<TTypeEntry> children;
        if (_SymGetTypeInfo(Process, ModuleBase, Index, TI_FINDCHILDREN, request.data()))
            for (const ULONG id : std::span{request}.subspan(kFirstId))
                children.push_back({Process, ModuleBase, id});
        return children;
    }
};

TBasicType GetBasicType(const TTypeEntry& entry)
{
    if (const auto basic = entry.Get<TBasicType>(TI_GET_BASETYPE))
        return *basic;
    const std::optional<TTypeEntry> type = entry.Type();
    return type ? type->Get<TBasicType>(TI_GET_BASETYPE).value_or(TBasicType::None) : TBasicType::None;
}

// A member has no children of its own, even when it is a structure: they belong to its type.
std::vector<TTypeEntry> MembersOf(const TTypeEntry& entry, int nesting)
{
    if (nesting >= kDeepestNesting)
        return {};
    std::vector<TTypeEntry> members = entry.Children();
    if (members.empty() && nesting > 0)
        if (const auto type = entry.Type(); type && type->Get(TI_GET_SYMTAG) == kStructureTag)
            members = type->Children();
    return members;
}

// Static members and methods are not inside the variable. An enumerator stands for all of it.
std::optional<DWORD> AddressOfMember(const TTypeEntry& owner, const TTypeEntry& member, std::optional<DWORD> address)
{
    if (const std::optional<DWORD> offset = member.Get(TI_GET_OFFSET); offset && address)
        return *address + *offset;
    return owner.Get(TI_GET_SYMTAG) == kEnumerationTag ? address : std::nullopt;
}

// `handled` tells that the entry had members, whose lines are complete; otherwise the value is still to be written.
TTextCursor DumpTypeIndex(TTextCursor text, const TTypeEntry& entry, int nesting, std::optional<DWORD> address,
                          bool& handled)
{
    if (const AnsiString name = entry.Name(); !name.empty())
        text << " " << name;
    const std::vector<TTypeEntry> members = MembersOf(entry, nesting);
    handled = !members.empty();
    if (handled)
        text << kLineBreak;

    for (const TTypeEntry& member : members) {
        if (text.IsFull())
            break;
        for (int level = 0; level < nesting + 2; ++level)
            text << kIndent;
        const std::optional<DWORD> memberAddress = AddressOfMember(entry, member, address);
        bool memberHandled = false;
        text = DumpTypeIndex(text, member, nesting + 1, memberAddress, memberHandled);
        if (memberHandled)
            continue;
        if (const std::optional<TTypeEntry> type = member.Type(); type && memberAddress)
            text = FormatOutputValue(text, GetBasicType(member), type->Get<ULONG64>(TI_GET_LENGTH).value_or(0),
                                     *memberAddress, entry.Process);
        text << kLineBreak;
    }
    return text;
}

TTextCursor FormatSymbolValue(TTextCursor text, const SYMBOL_INFO& symbol, const STACKFRAME& frame, HANDLE process)
{
    if (symbol.Flags & SYMFLAG_PARAMETER)
        text << "Parameter ";
    else if (symbol.Flags & SYMFLAG_LOCAL)
        text << "Local ";
    if (symbol.Tag == kFunctionTag)
        return text << kLineBreak;
    text << Format("'%s'", &symbol.Name[0]);

    auto address = static_cast<DWORD>(symbol.Address);
    if (symbol.Flags & (SYMFLAG_REGREL | SYMFLAG_FRAMEREL))
        address += frame.AddrFrame.Offset;
    else if (symbol.Flags & SYMFLAG_REGISTER)
        return text << kLineBreak;

    const TTypeEntry type{process, symbol.ModBase, symbol.TypeIndex};
    bool handled = false;
    text = DumpTypeIndex(text, type, 0, address, handled);
    return handled ? text : FormatOutputValue(text, GetBasicType(type), symbol.Size, address, process) << kLineBreak;
}

struct ESCB_PARAM
{
    const STACKFRAME& Frame;
    TTextCursor Text;
    HANDLE Process;
};

BOOL CALLBACK EnumerateSymbolsCallback(PSYMBOL_INFO symbol, ULONG, PVOID param)
{
    ESCB_PARAM& state = *static_cast<ESCB_PARAM*>(param);
    try {
        state.Text = FormatSymbolValue(TTextCursor{state.Text} << kIndent, *symbol, state.Frame, state.Process);
    } catch (const std::exception&) {
        state.Text << "punting on symbol " << &symbol->Name[0] << kLineBreak;
    }
    return TRUE;
}

// The library also answers FALSE, but with no error, when the scope is the one that it has already.
bool EnterScope(HANDLE process, DWORD instruction)
{
    IMAGEHLP_STACK_FRAME scope{.InstructionOffset = instruction};
    SetLastError(ERROR_SUCCESS);
    return _SymSetContext(process, &scope, nullptr) || GetLastError() == ERROR_SUCCESS;
}

} // namespace

TTextCursor WriteFrameVariables(TTextCursor text, const STACKFRAME& frame, HANDLE process)
{
    ESCB_PARAM state{frame, text, process};
    if (EnterScope(process, frame.AddrPC.Offset) &&
        _SymEnumSymbols(process, 0, nullptr, EnumerateSymbolsCallback, &state))
        return state.Text;
    return text << ""; // takes back what a failed enumeration wrote
}

} // namespace DebugSys
