// The processor's name: its brand string, or else what its brand id or its signature stands for.
#include "sysinfo/Cpuid.h"
#include "sysinfo/Processor.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <span>
#include <string_view>

namespace {

struct CPUTYPE
{
    std::uint32_t Signature;
    std::uint32_t Mask;
    const char* CPUName;
};

constexpr std::uint32_t kFamilyAndModel = 0xFF0;

// Several products share a signature; the first row stands for them all.
constexpr CPUTYPE Intel_CPUs[] = {
    {0x510, kFamilyAndModel, "Pentium 60(66)"},
    {0x520, kFamilyAndModel, "Pentium 75/90/100/120/133/150/166/200"},
    {0x540, kFamilyAndModel, "Pentium MMX 166/200)"},
    {0x610, kFamilyAndModel, "Pentium Pro"},
    {0x630, kFamilyAndModel, "Pentium II Model 3"},
    {0x650, kFamilyAndModel, "Pentium II Model 5"},
    {0x650, kFamilyAndModel, "Pentium II Xeon Model 5"},
    {0x650, kFamilyAndModel, "Intel Celeron Model 5"},
    {0x660, kFamilyAndModel, "Intel Celeron Model 6"},
    {0x670, kFamilyAndModel, "Pentium III Model 7"},
    {0x670, kFamilyAndModel, "Pentium III Xeon Model 7"},
    {0x680, kFamilyAndModel, "Pentium III Model 8"},
    {0x680, kFamilyAndModel, "Pentium III Xeon Model 8"},
    {0x680, kFamilyAndModel, "Intel Celeron Model 8"},
    {0x690, kFamilyAndModel, "Intel Pentium M"},
    {0x6A0, kFamilyAndModel, "Pentium III Xeon Model A"},
    {0x6B0, kFamilyAndModel, "Pentium III Model B"},
    {0xF00, kFamilyAndModel, "Pentium 4"},
    {0xF00, kFamilyAndModel, "Intel Xeon 0.18 mkm"},
    {0xF10, kFamilyAndModel, "Pentium 4"},
    {0xF10, kFamilyAndModel, "Intel Xeon 0.18 mkm"},
    {0xF10, kFamilyAndModel, "Intel Xeon MP 0.18 mkm"},
    {0xF10, kFamilyAndModel, "Intel Celeron 0.18 mkm"},
    {0xF20, kFamilyAndModel, "Pentium 4 0.13 mkm"},
    {0xF20, kFamilyAndModel, "Mobile Pentium 4 0.13 mkm"},
    {0xF20, kFamilyAndModel, "Intel Xeon 0.13 mkm"},
    {0xF20, kFamilyAndModel, "Intel Xeon MP 0.13 mkm"},
    {0xF20, kFamilyAndModel, "Intel Celeron 0.13 mkm"},
    {0xF20, kFamilyAndModel, "Mobile Intel Celeron 0.13 mkm"},
};

constexpr CPUTYPE AMD_CPUs[] = {
    {0x400, kFamilyAndModel, "Am486 or Am5x86"},
    {0x500, kFamilyAndModel, "AMD K5 Model 0"},
    {0x510, kFamilyAndModel, "AMD K5 Model 1"},
    {0x520, kFamilyAndModel, "AMD K5 Model 2"},
    {0x530, kFamilyAndModel, "AMD K5 Model 3"},
    {0x560, kFamilyAndModel, "AMD K6 Model 6"},
    {0x570, kFamilyAndModel, "AMD K6 Model 7"},
    {0x580, kFamilyAndModel, "AMD K6-2 Model 8"},
    {0x590, kFamilyAndModel, "AMD K6-III Model 9"},
    {0x610, kFamilyAndModel, "AMD Athlon Model 1"},
    {0x620, kFamilyAndModel, "AMD Athlon Model 2"},
    {0x630, kFamilyAndModel, "AMD Duron Model 3"},
    {0x640, kFamilyAndModel, "AMD Athlon Model 4"},
    {0x660, kFamilyAndModel, "AMD Athlon MP Model 6"},
    {0x660, kFamilyAndModel, "AMD Athlon XP Model 6"},
    {0x660, kFamilyAndModel, "Mobile AMD Athlon 4 Model 6"},
    {0x660, kFamilyAndModel, "AMD Duron Model 6"},
    {0x660, kFamilyAndModel, "Mobile AMD Duron Model 6"},
    {0x670, kFamilyAndModel, "AMD Duron Model 7"},
    {0x670, kFamilyAndModel, "Mobile AMD Duron Model 7"},
    {0x680, kFamilyAndModel, "AMD Athlon XP Model 8"},
    {0x680, kFamilyAndModel, "Mobile AMD Athlon XP Model 8"},
    {0x6A0, kFamilyAndModel, "Mobile AMD Athlon XP-M Model 8"},
    {0x6A0, kFamilyAndModel, "Mobile AMD Athlon XP-M (LV) Model 8"},
    {0x6A0, kFamilyAndModel, "AMD Athlon XP Model 10"},
    {0x6A0, kFamilyAndModel, "AMD Athlon MP Model 10"},
    {0x6A0, kFamilyAndModel, "Mobile AMD Athlon XP-M Model 10"},
    {0xF50, kFamilyAndModel, "AMD Opteron Model 5"},
};

struct TIntelBrand
{
    std::uint8_t Id;
    const char* Name;
    std::uint32_t FirstSignature = 0;
    std::uint32_t LastSignature = UINT32_MAX;
};

// Some ids mean another product for certain signatures; such a row comes before the general one.
constexpr TIntelBrand kIntelBrands[] = {
    {0x01, "Intel Celeron"},
    {0x02, "Intel Pentium III"},
    {0x03, "Intel Celeron", 0x6B1, 0x6B1},
    {0x03, "Intel Pentium III Xeon"},
    {0x04, "Intel Pentium III"},
    {0x06, "Mobile Intel Pentium III Processor-M"},
    {0x07, "Mobile Intel Celeron"},
    {0x08, "Intel Genuine", 0xF13},
    {0x08, "Intel Pentium 4"},
    {0x09, "Intel Pentium 4"},
    {0x0A, "Intel Celeron"},
    {0x0B, "Intel Xeon", 0xF13},
    {0x0B, "Intel Xeon MP"},
    {0x0C, "Intel Xeon MP"},
    {0x0E, "Mobile Intel Pentium 4 Processor-M", 0xF13},
    {0x0E, "Intel Xeon"},
    {0x0F, "Mobile Intel Celeron"},
};

constexpr const char* kIntelProcessorTypes[] = {"Original OEM processor", "OverDrive processor", "Dual processor"};

bool IsVendor(std::string_view expected)
{
    AnsiString vendor;
    CPUID_GetVendorID(vendor);
    return vendor == expected;
}

std::span<const CPUTYPE> VendorSignatures()
{
    if (IsIntel())
        return Intel_CPUs;
    if (IsAMD())
        return AMD_CPUs;
    return {};
}

const char* IntelBrandName(std::uint8_t id, std::uint32_t signature)
{
    const auto* brand = std::ranges::find_if(kIntelBrands, [&](const TIntelBrand& row) {
        return row.Id == id && row.FirstSignature <= signature && signature <= row.LastSignature;
    });
    return brand != std::end(kIntelBrands) ? brand->Name : "";
}

} // namespace

bool IsIntel()
{
    return IsVendor("GenuineIntel");
}

bool IsAMD()
{
    return IsVendor("AuthenticAMD");
}

void GetProcessorTypeBySignature(std::uint32_t signature, AnsiString& text)
{
    const std::span<const CPUTYPE> table = VendorSignatures();
    const auto type =
        std::ranges::find_if(table, [&](const CPUTYPE& row) { return (signature & row.Mask) == row.Signature; });
    text = type != table.end() ? type->CPUName : "";
}

void GetProcessorType(AnsiString& text)
{
    if (CPUID_GetMaxFuncNumberEx() >= kLastBrandLeaf) {
        CPUID_GetBrandString(text);
        text = AnsiString{Trim(text)};
        return;
    }

    PROCESSOR_SIGNATURE fields{};
    CPUID_GetProcessorSignature(fields);
    const auto signature = std::bit_cast<std::uint32_t>(fields);
    GetProcessorTypeBySignature(signature, text);
    if (!IsIntel())
        return;

    PROCESSOR_MISC_INFO misc{};
    CPUID_GetProcessorMiscInfo(misc);
    if (misc.BrandID != 0)
        text = IntelBrandName(misc.BrandID, signature);
    else if (fields.ProcessorType < std::size(kIntelProcessorTypes))
        text += Format(" (%s)", kIntelProcessorTypes[fields.ProcessorType]);
}
