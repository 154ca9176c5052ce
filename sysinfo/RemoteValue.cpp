#include "sysinfo/RemoteValue.h"

#include "sysinfo/RemotePtr.h"
#include "toolkit/core/Strings.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace DebugSys {
namespace {

constexpr UINT kTextLimit = 32; // with the terminator
constexpr std::size_t kLongestMessage = 128;
constexpr std::size_t kFloat80Size = 10;

struct TRemoteValue
{
    HANDLE Process;
    DWORD Address;

    template <class T>
    T Read() const
    {
        CRemotePtr<T> pointer{Process, Address};
        if (const T* value = pointer)
            return *value;
        throw EUnreadableValue{};
    }
};

template <class T>
AnsiString Signed(TRemoteValue place)
{
    const T value = place.Read<T>();
    return Format("0x%s (int%i = %i)", IntToHex(static_cast<std::make_unsigned_t<T>>(value), 2 * sizeof value),
                  8 * sizeof value, value);
}

template <class T>
AnsiString Unsigned(TRemoteValue place)
{
    return Format("0x%s (uint%i)", IntToHex(place.Read<T>(), 2 * sizeof(T)), 8 * sizeof(T));
}

AnsiString Glyph(unsigned code)
{
    return code >= ' ' && code <= '~' ? Format("='%c'", code) : "";
}

AnsiString Character(TRemoteValue place)
{
    const auto code = place.Read<std::uint8_t>();
    return Format("0x%02X (char%s)", code, Glyph(code));
}

// In many programs a wide character is merely an unsigned 16-bit number.
AnsiString Word(TRemoteValue place)
{
    const auto code = place.Read<WORD>();
    return Format("0x%04X (uint16%s)", code, Glyph(code));
}

template <class T>
AnsiString Real(TRemoteValue place)
{
    return Format("%f (float%i)", place.Read<T>(), 8 * sizeof(T));
}

// Our long double has the same bits, and padding behind them.
AnsiString Extended(TRemoteValue place)
{
    const auto bytes = place.Read<std::array<std::byte, kFloat80Size>>();
    long double value = 0;
    std::memcpy(&value, bytes.data(), bytes.size());
    return Format("%f (float80)", static_cast<double>(value));
}

AnsiString Result(TRemoteValue place)
{
    const auto code = place.Read<DWORD>();
    char message[1024]{}; // a message that does not fit is not cut but lost
    FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                       FORMAT_MESSAGE_MAX_WIDTH_MASK,
                   GetModuleHandleA("NTDLL.DLL"), code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), message,
                   sizeof message - 1, nullptr);
    const AnsiString line = ReplaceStr(message, kLineBreak, " ");
    return Format("0x%08X (HRESULT) ->%s", code, TrimRight(line).substr(0, kLongestMessage));
}

AnsiString Quoted(std::string_view text)
{
    return Format("\"%s\"", text.substr(0, kTextLimit - 1));
}

AnsiString Quoted(std::wstring_view text)
{
    return Quoted(WideToAnsi(text));
}

template <class TChar>
AnsiString TextPointer(TRemoteValue place)
{
    const auto pointer = place.Read<DWORD>();
    const auto text = ReadRemoteString<TChar>(place.Process, pointer, kTextLimit);
    return text ? Quoted(*text) : Format("%X", pointer);
}

AnsiString SystemString(TRemoteValue place)
{
    const auto pointer = place.Read<DWORD>();
    CRemotePtr<WORD> prefix{place.Process, pointer - sizeof(WORD)};
    const WORD* length = prefix;
    const auto text = ReadRemoteString<WCHAR>(place.Process, pointer, length ? *length : 0);
    return text ? Quoted(*text) : Format("%p", pointer);
}

constexpr ULONG64 kAnyLength = 0;

struct TValueForm
{
    TBasicType Type;
    ULONG64 Length;
    AnsiString (*Describe)(TRemoteValue);
};

constexpr TValueForm kValueForms[] = {
    {TBasicType::Int, 1, Signed<std::int8_t>},
    {TBasicType::Int, 2, Signed<std::int16_t>},
    {TBasicType::Int, 4, Signed<std::int32_t>},
    {TBasicType::Int, 8, Signed<std::int64_t>},
    {TBasicType::UInt, 1, Unsigned<std::uint8_t>},
    {TBasicType::UInt, 2, Word},
    {TBasicType::UInt, 4, Unsigned<std::uint32_t>},
    {TBasicType::UInt, 8, Unsigned<std::uint64_t>},
    {TBasicType::Float, 4, Real<float>},
    {TBasicType::Float, 8, Real<double>},
    {TBasicType::Float, kFloat80Size, Extended},
    {TBasicType::HResult, kAnyLength, Result},
    {TBasicType::Char, 1, Character},
    {TBasicType::Char, sizeof(PSTR), TextPointer<CHAR>},
    {TBasicType::WideChar, sizeof(PWSTR), TextPointer<WCHAR>},
    {TBasicType::SystemString, sizeof(PWSTR), SystemString},
};

} // namespace

TTextCursor FormatOutputValue(TTextCursor text, TBasicType type, ULONG64 length, DWORD address, HANDLE process)
{
    if (type == TBasicType::Long)
        type = TBasicType::Int;
    else if (type == TBasicType::ULong)
        type = TBasicType::UInt;

    for (const TValueForm& form : kValueForms)
        if (form.Type == type && (form.Length == length || form.Length == kAnyLength))
            return text << " = " << form.Describe({process, address});
    return text;
}

} // namespace DebugSys
