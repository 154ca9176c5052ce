#include "toolkit/core/Variant.h"

#include "toolkit/core/Exception.h"

#include <cmath>

TVariant::TVariant(std::string_view text) : value_{AnsiString{text}} {}

std::int64_t TVariant::ToInteger() const
{
    constexpr long double kLimit = 0x1p63L;
    switch (Kind()) {
    case varEmpty: return 0;
    case varBoolean: return std::get<bool>(value_) ? 1 : 0;
    case varInteger: return std::get<std::int64_t>(value_);
    case varFloat:
        if (const long double whole = std::round(std::get<long double>(value_)); whole >= -kLimit && whole < kLimit)
            return static_cast<std::int64_t>(whole);
        break;
    case varString:
        if (const auto number = TryStrToInt64(std::get<AnsiString>(value_)))
            return *number;
        break;
    }
    throw EConvertError{Format("'%s' is not a valid integer value", ToString())};
}

long double TVariant::ToFloat() const
{
    if (Kind() == varFloat)
        return std::get<long double>(value_);
    if (Kind() != varString)
        return static_cast<long double>(ToInteger());
    if (const auto number = TryStrToFloat(std::get<AnsiString>(value_)))
        return *number;
    throw EConvertError{Format("'%s' is not a valid floating point value", ToString())};
}

AnsiString TVariant::ToString() const
{
    switch (Kind()) {
    case varEmpty: break;
    case varBoolean: return std::get<bool>(value_) ? "True" : "False";
    case varInteger: return IntToStr(std::get<std::int64_t>(value_));
    case varFloat: return FloatToStr(std::get<long double>(value_));
    case varString: return std::get<AnsiString>(value_);
    }
    return {};
}
