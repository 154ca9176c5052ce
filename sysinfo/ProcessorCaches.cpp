// The processor's caches: Intel's name themselves by one-byte descriptors, AMD's give their figures.
#include "sysinfo/Cpuid.h"
#include "sysinfo/Processor.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using TLines = std::vector<AnsiString>;

struct INTEL_TLB_DESCRIPTOR
{
    std::uint8_t Val;
    const char* Description;
};

constexpr INTEL_TLB_DESCRIPTOR Intel_TLB[] = {
    {0x01, "Instruction TLB: 4K-byte Pages, 4 -way set associative, 32 entries"},
    {0x02, "Instruction TLB: 4M-byte Pages, fully associative, 2 entries"},
    {0x03, "Data TLB: 4K-byte Pages, 4 -way set associative, 6 4 entries"},
    {0x04, "Data TLB: 4M-byte Pages, 4 -way set associative, 8 entries"},
    {0x06, "1st-level instruction cache: 8K-bytes, 4 -way set associative, 32 byte line size"},
    {0x08, "1st-level instruction cache: 16K-bytes, 4 -way set associative, 32 byte line size"},
    {0x0A, "1st-level data cache: 8K-bytes, 2 -way set associative, 32 byte line size"},
    {0x0C, "1st-level data cache: 16K-bytes, 4 -way set associative, 32 byte line size"},
    {0x22, "3rd-level cache: 512K-bytes, 4 -way set associative, sectored cache, 64-byte line size"},
    {0x23, "3rd-level cache: 1M-bytes, 8 -way set associative, sectored cache, 64-byte line size"},
    {0x25, "3rd-level cache: 2MB, 8 -way set associative, sectored cache, 64-byte line size"},
    {0x29, "3rd-level cache: 4MB, 8 -way set associative, sectored cache, 64-byte line size"},
    {0x2C, "1st-level data cache: 32K-bytes, 8-way set associative, 64-byte line size"},
    {0x30, "1st-level instruction cache: 32K-bytes, 8 -way set associative, 64-byte line size"},
    {0x39, "2nd-level cache: 128K-bytes, 4 -way set associative, sectored cache, 64-byte line size"},
    {0x3B, "2nd-level cache: 128KB, 2 -way set associative, sectored cache, 64-byte line size"},
    {0x3C, "2nd-level cache: 256K-bytes, 4 -way set associative, sectored cache, 64-byte line size"},
    {0x40, "No 2nd-level cache or, if processor contains a valid 2nd-level cache, no3rd -level cache"},
    {0x41, "2nd-level cache: 128K-bytes, 4 -way set associative, 32 byte line size"},
    {0x42, "2nd-level cache: 256K-bytes, 4 -way set associative, 32 byte line size"},
    {0x43, "2nd-level cache: 512K-bytes, 4 -way set associative, 32 byte line size"},
    {0x44, "2nd-level cache: 1M-bytes, 4 -way set associative, 32 byte line size"},
    {0x45, "2nd-level cache: 2M-bytes, 4 -way set associative, 32 byte line size"},
    {0x50, "Instruction TLB: 4K, 2M or 4M pages, fully associative, 64 entries"},
    {0x51, "Instruction TLB: 4K, 2M or 4M pages, fully associative, 128 entries"},
    {0x52, "Instruction TLB: 4K, 2M or 4M pages, fully associative, 256 entries"},
    {0x5B, "Data TLB: 4K or 4M pages, fully associative, 64 entries"},
    {0x5C, "Data TLB: 4K or 4M pages, fully associative, 128 entries"},
    {0x5D, "Data TLB: 4K or 4M pages, fully associative, 256 entries"},
    {0x66, "1st-level data cache: 8K-bytes, 4 -way set associative, sectored cache, 64-byte line size"},
    {0x67, "1st-level data cache: 16K-bytes, 4 -way set associative, sectored cache, 64-byte line size"},
    {0x68, "1st-level data cache: 32K-bytes, 4 way set associative, sectored cache, 64-byte line size"},
    {0x70, "Trace cache: 12K-uops, 8 -way set associative"},
    {0x71, "Trace cache: 16K-uops, 8 -way set associative"},
    {0x72, "Trace cache: 32K-uops, 8 -way set associative"},
    {0x79, "2nd-level cache: 128K-bytes, 8 -way set associative, sectored cache, 64-byte line size"},
    {0x7A, "2nd-level cache: 256K-bytes, 8 -way set associative, sectored cache, 64-byte line size"},
    {0x7B, "2nd-level cache: 512K-bytes, 8 -way set associative, sectored cache, 64-byte line size"},
    {0x7C, "2nd-level cache: 1M-bytes, 8 -way set associative, sectored cache, 64-byte line size"},
    {0x82, "2nd-level cache: 256K-bytes, 8 -way set associative, 32 byte line size"},
    {0x83, "2nd-level cache: 512K-bytes, 8 -way set associative, 32 byte line size"},
    {0x84, "2nd-level cache: 1M-bytes, 8 -way set associative, 32 byte line size"},
    {0x85, "2nd-level cache: 2M-bytes, 8 -way set associative, 32 byte line size"},
    {0x86, "2nd-level cache: 512K-bytes, 4 -way set associative, 64 byte line size"},
    {0x87, "2nd-level cache: 1M-bytes, 8 -way set associative, 64 byte line size"},
    {0xB0, "Instruction TLB: 4 K-byte Pages , 4 -way set ass ociative , 128 entries"},
    {0xB3, "Data TLB: 4K-byte Pages, 4 -way set associative, 128 entries"},
};

void DescribeIntelCaches(TLines& lines)
{
    std::vector<std::uint8_t> descriptors;
    CPUID_GetIntelCacheInfo(descriptors);
    for (const std::uint8_t descriptor : descriptors) {
        const auto* row = std::ranges::find(Intel_TLB, descriptor, &INTEL_TLB_DESCRIPTOR::Val);
        if (row != std::end(Intel_TLB))
            lines.emplace_back(row->Description);
    }
}

// The number of ways for each code of the second level; 255 is "fully associative", as on the first.
constexpr int kL2Ways[] = {0, 1, 2, 3, 4, 6, 8, 0, 16, 0, 32, 48, 64, 96, 128, 255};

int Ways(int level, int associativity)
{
    return level == 1 ? associativity : kL2Ways[associativity];
}

void DescribeTlb(TLines& lines, int level, const char* kind, const auto& tlb)
{
    lines.push_back(Format("        %s TLB:", kind));
    lines.push_back(Format("            Entries: %d", int{tlb.Entries}));
    lines.push_back(Format("            Associativity: %d", Ways(level, tlb.Associativity)));
}

void DescribePages(TLines& lines, int level, const char* pageSize, const auto& tlbs)
{
    lines.push_back(Format("    %s Pages:", pageSize));
    DescribeTlb(lines, level, "Data", tlbs.DataTLB);
    DescribeTlb(lines, level, "Instruction", tlbs.InstructionTLB);
}

void DescribeCache(TLines& lines, int level, const char* kind, const auto& cache)
{
    lines.push_back(Format("    L%d %s Cache:", level, kind));
    lines.push_back(Format("        Line Size: %d", static_cast<int>(cache.LineSize)));
    lines.push_back(Format("        Lines per Tag: %d", static_cast<int>(cache.LinesPerTag)));
    lines.push_back(Format("        Associativity: %d", Ways(level, cache.Associativity)));
    lines.push_back(Format("        Size: %d Kbytes", static_cast<int>(cache.Size)));
}

template <typename Tlb, typename Cache>
struct TCacheLevel
{
    Tlb LargePages;
    Tlb SmallPages;
    Cache Data;
    Cache Instruction;
};

void DescribeLevel(TLines& lines, int level, const auto& caches)
{
    lines.push_back(Format("L%d Cache Info:", level));
    DescribePages(lines, level, "2-Mbyte/4-Mbyte", caches.LargePages);
    DescribePages(lines, level, "4-Kbyte", caches.SmallPages);
    DescribeCache(lines, level, "Data", caches.Data);
    DescribeCache(lines, level, "Instruction", caches.Instruction);
}

void DescribeAmdCaches(TLines& lines)
{
    const std::uint32_t lastLeaf = CPUID_GetMaxFuncNumberEx();
    if (lastLeaf >= kL1CacheLeaf) {
        TCacheLevel<AMD_CACHE_TLB, AMD_CACHE_INFO> first{};
        CPUID_GetAMDL1CacheInfo(&first.LargePages, &first.SmallPages, &first.Data, &first.Instruction);
        DescribeLevel(lines, 1, first);
    }
    if (lastLeaf >= kL2CacheLeaf) {
        // One cache serves both code and data here; the leaf's last register is about the third level.
        TCacheLevel<AMD_L2_CACHE_TLB, AMD_L2_CACHE_INFO> second{};
        CPUID_GetAMDL2CacheInfo(&second.LargePages, &second.SmallPages, &second.Data, nullptr);
        second.Instruction = second.Data;
        DescribeLevel(lines, 2, second);
    }
}

} // namespace

void EnumProcessorCacheInfo(PCPUIDFNENUM callback, void* parameter)
{
    TLines lines;
    if (IsIntel())
        DescribeIntelCaches(lines);
    else if (IsAMD())
        DescribeAmdCaches(lines);

    for (const AnsiString& line : lines)
        callback(line.c_str(), parameter);
}
