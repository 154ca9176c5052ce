#include "sysinfo/Processor.h"

#include "sysinfo/Cpuid.h"
#include "toolkit/core/Guards.h"

#include <doctest/doctest.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

using TLines = std::vector<AnsiString>;

constexpr const char* kIntel = "GenuineIntel";
constexpr const char* kAmd = "AuthenticAMD";
constexpr const char* kOther = "SomebodyElse";
constexpr std::uint32_t kAllBits = 0xFFFFFFFF;

// Stands in for the processor while it lives. A leaf that it was not told about holds zeros.
struct TScriptedProcessor
{
    TScriptedProcessor(const char* vendor, TCpuidRegisters signature, std::uint32_t lastExtendedLeaf = 0)
    {
        std::uint32_t words[3];
        std::memcpy(words, vendor, sizeof words);
        Leaves = {{kVendorLeaf, {kSerialNumberLeaf, words[0], words[2], words[1]}},
                  {kSignatureLeaf, signature},
                  {kExtendedRangeLeaf, {lastExtendedLeaf}}};
    }

    static inline std::map<std::uint32_t, TCpuidRegisters> Leaves;
    ValueGuard<decltype(ExecuteCpuid)> Seam{ExecuteCpuid, [](std::uint32_t leaf) { return Leaves[leaf]; }};
};

TLines Collect(void (*enumerate)(PCPUIDFNENUM, void*))
{
    TLines lines;
    enumerate(
        [](const char* text, void* list) {
            static_cast<TLines*>(list)->emplace_back(text);
            return 1;
        },
        &lines);
    return lines;
}

AnsiString Name()
{
    AnsiString name = "stale";
    GetProcessorType(name);
    return name;
}

} // namespace

TEST_CASE("processor: the real one has a vendor and a floating-point unit")
{
    AnsiString vendor;
    CPUID_GetVendorID(vendor);
    CHECK(vendor.size() == 12);
    CHECK((CPUID_GetProcessorFeatures() & 1) == 1);
}

TEST_CASE("processor: without a brand string the name follows the vendor's rules")
{
    const struct
    {
        const char* Vendor;
        std::uint32_t Signature;
        std::uint32_t Brand;
        AnsiString Name;
    } cases[] = {
        {kIntel, 0x633, 0, "Pentium II Model 3 (Original OEM processor)"},
        {kIntel, 0x1652, 0, "Pentium II Model 5 (OverDrive processor)"},
        {kIntel, 0x3633, 0, "Pentium II Model 3"},
        {kIntel, 0x6B1, 0x03, "Intel Celeron"},
        {kIntel, 0x6B4, 0x03, "Intel Pentium III Xeon"},
        {kIntel, 0xF12, 0x08, "Intel Pentium 4"},
        {kIntel, 0xF13, 0x08, "Intel Genuine"},
        {kIntel, 0xF12, 0x0B, "Intel Xeon MP"},
        {kIntel, 0xF13, 0x0B, "Intel Xeon"},
        {kIntel, 0xF12, 0x0E, "Intel Xeon"},
        {kIntel, 0xF24, 0x0E, "Mobile Intel Pentium 4 Processor-M"},
        {kIntel, 0x633, 0x05, ""},
        {kAmd, 0x662, 0x01, "AMD Athlon MP Model 6"},
        {kAmd, 0x6F0, 0, ""},
        {kOther, 0x633, 0x01, ""},
    };
    for (const auto& row : cases) {
        CAPTURE(row.Signature);
        const TScriptedProcessor processor{row.Vendor, {row.Signature, row.Brand}, kLastBrandLeaf - 1};
        CHECK(Name() == row.Name);
    }
}

TEST_CASE("processor: another vendor's has only its brand string")
{
    TScriptedProcessor processor{kOther, {0x633, 0, kAllBits, kAllBits}, kAddressRangeLeaf};
    const char brand[49] = "      A name that runs through all three leaves ";
    for (std::uint32_t part = 0; part < 3; ++part)
        std::memcpy(&processor.Leaves[kFirstBrandLeaf + part], brand + 16 * part, 16);
    processor.Leaves[kPowerFeaturesLeaf].Edx = kAllBits;

    CHECK(Name() == "A name that runs through all three leaves");
    CHECK(Collect(EnumProcessorFeaturesAll).empty());
    CHECK(Collect(EnumProcessorCacheInfo).empty());
    CHECK(Collect(EnumAMDPowerFeatures).empty());
}

TEST_CASE("processor: only the features that it has are named")
{
    SUBCASE("Intel's extended ones have a word of their own")
    {
        TScriptedProcessor processor{kIntel, {0xF29, 0, 0, kAllBits}};
        CHECK(Collect(EnumProcessorFeaturesAll).size() == 29);
        processor.Leaves[kSignatureLeaf] = {0xF29, 0, 1U << 7, 1U << 31 | 1U << 20 | 1U << 11};
        CHECK(Collect(EnumProcessorFeaturesAll) ==
              TLines{"Fast System Call", "Signal Break on FERR", "Enhanced SpeedStep Technology"});
    }
    SUBCASE("AMD's extended leaf counts only where it exists")
    {
        TScriptedProcessor processor{kAmd, {0x58C, 0, 0, 1U << 8}, kExtendedFeaturesLeaf};
        processor.Leaves[kExtendedFeaturesLeaf].Edx = 1U << 31;
        CHECK(Collect(EnumProcessorFeaturesAll) ==
              TLines{"CMPXCHG8 Instruction Supported", "CPUID Instruction Supported",
                     "3DNow! Instruction Set Supported", "AMD-K6 processor-style MTRRs"});
        processor.Leaves[kExtendedRangeLeaf] = {};
        processor.Leaves[kSignatureLeaf] = {0x580};
        CHECK(Collect(EnumProcessorFeaturesAll) == TLines{"CPUID Instruction Supported"});
    }
    SUBCASE("a refusal ends only its own pass")
    {
        const TScriptedProcessor processor{kIntel, {0xF29, 0, kAllBits, kAllBits}};
        int calls = 0;
        EnumProcessorFeaturesAll([](const char*, void* count) { return ++*static_cast<int*>(count) * 0; }, &calls);
        CHECK(calls == 2);
    }
}

TEST_CASE("processor: Intel's cache descriptors and serial number")
{
    TScriptedProcessor processor{kIntel, {0x0673}};
    processor.Leaves[kCacheDescriptorLeaf] = {0x00700001, 0x80000041, 0, 0x00FE7271};
    CHECK(Collect(EnumProcessorCacheInfo) == TLines{"Trace cache: 12K-uops, 8 -way set associative",
                                                    "Trace cache: 32K-uops, 8 -way set associative",
                                                    "Trace cache: 16K-uops, 8 -way set associative"});

    const auto serialNumber = [] {
        PROCESSOR_SN sn{};
        CPUID_GetSerialNumber(sn);
        return Format("%X-%X-%X-%X-%X-%X", sn.Part6, sn.Part5, sn.Part4, sn.Part3, sn.Part2, sn.Part1);
    };
    processor.Leaves[kSerialNumberLeaf] = {0, 0, 0x00020001, 0x00040003};
    CHECK(serialNumber() == "0-673-4-3-2-1");
    processor.Leaves[kVendorLeaf].Eax = kCacheDescriptorLeaf;
    CHECK(serialNumber() == "0-673-0-0-0-0");
}

TEST_CASE("processor: AMD's caches and power features, as far as its leaves reach")
{
    TScriptedProcessor processor{kAmd, {0x662}, kPowerFeaturesLeaf};
    processor.Leaves[kL1CacheLeaf] = {0x0408FF09, 0xFF20FF10, 0x40020140, 0x20020140};
    processor.Leaves[kL2CacheLeaf] = {0, 0x41004200, 0x01008140, 0};
    processor.Leaves[kPowerFeaturesLeaf].Edx = 0b1100010;

    const TLines lines = Collect(EnumProcessorCacheInfo);
    REQUIRE(lines.size() == 50);
    const std::map<std::size_t, AnsiString> expected = {
        {3, "            Entries: 8"},    {4, "            Associativity: 4"}, {6, "            Entries: 9"},
        {19, "        Size: 64 Kbytes"},  {24, "        Size: 32 Kbytes"},     {25, "L2 Cache Info:"},
        {35, "            Entries: 256"}, {38, "            Entries: 512"},    {43, "        Associativity: 16"},
        {44, "        Size: 256 Kbytes"},
    };
    for (const auto& [index, line] : expected)
        CHECK(lines[index] == line);
    CHECK(Collect(EnumAMDPowerFeatures) == TLines{"Frequency ID Control", "Software Thermal Control"});

    processor.Leaves[kExtendedRangeLeaf].Eax = kL1CacheLeaf;
    CHECK(Collect(EnumProcessorCacheInfo).size() == 25);
    CHECK(Collect(EnumAMDPowerFeatures).empty());
}
