// What a C++ type is as the value of a published property. Only toolkit/core/Publish.h needs this.
#pragma once

#include "toolkit/core/Event.h"
#include "toolkit/core/Property.h"

#include <array>
#include <limits>
#include <type_traits>

namespace Publishing {

// The compiler spells this function's name "... [with auto Value = alLeft]", and a number without a name "(TAlign)7".
template <auto Value>
constexpr auto NameOfEnumerator()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(" :)") + 1);
    return name[0] >= 'A' ? name : std::string_view{};
}

// Collects the names from 0 up to the first gap. Only the letters reach the program, not the spellings around them.
template <class Enum, auto... Found>
constexpr auto CollectEnumerators()
{
    constexpr auto kNext = static_cast<Enum>(sizeof...(Found));
    if constexpr (!NameOfEnumerator<kNext>().empty()) {
        return CollectEnumerators<Enum, Found..., kNext>();
    } else {
        std::array<char, ((NameOfEnumerator<Found>().size() + 1) + ... + 0)> letters{};
        letters.fill(' ');
        auto next = letters.begin();
        for (const std::string_view name : std::initializer_list<std::string_view>{NameOfEnumerator<Found>()...}) {
            for (const char letter : name)
                *next++ = letter;
            ++next;
        }
        return letters;
    }
}

template <class Enum>
inline constexpr auto kEnumerators = CollectEnumerators<Enum>();

template <class Enum>
constexpr TPropertyType EnumeratedType(TTypeKind kind)
{
    const std::string_view names{kEnumerators<Enum>.data(), kEnumerators<Enum>.size()};
    int count = 0;
    for (const char letter : names)
        count += letter == ' ' ? 1 : 0;
    const std::int64_t max = kind == tkSet ? (std::int64_t{1} << count) - 1 : count - 1;
    return {.Kind = kind, .Min = 0, .Max = max, .Enumerators = names};
}

template <class Integer>
constexpr TPropertyType IntegerType(TTypeKind kind = tkInteger)
{
    if constexpr (sizeof(Integer) == sizeof(std::int64_t))
        return {.Kind = tkInt64};
    else
        return {.Kind = kind, .Min = std::numeric_limits<Integer>::min(), .Max = std::numeric_limits<Integer>::max()};
}

template <class T>
constexpr TPropertyType DescribeEnum()
{
    if constexpr (requires { NamesOf(T{}); }) {
        TPropertyType type = IntegerType<std::underlying_type_t<T>>();
        type.Names = [] { return NamesOf(T{}); };
        return type;
    } else if constexpr (kEnumerators<T>.empty()) {
        return IntegerType<std::underlying_type_t<T>>();
    } else {
        return EnumeratedType<T>(tkEnumeration);
    }
}

// Each specialisation has the description kType, and converts with Pack and Unpack.
template <class T>
struct TValueTraits;

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct TValueTraits<T>
{
    static constexpr TPropertyType kType = [] {
        if constexpr (std::is_enum_v<T>)
            return DescribeEnum<T>();
        else if constexpr (std::is_same_v<T, bool>)
            return TPropertyType{.Kind = tkEnumeration, .Min = 0, .Max = 1, .Enumerators = "False True "};
        else
            return IntegerType<T>(std::is_same_v<T, wchar_t> ? tkWChar : tkInteger);
    }();
    static TVariant Pack(T value) { return static_cast<std::int64_t>(value); }
    static T Unpack(const TVariant& value) { return static_cast<T>(value.ToInteger()); }
};

template <>
struct TValueTraits<char>
{
    static constexpr TPropertyType kType = IntegerType<unsigned char>(tkChar);
    static TVariant Pack(char value) { return static_cast<unsigned char>(value); }
    static char Unpack(const TVariant& value) { return static_cast<char>(value.ToInteger()); }
};

template <class Enum>
struct TValueTraits<TSet<Enum>>
{
    static constexpr TPropertyType kType = EnumeratedType<Enum>(tkSet);
    static TVariant Pack(TSet<Enum> value) { return value.ToBits(); }
    static TSet<Enum> Unpack(const TVariant& value) { return TSet<Enum>::FromBits(value.ToInteger()); }
};

template <std::floating_point T>
struct TValueTraits<T>
{
    static constexpr TPropertyType kType{tkFloat, std::is_same_v<T, float> ? 7 : std::numeric_limits<T>::digits10};
    static TVariant Pack(T value) { return value; }
    static T Unpack(const TVariant& value) { return static_cast<T>(value.ToFloat()); }
};

template <>
struct TValueTraits<AnsiString>
{
    static constexpr TPropertyType kType{tkString};
    static TVariant Pack(std::string_view value) { return value; }
    static AnsiString Unpack(const TVariant& value) { return value.ToString(); }
};

template <>
struct TValueTraits<std::string_view> : TValueTraits<AnsiString>
{};

template <>
struct TValueTraits<std::wstring>
{
    static constexpr TPropertyType kType{tkWString};
    static TVariant Pack(std::wstring_view value) { return WideToAnsi(value); }
    static std::wstring Unpack(const TVariant& value) { return AnsiToWide(value.ToString()); }
};

template <>
struct TValueTraits<TVariant>
{
    static constexpr TPropertyType kType{tkVariant};
    static TVariant Pack(const TVariant& value) { return value; }
    static const TVariant& Unpack(const TVariant& value) { return value; }
};

template <TTypeKind Kind, std::uint8_t Size = 0>
inline constexpr TPropertyType kPlainType{Kind, Size};

template <class... Args>
using THandler = void (TObject::*)(Args...);

// Handlers are all taken as members of TObject, so there is code for each list of parameters, not for each handler.
template <class... Args>
void ConnectEvent(void* event, TObject& target, const void* method, bool takesArguments)
{
    const auto full = takesArguments ? *static_cast<const THandler<Args...>*>(method) : nullptr;
    const auto bare = takesArguments ? nullptr : *static_cast<const THandler<>*>(method);
    *static_cast<TEvent<Args...>*>(event) = [&target, full, bare](Args... args) {
        full != nullptr ? (target.*full)(std::forward<Args>(args)...) : (target.*bare)();
    };
}

template <class... Args>
inline constexpr TPropertyType kEventType{.Kind = tkMethod, .Connect = ConnectEvent<Args...>};

} // namespace Publishing
