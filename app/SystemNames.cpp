#include "app/SystemNames.h"

#include "toolkit/system/Registry.h"

#include <optional>

namespace {

// A row that names no level is for all of them.
struct TProcessorType
{
    WORD Architecture;
    std::optional<WORD> Level;
    std::string_view Name;
};

constexpr TProcessorType kProcessorTypes[] = {
    {PROCESSOR_ARCHITECTURE_INTEL, 3, "Intel 80386"},
    {PROCESSOR_ARCHITECTURE_INTEL, 4, "Intel 80486"},
    {PROCESSOR_ARCHITECTURE_INTEL, 5, "Intel Pentium"},
    {PROCESSOR_ARCHITECTURE_INTEL, 6, "Intel Pentium Pro or Pentium II"},
    {PROCESSOR_ARCHITECTURE_MIPS, 4, "MIPS R4000"},
    {PROCESSOR_ARCHITECTURE_ALPHA, 21064, "Alpha 21064"},
    {PROCESSOR_ARCHITECTURE_ALPHA, 21066, "Alpha 21066"},
    {PROCESSOR_ARCHITECTURE_ALPHA, 21164, "Alpha 21164"},
    {PROCESSOR_ARCHITECTURE_PPC, 1, "PPC 601"},
    {PROCESSOR_ARCHITECTURE_PPC, 3, "PPC 603"},
    {PROCESSOR_ARCHITECTURE_PPC, 4, "PPC 604"},
    {PROCESSOR_ARCHITECTURE_PPC, 6, "PPC 603+"},
    {PROCESSOR_ARCHITECTURE_PPC, 9, "PPC 604+"},
    {PROCESSOR_ARCHITECTURE_PPC, 20, "PPC 620"},
    {PROCESSOR_ARCHITECTURE_IA64, std::nullopt, "IA64"},
    {PROCESSOR_ARCHITECTURE_AMD64, std::nullopt, "AMD64"},
    {PROCESSOR_ARCHITECTURE_IA32_ON_WIN64, std::nullopt, "IA32 on Win64"},
};

struct TProductType
{
    std::string_view Stored;
    std::string_view Edition;
};

constexpr TProductType kProductTypes[] = {
    {"WINNT", "Workstation "},
    {"LANMANNT", "Server "},
    {"SERVERNT", "Advanced Server "},
};

// The minor versions of NT 5.
enum TRelease : DWORD { kWindows2000, kWindowsXP, kServer2003, kOtherRelease };

constexpr DWORD kNamedMajorVersion = 5;
constexpr std::string_view kReleaseNames[] = {"Microsoft Windows 2000 ", "Microsoft Windows XP ",
                                              "Microsoft Windows Server 2003 family, ", ""};

TRelease ReleaseOf(const OSVERSIONINFOEXA& version)
{
    const bool named = version.dwMajorVersion == kNamedMajorVersion && version.dwMinorVersion < kOtherRelease;
    return named ? TRelease{version.dwMinorVersion} : kOtherRelease;
}

std::string_view ServerEdition(TRelease release, WORD suites)
{
    const bool datacenter = (suites & VER_SUITE_DATACENTER) != 0;
    const bool enterprise = (suites & VER_SUITE_ENTERPRISE) != 0;
    switch (release) {
    case kServer2003:
        return datacenter                  ? "Datacenter Edition "
               : enterprise                ? "Enterprise Edition "
               : suites == VER_SUITE_BLADE ? "Web Edition "
                                           : "Standard Edition ";
    case kWindows2000: return datacenter ? "Datacenter Server " : enterprise ? "Advanced Server " : "Server ";
    default: return enterprise ? "Server 4.0, Enterprise Edition " : "Server 4.0 ";
    }
}

std::string_view EditionInRegistry()
{
    const auto key =
        TRegistryKey::OpenForReading(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions");
    const AnsiString stored = key.ReadString("ProductType").value_or("");
    for (const TProductType& type : kProductTypes) {
        if (SameText(stored, type.Stored))
            return type.Edition;
    }
    return {};
}

std::string_view EditionOf(const OSVERSIONINFOEXA& version)
{
    if (version.dwOSVersionInfoSize != sizeof version)
        return EditionInRegistry();
    switch (version.wProductType) {
    case VER_NT_WORKSTATION: return (version.wSuiteMask & VER_SUITE_PERSONAL) != 0 ? "Home Edition " : "Professional ";
    case VER_NT_SERVER: return ServerEdition(ReleaseOf(version), version.wSuiteMask);
    default: return {};
    }
}

} // namespace

OSVERSIONINFOEXA ReadSystemVersion()
{
    OSVERSIONINFOEXA version{.dwOSVersionInfoSize = sizeof version};
    auto* const plain = reinterpret_cast<OSVERSIONINFOA*>(&version);
    if (!GetVersionExA(plain)) {
        version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        GetVersionExA(plain);
    }
    return version;
}

AnsiString SystemName(const OSVERSIONINFOEXA& version)
{
    return AnsiString{kReleaseNames[ReleaseOf(version)]}.append(EditionOf(version));
}

std::string_view ProcessorTypeName(WORD architecture, WORD level)
{
    for (const TProcessorType& type : kProcessorTypes) {
        if (type.Architecture == architecture && type.Level.value_or(level) == level)
            return type.Name;
    }
    return "Неизвестен";
}
