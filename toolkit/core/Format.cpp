#include "toolkit/core/Format.h"

#include "toolkit/core/Exception.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kNoPrecision = -1;

// One "%..." of a format.
struct TConversion
{
    std::string Flags;
    int Width = 0; // negative: aligned left
    int Precision = kNoPrecision;
    char Type = 0;
};

template <class T>
std::string Print(const TConversion& conversion, std::string_view lengthPrefix, T value)
{
    const std::string format = '%' + conversion.Flags + "*.*" + std::string{lengthPrefix} + conversion.Type;
    const auto print = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, format.c_str(), conversion.Width, conversion.Precision, value);
    };
    std::string text(static_cast<std::size_t>(std::max(print(nullptr, 0), 0)), '\0');
    print(text.data(), text.size() + 1);
    return text;
}

std::string Pad(const TConversion& conversion, std::string_view text)
{
    const auto width = static_cast<std::size_t>(std::abs(conversion.Width));
    const bool alignLeft = conversion.Width < 0 || conversion.Flags.find('-') != std::string::npos;
    std::string padded{text};
    if (text.size() < width)
        padded.insert(alignLeft ? text.size() : 0, width - text.size(), ' ');
    return padded;
}

class TFormatter
{
public:
    TFormatter(std::string_view format, std::initializer_list<TFormatArgument> arguments)
        : format_{format}, rest_{format}, next_{arguments.begin()}, end_{arguments.end()}
    {}

    std::string Run()
    {
        std::string result;
        for (auto percent = rest_.find('%'); percent != std::string_view::npos; percent = rest_.find('%')) {
            result += rest_.substr(0, percent);
            rest_.remove_prefix(percent + 1);
            result += Convert(ReadConversion());
        }
        return result += rest_;
    }

private:
    using TInteger = TFormatArgument::TInteger;

    [[noreturn]] void Fail() const
    {
        throw EConvertError{"Format '" + std::string{format_} + "' does not fit its arguments"};
    }

    std::string_view ReadAnyOf(std::string_view characters)
    {
        const std::string_view run = rest_.substr(0, rest_.find_first_not_of(characters));
        rest_.remove_prefix(run.size());
        return run;
    }

    int ReadNumber()
    {
        if (!ReadAnyOf("*").empty())
            return static_cast<int>(Take<TInteger>().Signed);
        const std::string_view digits = ReadAnyOf("0123456789");
        int number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return number;
    }

    TConversion ReadConversion()
    {
        TConversion conversion;
        conversion.Flags = ReadAnyOf("-+ #0");
        conversion.Width = ReadNumber();
        if (!ReadAnyOf(".").empty())
            conversion.Precision = ReadNumber();
        ReadAnyOf("hlz");
        if (rest_.empty())
            Fail();
        conversion.Type = rest_.front();
        rest_.remove_prefix(1);
        return conversion;
    }

    template <class T>
    T Take()
    {
        if (next_ == end_ || !std::holds_alternative<T>(next_->Value))
            Fail();
        return std::get<T>((next_++)->Value);
    }

    std::string Convert(const TConversion& conversion)
    {
        switch (conversion.Type) {
        case '%': return "%";
        case 'd':
        case 'i': return Print(conversion, "ll", Take<TInteger>().Signed);
        case 'u':
        case 'o':
        case 'x':
        case 'X': return Print(conversion, "ll", Take<TInteger>().Unsigned);
        case 'p':
            return Print({conversion.Flags, conversion.Width, 2 * sizeof(void*), 'X'}, "ll", Take<TInteger>().Unsigned);
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G': return Print(conversion, "", Take<double>());
        case 'c': return Pad(conversion, std::string(1, static_cast<char>(Take<TInteger>().Signed)));
        case 's':
            return Pad(conversion, Take<std::string_view>().substr(0, static_cast<std::size_t>(conversion.Precision)));
        default: Fail();
        }
    }

    std::string_view format_;
    std::string_view rest_;
    const TFormatArgument* next_;
    const TFormatArgument* end_;
};

} // namespace

std::string FormatArguments(std::string_view format, std::initializer_list<TFormatArgument> arguments)
{
    return TFormatter{format, arguments}.Run();
}
