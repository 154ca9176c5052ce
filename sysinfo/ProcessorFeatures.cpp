// The processor's features: a table for each vendor and pass ties the bits of a word to descriptions.
#include "sysinfo/Cpuid.h"
#include "sysinfo/Processor.h"

#include <bit>
#include <iterator>
#include <span>

namespace {

// Indexes into ProcessorFeaturesDesc.
enum TFeature : std::uint8_t {
    kFpu,
    kVme,
    kDe,
    kPse,
    kTsc,
    kMsr,
    kPae,
    kMce,
    kCx8,
    kApic,
    kSep,
    kMtrr,
    kPge,
    kMca,
    kCmov,
    kPat,
    kPse36,
    kPsn,
    kClflush,
    kDs,
    kAcpi,
    kMmx,
    kFxsr,
    kSse,
    kSse2,
    kSelfSnoop,
    kHtt,
    kTm,
    kSbf,
    kTm2,
    kSpeedStep,
    kContextId,
    kAmdMmx,
    kMmxExtensions,
    kLongMode,
    k3DNow,
    k3DNowExtensions,
    kCpuid,
    kK6Mtrr,
    kP6Mtrr,
    kFullSse,
    kFeatureCount
};

constexpr const char* ProcessorFeaturesDesc[] = {
    "Floating-point unit on-Chip",
    "Virtual Mode Extension",
    "Debugging Extension",
    "Page Size Extension",
    "Time Stamp Counter",
    "Model Specific Registers",
    "Physical Address Extension",
    "Machine Check Extension",
    "CMPXCHG8 Instruction Supported",
    "On-chip APIC Hardware Supported",
    "Fast System Call",
    "Memory Type Range Registers",
    "Page Global Enable",
    "Machine Check Architecture",
    "Conditional Move Instruction Supported",
    "Page Attribute Table",
    "36-bit Page Size Extension",
    "Processor serial number is present and enabled",
    "CLFLUSH Instruction Supported",
    "Debug Store",
    "Thermal Monitor and Software Controlled Clock Facilities Supported",
    "Intel Architecture MMX Technology Supported",
    "Fast floating point save and restore",
    "Streaming SIMD Extensions Supported",
    "Streaming SIMD Extensions 2 Supported",
    "Self-Snoop",
    "Hyper-Threading Technology",
    "Thermal Monitor Supported",
    "Signal Break on FERR",
    "Thermal Monitor 2",
    "Enhanced SpeedStep Technology",
    "Context ID",
    "AMD Architecture MMX Technology Supported",
    "AMD MMX Extensions Supported",
    "Long Mode Supported",
    "3DNow! Instruction Set Supported",
    "3DNow! Instruction Set Extensions Supported",
    "CPUID Instruction Supported",
    "AMD-K6 processor-style MTRRs",
    "P6 processor-style MTRRs",
    "Full SSE support",
};
static_assert(std::size(ProcessorFeaturesDesc) == kFeatureCount);

struct FEATURES_INDEX
{
    std::uint32_t Mask;
    TFeature Index;
};

constexpr std::uint32_t Bit(int number)
{
    return 1U << number;
}

constexpr FEATURES_INDEX Intel_Features[] = {
    {Bit(0), kFpu},      {Bit(1), kVme},        {Bit(2), kDe},    {Bit(3), kPse},  {Bit(4), kTsc},    {Bit(5), kMsr},
    {Bit(6), kPae},      {Bit(7), kMce},        {Bit(8), kCx8},   {Bit(9), kApic}, {Bit(11), kSep},   {Bit(12), kMtrr},
    {Bit(13), kPge},     {Bit(14), kMca},       {Bit(15), kCmov}, {Bit(16), kPat}, {Bit(17), kPse36}, {Bit(18), kPsn},
    {Bit(19), kClflush}, {Bit(21), kDs},        {Bit(22), kAcpi}, {Bit(23), kMmx}, {Bit(24), kFxsr},  {Bit(25), kSse},
    {Bit(26), kSse2},    {Bit(27), kSelfSnoop}, {Bit(28), kHtt},  {Bit(29), kTm},  {Bit(31), kSbf},
};

constexpr FEATURES_INDEX AMD_Features[] = {
    {Bit(0), kFpu},  {Bit(1), kVme},   {Bit(2), kDe},    {Bit(3), kPse},   {Bit(4), kTsc},    {Bit(5), kMsr},
    {Bit(6), kPae},  {Bit(7), kMce},   {Bit(8), kCx8},   {Bit(9), kApic},  {Bit(11), kSep},   {Bit(12), kMtrr},
    {Bit(13), kPge}, {Bit(14), kMca},  {Bit(15), kCmov}, {Bit(16), kPat},  {Bit(17), kPse36}, {Bit(19), kClflush},
    {Bit(23), kMmx}, {Bit(24), kFxsr}, {Bit(25), kSse},  {Bit(26), kSse2},
};

// Bits of ECX of the signature leaf.
constexpr FEATURES_INDEX Intel_FeaturesEx[] = {{Bit(8), kTm2}, {Bit(7), kSpeedStep}, {Bit(10), kContextId}};

// No register has this layout: AmdExtendedWord gathers it.
constexpr FEATURES_INDEX AMD_FeaturesEx[] = {
    {Bit(0), kCpuid},           {Bit(4), kTsc},           {Bit(5), kAmdMmx}, {Bit(6), kCmov},    {Bit(7), k3DNow},
    {Bit(8), k3DNowExtensions}, {Bit(9), kMmxExtensions}, {Bit(10), kFpu},   {Bit(11), kK6Mtrr}, {Bit(12), kP6Mtrr},
};

// In the order of the bits of AMD_APM_FEATURES.
constexpr const char* kPowerFeatures[] = {
    "Temperature Sensor", "Frequency ID Control", "Voltage ID Control",
    "Thermal Trip",       "Thermal Monitoring",   "Software Thermal Control",
};

// No feature bit tells of these registers. They came with stepping 8 of the K6-2 and left with its family.
bool HasK6Mtrrs()
{
    constexpr unsigned kK6Family = 5;
    constexpr unsigned kK62Model = 8;
    constexpr unsigned kFirstStepping = 8;

    PROCESSOR_SIGNATURE signature{};
    CPUID_GetProcessorSignature(signature);
    return signature.FamilyCode == kK6Family &&
           (signature.ModelNumber > kK62Model ||
            (signature.ModelNumber == kK62Model && signature.SteppingID >= kFirstStepping));
}

std::uint32_t AmdExtendedWord()
{
    const std::uint32_t standard = CPUID_GetProcessorFeatures();
    const std::uint32_t extended =
        CPUID_GetMaxFuncNumberEx() >= kExtendedFeaturesLeaf ? ExecuteCpuid(kExtendedFeaturesLeaf).Edx : 0;

    bool present[kFeatureCount]{};
    present[kCpuid] = true;
    present[kFpu] = standard & Bit(0);
    present[kTsc] = standard & Bit(4);
    present[kP6Mtrr] = standard & Bit(12);
    present[kCmov] = standard & Bit(15);
    present[kAmdMmx] = standard & Bit(23);
    present[kMmxExtensions] = extended & Bit(22);
    present[k3DNowExtensions] = extended & Bit(30);
    present[k3DNow] = extended & Bit(31);
    present[kK6Mtrr] = HasK6Mtrrs();

    std::uint32_t word = 0;
    for (const FEATURES_INDEX& row : AMD_FeaturesEx)
        if (present[row.Index])
            word |= row.Mask;
    return word;
}

struct TFeaturePass
{
    std::span<const FEATURES_INDEX> Table;
    std::uint32_t Word = 0;
};

TFeaturePass StandardPass()
{
    if (IsIntel())
        return {Intel_Features, CPUID_GetProcessorFeatures()};
    if (IsAMD())
        return {AMD_Features, CPUID_GetProcessorFeatures()};
    return {};
}

TFeaturePass ExtendedPass()
{
    if (IsIntel())
        return {Intel_FeaturesEx, CPUID_GetProcessorFeaturesEx()};
    if (IsAMD())
        return {AMD_FeaturesEx, AmdExtendedWord()};
    return {};
}

} // namespace

void EnumFeatures(bool extended, PCPUIDFNENUM callback, void* parameter)
{
    const TFeaturePass pass = extended ? ExtendedPass() : StandardPass();
    for (const FEATURES_INDEX& row : pass.Table)
        if ((pass.Word & row.Mask) && callback(ProcessorFeaturesDesc[row.Index], parameter) == 0)
            return;
}

void EnumProcessorFeaturesAll(PCPUIDFNENUM callback, void* parameter)
{
    EnumFeatures(false, callback, parameter);
    EnumFeatures(true, callback, parameter);
}

void EnumAMDPowerFeatures(PCPUIDFNENUM callback, void* parameter)
{
    if (!IsAMD() || CPUID_GetMaxFuncNumberEx() < kPowerFeaturesLeaf)
        return;

    AMD_APM_FEATURES features{};
    CPUID_GetAMDAPMFeatures(features);
    for (int bit = 0; bit < std::ssize(kPowerFeatures); ++bit)
        if (std::bit_cast<std::uint32_t>(features) & Bit(bit))
            callback(kPowerFeatures[bit], parameter);
}
