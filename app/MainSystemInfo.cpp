// The tabs about the system and the processor. What they say can't change while the program runs, so they are filled
// when the window is shown.
#include "app/MainForm.h"
#include "app/SystemNames.h"
#include "sysinfo/Cpuid.h"
#include "sysinfo/Processor.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/ListView.h"

namespace {

constexpr DWORD kNameSize = MAX_PATH + 1;
constexpr std::uint32_t kSerialNumberFeature = 1U << 18;
// A list box draws its lines this far from its edges.
constexpr int kLineMargins = 4;

AnsiString NameFrom(decltype(&GetUserNameA) query)
{
    char name[kNameSize]{};
    DWORD size = kNameSize;
    return query(name, &size) ? name : "";
}

AnsiString FolderFrom(decltype(&GetSystemDirectoryA) query)
{
    char folder[kNameSize]{};
    return query(folder, kNameSize) < kNameSize ? folder : "";
}

AnsiString SerialNumberText()
{
    if (!IsIntel() || (CPUID_GetProcessorFeatures() & kSerialNumberFeature) == 0)
        return "отсутствует";
    PROCESSOR_SN number{};
    CPUID_GetSerialNumber(number);
    return Format("%04X-%04X-%04X-%04X-%04X-%04X", number.Part6, number.Part5, number.Part4, number.Part3, number.Part2,
                  number.Part1);
}

int AddListBoxString(const char* text, void* listBox)
{
    auto& list = *static_cast<TListBox*>(listBox);
    list.SetScrollWidth(std::max(list.GetScrollWidth(), list.TextWidth(text) + kLineMargins));
    list.GetItems().Add(text);
    return TRUE;
}

void Refill(TListBox* list, void (*enumerate)(PCPUIDFNENUM callback, void* parameter))
{
    const UpdateGuard update{list->GetItems()};
    list->Clear();
    enumerate(AddListBoxString, list);
}

} // namespace

void TMainForm::GetSysInfo()
{
    const UpdateGuard update{*SysInfoList};
    SysInfoList->Clear();

    const OSVERSIONINFOEXA version = ReadSystemVersion();
    AddSysInfoItem("Версия ОС", Format("%d.%d", version.dwMajorVersion, version.dwMinorVersion));
    AddSysInfoItem("Тип ОС", SystemName(version));
    AddSysInfoItem("Сборка", IntToStr(LOWORD(version.dwBuildNumber)));
    AddSysInfoItem("Дополнительно", version.szCSDVersion);

    AddSysInfoItem("Имя пользователя", NameFrom(GetUserNameA));
    AddSysInfoItem("Имя компьютера", NameFrom(GetComputerNameA));
    AddSysInfoItem("Системная папка", FolderFrom(GetSystemDirectoryA));
    AddSysInfoItem("Папка Windows", FolderFrom(GetWindowsDirectoryA));

    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    AddSysInfoItem("Тип процессора", ProcessorTypeName(system.wProcessorArchitecture, system.wProcessorLevel));
    AddSysInfoItem("Количество процессоров", IntToStr(system.dwNumberOfProcessors));
    AddSysInfoItem("Размер страницы", IntToStr(system.dwPageSize));
    AddSysInfoItem("Диапазон адресов приложений",
                   Format("%08X - %08X", system.lpMinimumApplicationAddress, system.lpMaximumApplicationAddress));
}

void TMainForm::AddSysInfoItem(std::string_view name, std::string_view value)
{
    SysInfoList->Add(Format("%s:", name)).AddSubItem(value);
}

void TMainForm::UpdateProcessorInfo()
{
    AnsiString type;
    GetProcessorType(type);
    LProcType->SetCaption(type);

    PROCESSOR_SIGNATURE signature{};
    CPUID_GetProcessorSignature(signature);
    LFamily->SetCaption(IntToStr(signature.FamilyCode));
    LModel->SetCaption(IntToStr(signature.ModelNumber));
    LStepping->SetCaption(IntToStr(signature.SteppingID));

    AnsiString vendor;
    CPUID_GetVendorID(vendor);
    LVendor->SetCaption(vendor);
    LSerialNo->SetCaption(SerialNumberText());

    Refill(LBFeatures, EnumProcessorFeaturesAll);
    Refill(LBCache, EnumProcessorCacheInfo);
    UpdateAMDInfo();
}

void TMainForm::UpdateAMDInfo()
{
    if (!IsAMD()) {
        LBPowerFeatures->SetEnabled(false);
        LMaxPARange->SetCaption("");
        LMaxVARange->SetCaption("");
        return;
    }

    Refill(LBPowerFeatures, EnumAMDPowerFeatures);
    if (CPUID_GetMaxFuncNumberEx() >= kAddressRangeLeaf) {
        AMD_ADDRESS_RANGE_INFO range{};
        CPUID_GetAMDAddressRangeInfo(range);
        LMaxPARange->SetCaption(Format("%d бит", range.MaxPhysAddrWidth));
        LMaxVARange->SetCaption(Format("%d бит", range.MaxVirtAddrWidth));
    }
}
