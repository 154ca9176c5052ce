// A value of one of a few plain types, or none. It converts on request; a text that is no number is an EConvertError.
#pragma once

#include "toolkit/core/Strings.h"

#include <concepts>
#include <cstdint>
#include <string_view>
#include <variant>

enum TVariantKind { varEmpty, varBoolean, varInteger, varFloat, varString };

class TVariant
{
public:
    TVariant() = default;
    TVariant(bool value) : value_{value} {}
    TVariant(std::integral auto value) : value_{static_cast<std::int64_t>(value)} {}
    TVariant(std::floating_point auto value) : value_{static_cast<long double>(value)} {}
    TVariant(std::string_view text);
    TVariant(const AnsiString& text) : TVariant{std::string_view{text}} {}
    TVariant(const char* text) : TVariant{std::string_view{text}} {}

    TVariantKind Kind() const { return static_cast<TVariantKind>(value_.index()); }

    // An empty variant is 0 or the empty text; a boolean is 0 or 1, "False" or "True".
    std::int64_t ToInteger() const;
    long double ToFloat() const;
    AnsiString ToString() const;

    friend bool operator==(const TVariant&, const TVariant&) = default;

private:
    std::variant<std::monostate, bool, std::int64_t, long double, AnsiString> value_;
};
