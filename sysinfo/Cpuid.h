// The leaves of the CPUID instruction as typed records. Everything that the program knows about the
// processor passes through ExecuteCpuid, so swapping that one pointer gives it another processor.
#pragma once

#include "toolkit/core/Strings.h"

#include <cstdint>
#include <vector>

struct TCpuidRegisters
{
    std::uint32_t Eax;
    std::uint32_t Ebx;
    std::uint32_t Ecx;
    std::uint32_t Edx;
};

// Gives zeros on a processor that lacks the instruction.
extern TCpuidRegisters (*ExecuteCpuid)(std::uint32_t leaf);

constexpr std::uint32_t kVendorLeaf = 0;
constexpr std::uint32_t kSignatureLeaf = 1;
constexpr std::uint32_t kCacheDescriptorLeaf = 2;
constexpr std::uint32_t kSerialNumberLeaf = 3;
constexpr std::uint32_t kExtendedRangeLeaf = 0x80000000;
constexpr std::uint32_t kExtendedFeaturesLeaf = 0x80000001;
constexpr std::uint32_t kFirstBrandLeaf = 0x80000002;
constexpr std::uint32_t kLastBrandLeaf = 0x80000004;
constexpr std::uint32_t kL1CacheLeaf = 0x80000005;
constexpr std::uint32_t kL2CacheLeaf = 0x80000006;
constexpr std::uint32_t kPowerFeaturesLeaf = 0x80000007;
constexpr std::uint32_t kAddressRangeLeaf = 0x80000008;

struct PROCESSOR_SIGNATURE
{
    std::uint32_t SteppingID : 4;
    std::uint32_t ModelNumber : 4;
    std::uint32_t FamilyCode : 4;
    std::uint32_t ProcessorType : 2;
    std::uint32_t Reserved1 : 2;
    std::uint32_t ExtendedModel : 4;
    std::uint32_t ExtendedFamily : 8;
    std::uint32_t Reserved2 : 4;
};

struct PROCESSOR_MISC_INFO
{
    std::uint8_t BrandID;
    std::uint8_t CacheLineSize;
    std::uint8_t Reserved;
    std::uint8_t APIC_ID;
};

// Part1 is the least significant group.
struct PROCESSOR_SN
{
    std::uint16_t Part1;
    std::uint16_t Part2;
    std::uint16_t Part3;
    std::uint16_t Part4;
    std::uint16_t Part5;
    std::uint16_t Part6;
};

struct AMD_CACHE_TLB
{
    struct TBuffer
    {
        std::uint8_t Entries;
        std::uint8_t Associativity;
    };

    TBuffer InstructionTLB;
    TBuffer DataTLB;
};

struct AMD_CACHE_INFO
{
    std::uint8_t LineSize;
    std::uint8_t LinesPerTag;
    std::uint8_t Associativity;
    std::uint8_t Size; // kilobytes
};

// The second level has wider counts than the first, and a four-bit code for its associativity.
struct AMD_L2_CACHE_TLB
{
    struct TBuffer
    {
        std::uint16_t Entries : 12;
        std::uint16_t Associativity : 4;
    };

    TBuffer InstructionTLB;
    TBuffer DataTLB;
};

struct AMD_L2_CACHE_INFO
{
    std::uint32_t LineSize : 8;
    std::uint32_t LinesPerTag : 4;
    std::uint32_t Associativity : 4;
    std::uint32_t Size : 16; // kilobytes
};

struct AMD_APM_FEATURES
{
    std::uint32_t TS : 1;
    std::uint32_t FID : 1;
    std::uint32_t VID : 1;
    std::uint32_t TTP : 1;
    std::uint32_t TM : 1;
    std::uint32_t STC : 1;
    std::uint32_t Reserved : 26;
};

struct AMD_ADDRESS_RANGE_INFO
{
    std::uint8_t MaxPhysAddrWidth;
    std::uint8_t MaxVirtAddrWidth;
    std::uint16_t Reserved;
};

bool CPUID_IsAvailable();
std::uint32_t CPUID_GetMaxFuncNumberEx();
void CPUID_GetVendorID(AnsiString& text);
void CPUID_GetBrandString(AnsiString& text);
void CPUID_GetProcessorSignature(PROCESSOR_SIGNATURE& record);
void CPUID_GetProcessorMiscInfo(PROCESSOR_MISC_INFO& record);
std::uint32_t CPUID_GetProcessorFeatures(std::uint32_t* features = nullptr);
std::uint32_t CPUID_GetProcessorFeaturesEx();
void CPUID_GetSerialNumber(PROCESSOR_SN& record);
void CPUID_GetIntelCacheInfo(std::vector<std::uint8_t>& descriptors);

// Null outputs are skipped.
void CPUID_GetAMDL1CacheInfo(AMD_CACHE_TLB* largePages, AMD_CACHE_TLB* smallPages, AMD_CACHE_INFO* dataCache,
                             AMD_CACHE_INFO* instructionCache);
void CPUID_GetAMDL2CacheInfo(AMD_L2_CACHE_TLB* largePages, AMD_L2_CACHE_TLB* smallPages, AMD_L2_CACHE_INFO* dataCache,
                             AMD_L2_CACHE_INFO* instructionCache);
void CPUID_GetAMDAPMFeatures(AMD_APM_FEATURES& record);
void CPUID_GetAMDAddressRangeInfo(AMD_ADDRESS_RANGE_INFO& record);
