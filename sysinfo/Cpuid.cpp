#include "sysinfo/Cpuid.h"

#include <cpuid.h>

#include <algorithm>
#include <array>
#include <bit>

namespace {

TCpuidRegisters ExecuteOnProcessor(std::uint32_t leaf)
{
    TCpuidRegisters registers{};
    if (CPUID_IsAvailable())
        __cpuid_count(leaf, 0, registers.Eax, registers.Ebx, registers.Ecx, registers.Edx);
    return registers;
}

// Asked for a leaf that it lacks, a processor answers with the contents of another one.
TCpuidRegisters ExecuteOptionalLeaf(std::uint32_t leaf)
{
    return leaf <= ExecuteCpuid(kVendorLeaf).Eax ? ExecuteCpuid(leaf) : TCpuidRegisters{};
}

template <typename Registers>
void AppendCharacters(AnsiString& text, const Registers& registers)
{
    const auto characters = std::bit_cast<std::array<char, sizeof(Registers)>>(registers);
    text.append(characters.data(), characters.size());
}

template <typename Record>
void Store(Record* record, std::uint32_t value)
{
    if (record)
        *record = std::bit_cast<Record>(value);
}

template <typename Tlb, typename Cache>
void ReadCacheLeaf(std::uint32_t leaf, Tlb* largePages, Tlb* smallPages, Cache* dataCache, Cache* instructionCache)
{
    const TCpuidRegisters registers = ExecuteCpuid(leaf);
    Store(largePages, registers.Eax);
    Store(smallPages, registers.Ebx);
    Store(dataCache, registers.Ecx);
    Store(instructionCache, registers.Edx);
}

enum class TLowByte { RepeatCount, Descriptor };

void AppendDescriptors(std::vector<std::uint8_t>& descriptors, std::uint32_t value, TLowByte lowByte)
{
    constexpr std::uint32_t kHoldsNoDescriptors = 1U << 31;
    if (value & kHoldsNoDescriptors)
        return;

    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof value>>(value);
    descriptors.insert(descriptors.end(), bytes.begin() + 1, bytes.end());
    if (lowByte == TLowByte::Descriptor)
        descriptors.push_back(bytes.front());
}

} // namespace

TCpuidRegisters (*ExecuteCpuid)(std::uint32_t) = ExecuteOnProcessor;

bool CPUID_IsAvailable()
{
    // The compiler's routine gives 0 unless it can toggle the identification bit of EFLAGS.
    return __get_cpuid_max(kVendorLeaf, nullptr) != 0;
}

std::uint32_t CPUID_GetMaxFuncNumberEx()
{
    return ExecuteCpuid(kExtendedRangeLeaf).Eax;
}

void CPUID_GetVendorID(AnsiString& text)
{
    const TCpuidRegisters registers = ExecuteCpuid(kVendorLeaf);
    text.clear();
    AppendCharacters(text, std::array{registers.Ebx, registers.Edx, registers.Ecx});
    text.resize(std::min(text.size(), text.find('\0')));
}

void CPUID_GetBrandString(AnsiString& text)
{
    text.clear();
    for (std::uint32_t leaf = kFirstBrandLeaf; leaf <= kLastBrandLeaf; ++leaf)
        AppendCharacters(text, ExecuteCpuid(leaf));
    text.resize(std::min(text.size(), text.find('\0')));
}

void CPUID_GetProcessorSignature(PROCESSOR_SIGNATURE& record)
{
    Store(&record, ExecuteCpuid(kSignatureLeaf).Eax);
}

void CPUID_GetProcessorMiscInfo(PROCESSOR_MISC_INFO& record)
{
    Store(&record, ExecuteCpuid(kSignatureLeaf).Ebx);
}

std::uint32_t CPUID_GetProcessorFeatures(std::uint32_t* features)
{
    const std::uint32_t word = ExecuteCpuid(kSignatureLeaf).Edx;
    Store(features, word);
    return word;
}

std::uint32_t CPUID_GetProcessorFeaturesEx()
{
    return ExecuteCpuid(kSignatureLeaf).Ecx;
}

void CPUID_GetSerialNumber(PROCESSOR_SN& record)
{
    const TCpuidRegisters serial = ExecuteOptionalLeaf(kSerialNumberLeaf);
    record = std::bit_cast<PROCESSOR_SN>(std::array{serial.Ecx, serial.Edx, ExecuteCpuid(kSignatureLeaf).Eax});
}

void CPUID_GetIntelCacheInfo(std::vector<std::uint8_t>& descriptors)
{
    descriptors.clear();
    TCpuidRegisters registers = ExecuteOptionalLeaf(kCacheDescriptorLeaf);
    const int executions = static_cast<std::uint8_t>(registers.Eax);
    for (int done = 0; done < executions; ++done) {
        if (done > 0)
            registers = ExecuteCpuid(kCacheDescriptorLeaf);
        AppendDescriptors(descriptors, registers.Eax, TLowByte::RepeatCount);
        for (const std::uint32_t value : {registers.Ebx, registers.Ecx, registers.Edx})
            AppendDescriptors(descriptors, value, TLowByte::Descriptor);
    }
}

void CPUID_GetAMDL1CacheInfo(AMD_CACHE_TLB* largePages, AMD_CACHE_TLB* smallPages, AMD_CACHE_INFO* dataCache,
                             AMD_CACHE_INFO* instructionCache)
{
    ReadCacheLeaf(kL1CacheLeaf, largePages, smallPages, dataCache, instructionCache);
}

void CPUID_GetAMDL2CacheInfo(AMD_L2_CACHE_TLB* largePages, AMD_L2_CACHE_TLB* smallPages, AMD_L2_CACHE_INFO* dataCache,
                             AMD_L2_CACHE_INFO* instructionCache)
{
    ReadCacheLeaf(kL2CacheLeaf, largePages, smallPages, dataCache, instructionCache);
}

void CPUID_GetAMDAPMFeatures(AMD_APM_FEATURES& record)
{
    Store(&record, ExecuteCpuid(kPowerFeaturesLeaf).Edx);
}

void CPUID_GetAMDAddressRangeInfo(AMD_ADDRESS_RANGE_INFO& record)
{
    Store(&record, ExecuteCpuid(kAddressRangeLeaf).Eax);
}
