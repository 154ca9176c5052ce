// The tabs about the system and the processor.
#include "app/SystemNames.h"
#include "sysinfo/Cpuid.h"
#include "tests/app/MonitorFixture.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/ListBox.h"

#include <map>

namespace {

constexpr TCpuidRegisters kIntel{3, 0x756E6547, 0x6C65746E, 0x49656E69};
constexpr TCpuidRegisters kAmd{1, 0x68747541, 0x444D4163, 0x69746E65};
constexpr std::uint32_t kSerialNumberFeature = 1U << 18;

using TLeaves = std::map<std::uint32_t, TCpuidRegisters>;

void ShowOnProcessor(const TLeaves& leaves)
{
    static TLeaves scripted;
    scripted = leaves;
    const ValueGuard processor{ExecuteCpuid, [](std::uint32_t leaf) { return scripted[leaf]; }};
    MainForm->Hide();
    ShowMonitor();
}

AnsiString Label(std::string_view name)
{
    return Find<TLabel>(name).GetCaption();
}

} // namespace

TEST_CASE("names of systems and of processor types")
{
    struct TCase
    {
        DWORD Major, Minor;
        BYTE Product;
        WORD Suites;
        std::string_view Name;
    };
    constexpr TCase kCases[] = {
        {5, 0, VER_NT_SERVER, VER_SUITE_ENTERPRISE, "Microsoft Windows 2000 Advanced Server "},
        {5, 0, VER_NT_DOMAIN_CONTROLLER, 0, "Microsoft Windows 2000 "},
        {5, 1, VER_NT_WORKSTATION, VER_SUITE_PERSONAL, "Microsoft Windows XP Home Edition "},
        {5, 2, VER_NT_SERVER, VER_SUITE_DATACENTER | VER_SUITE_ENTERPRISE,
         "Microsoft Windows Server 2003 family, Datacenter Edition "},
        {5, 2, VER_NT_SERVER, VER_SUITE_BLADE, "Microsoft Windows Server 2003 family, Web Edition "},
        {5, 7, VER_NT_WORKSTATION, 0, "Professional "},
        {6, 1, VER_NT_WORKSTATION, 0, "Professional "},
    };
    for (const auto& [major, minor, product, suites, name] : kCases) {
        CHECK(SystemName({.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXA),
                          .dwMajorVersion = major,
                          .dwMinorVersion = minor,
                          .wSuiteMask = suites,
                          .wProductType = product}) == name);
    }
    CHECK(SystemName({.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA), .dwMajorVersion = 5}) ==
          "Microsoft Windows 2000 Workstation ");

    CHECK(ProcessorTypeName(PROCESSOR_ARCHITECTURE_PPC, 4) == "PPC 604");
    CHECK(ProcessorTypeName(PROCESSOR_ARCHITECTURE_AMD64, 23) == "AMD64");
    CHECK(ProcessorTypeName(PROCESSOR_ARCHITECTURE_INTEL, 15) == "Неизвестен");
}

TEST_CASE_FIXTURE(TMonitorFixture, "an Intel processor has a serial number only if it says so; no row is repeated")
{
    TLeaves leaves{{kVendorLeaf, kIntel},
                   {kSignatureLeaf, {.Eax = 0x673, .Edx = 1 | kSerialNumberFeature}},
                   {kSerialNumberLeaf, {.Ecx = 0x33334444, .Edx = 0x11112222}}};
    const TStrings& features = Find<TListBox>("LBFeatures").GetItems();
    ShowOnProcessor(leaves);
    CHECK(Label("LVendor") == "GenuineIntel");
    CHECK(Label("LFamily") + Label("LModel") + Label("LStepping") == "673");
    CHECK(Label("LSerialNo") == "0000-0673-1111-2222-3333-4444");
    CHECK(features.GetCount() == 2);
    CHECK_FALSE(Find<TListBox>("LBPowerFeatures").GetEnabled());
    CHECK(Label("LMaxPARange").empty());

    leaves[kSignatureLeaf].Edx = 1;
    ShowOnProcessor(leaves);
    CHECK(Label("LSerialNo") == "отсутствует");
    CHECK(features.GetCount() == 1);
    CHECK(Find<TListView>("SysInfoList").GetCount() == 12);
}

TEST_CASE_FIXTURE(TMonitorFixture, "an AMD processor's address ranges are read only if it has their leaf")
{
    TLeaves leaves{{kVendorLeaf, kAmd},
                   {kExtendedRangeLeaf, {.Eax = kPowerFeaturesLeaf}},
                   {kPowerFeaturesLeaf, {.Edx = 0b11}},
                   {kAddressRangeLeaf, {.Eax = 0x3028}}};
    ShowOnProcessor(leaves);
    CHECK(Label("LMaxPARange") == "неизвестен");

    leaves[kExtendedRangeLeaf].Eax = kAddressRangeLeaf;
    ShowOnProcessor(leaves);
    CHECK(Label("LMaxPARange") == "40 бит");
    CHECK(Label("LMaxVARange") == "48 бит");
    CHECK(Find<TListBox>("LBPowerFeatures").GetItems().GetCount() == 2);
    CHECK(Find<TListBox>("LBPowerFeatures").GetScrollWidth() > 0);
}
