// Formatting in the manner of printf, but safe: each argument knows its own type, so that "%s" takes any kind of
// string, "%d" any width of integer, and a format that does not fit its arguments is an EConvertError, not a crash.
//
// Conversions: d i u o x X c, f e E g G, s, p (upper-case hexadecimal, as many digits as a pointer has), and %%; with
// flags, width and precision (also "*"). Length prefixes (h, l, ll, z) are accepted and not needed.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

class TFormatArgument
{
public:
    // "%d" and "%x" read the same bits as signed or unsigned, at the argument's own width.
    struct TInteger
    {
        long long Signed;
        unsigned long long Unsigned;
    };

    template <std::integral T>
    TFormatArgument(T value) : Value{Widen(+value)}
    {}

    template <class T>
    requires std::is_enum_v<T> TFormatArgument(T value) : TFormatArgument{static_cast<std::underlying_type_t<T>>(value)}
    {}

    TFormatArgument(double value) : Value{value} {}
    TFormatArgument(const void* address) : TFormatArgument{reinterpret_cast<std::uintptr_t>(address)} {}
    TFormatArgument(const char* text) : Value{std::string_view{text != nullptr ? text : ""}} {}
    TFormatArgument(std::string_view text) : Value{text} {}
    TFormatArgument(const std::string& text) : Value{std::string_view{text}} {}

    std::variant<TInteger, double, std::string_view> Value;

private:
    template <class T>
    static TInteger Widen(T value)
    {
        return {static_cast<std::make_signed_t<T>>(value), static_cast<std::make_unsigned_t<T>>(value)};
    }
};

std::string FormatArguments(std::string_view format, std::initializer_list<TFormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments)
{
    return FormatArguments(format, {TFormatArgument{arguments}...});
}
