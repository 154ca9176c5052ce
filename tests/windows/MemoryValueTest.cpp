#include "windows/MemoryValue.h"

#include <doctest/doctest.h>

using namespace std::literals;

TEST_CASE("memory value: bytes as text")
{
    const struct
    {
        std::string_view Bytes;
        TValueFormat Format;
        std::string_view Text;
    } cases[] = {
        {"\x41\x42", {vtByte, rxBinary}, "01000001"},
        {"\x01\x02\x03", {vtWord, rxHex}, "0201"},
        {"\xFF\xFF\xFF\xFF", {vtDWord, rxDecimal}, "4294967295"},
        {"\x08\0\0\0"sv, {vtDWord, rxOctal}, "00000000010"},
        {"\0\0\xC0\xBF"sv, {vtFloat}, "-1.500000"},
        {"\0\0\0\0\0\0\xD0\x3F"sv, {vtDouble}, "0.250000"},
        {"\x01\x02\x03", {vtDWord}, ""},
        {"ёж\0ик"sv, {vtAnsiString}, "ёж"},
        {"no end", {vtAnsiString}, "no end"},
        {"?\0\x16\x04\x22\x6Fz\0"sv, {vtUnicodeString}, "?Ж"},
        {"A\0B"sv, {vtUnicodeString}, "A"},
    };
    for (const auto& [bytes, format, text] : cases)
        CHECK(FormatValue({reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()}, format) == text);
}

TEST_CASE("memory value: text as bytes")
{
    const AnsiString longest(kMaxValueLength, 'a');
    const AnsiString tooLong = longest + 'a';
    const struct
    {
        std::string_view Text;
        TValueFormat Format;
        std::optional<std::string_view> Bytes;
    } cases[] = {
        {"1 FFFF 12345", {vtWord, rxHex}, "\x01\0\xFF\xFF\x45\x23"sv},
        {" \t101\r\n11 ", {vtByte, rxBinary}, "\x05\x03"},
        {"4294967295", {vtDWord, rxDecimal}, "\xFF\xFF\xFF\xFF"},
        {"-1.5", {vtFloat}, "\0\0\xC0\xBF"sv},
        {"25e-2", {vtDouble}, "\0\0\0\0\0\0\xD0\x3F"sv},
        {"AЖ", {vtUnicodeString}, "A\0\x16\x04"sv},
        {longest, {vtAnsiString}, longest},
        {"  ", {vtByte}, ""},
        // Refused.
        {"102", {vtByte, rxBinary}},
        {"1 8", {vtWord, rxOctal}},
        {"123456789", {vtDWord, rxHex}},
        {"1 abc", {vtFloat}},
        {"1,5", {vtDouble}},
        {"1e39", {vtFloat}},
        {tooLong, {vtAnsiString}},
    };
    for (const auto& test : cases) {
        INFO(AnsiString{test.Text});
        const auto parsed = ParseValue(test.Text, test.Format);
        CHECK((parsed ? std::optional{AnsiString{parsed->begin(), parsed->end()}} : std::nullopt) == test.Bytes);
    }
}
