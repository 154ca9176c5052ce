#include "sysinfo/NumberText.h"

#include <doctest/doctest.h>

#include <optional>

TEST_CASE("sizes are grouped by thousands, and sort by value")
{
    CHECK(FormatSize2(0) == "0");
    CHECK(FormatSize2(999) == "999");
    CHECK(FormatSize2(1'000'005) == "1,000,005");
    CHECK(FormatSize2(~0ULL) == "18,446,744,073,709,551,615");
    CHECK(FormatSize(1024) == "1024");
    CHECK(FormatSize(1025) == "1 K");
    CHECK(FormatSize(0xFFFFFFFF) == "4,194,303 K");

    char small[4];
    FormatSize2(small, 12'345);
    CHECK(AnsiString{small} == "12,");

    CHECK(MyCompareStr("999", "1,000", true) < 0);
    CHECK(MyCompareStr("999", "1,000", false) > 0);
    CHECK(MyCompareStr("2,000", "1,999", true) > 0);
}

TEST_CASE("binary and octal texts have every digit of their type")
{
    const auto text = [](auto write, auto value) {
        char buffer[kNumberTextSize];
        write(value, std::span{buffer});
        return AnsiString{buffer};
    };
    CHECK(text(ByteToBinStr, BYTE{0x41}) == "01000001");
    CHECK(text(WordToBinStr, WORD{0x8002}) == "1000000000000010");
    CHECK(text(DWordToBinStr, 0x40000001UL) == "01000000000000000000000000000001");
    CHECK(text(ByteToOctStr, BYTE{255}) == "377");
    CHECK(text(WordToOctStr, WORD{8}) == "000010");
    CHECK(text(DWordToOctStr, 0xFFFFFFFFUL) == "37777777777");
}

TEST_CASE("a parser takes only its own digits, and no more than a DWORD needs")
{
    const struct
    {
        BOOL (*Parse)(std::string_view, DWORD*);
        std::string_view Text;
        std::optional<DWORD> Value;
    } cases[] = {
        {BinStrToDWord, "10000000000000000000000000000001", 0x80000001},
        {BinStrToDWord, "000000000000000000000000000000001", {}},
        {BinStrToDWord, "12", {}},
        {OctStrToDWord, "77777777777", 0xFFFFFFFF},
        {OctStrToDWord, "000000000001", {}},
        {OctStrToDWord, "8", {}},
        {DecStrToDWord, "4294967295", 0xFFFFFFFF},
        {DecStrToDWord, "4294967296", {}},
        {DecStrToDWord, "", 0},
        {DecStrToDWord, "-1", {}},
        {DecStrToDWord, " 1", {}},
        {HexStrToDWord, "fF", 255},
        {HexStrToDWord, "0x1", {}},
        {HexStrToDWord, "000000001", {}},
    };
    for (const auto& test : cases) {
        CAPTURE(AnsiString{test.Text});
        constexpr DWORD kFormer = 77;
        DWORD value = kFormer;
        CHECK((test.Parse(test.Text, &value) != FALSE) == test.Value.has_value());
        CHECK(value == test.Value.value_or(test.Parse == DecStrToDWord ? kFormer : 0));
    }
}
