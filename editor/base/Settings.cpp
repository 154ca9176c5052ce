#include "editor/base/Settings.h"

#include "editor/base/Directories.h"
#include "editor/base/Persistence.h"
#include "editor/base/RegistryPersistence.h"
#include "editor/base/StringUtils.h"

#include <algorithm>
#include <vector>

using namespace Rizoutils;

namespace {

// The build for the sanitizers has neither a registry nor a temporary directory, and so compiles no call to them.
#ifdef _WIN32
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

AnsiString SettingsDirectory()
{
    if constexpr (kOnWindows)
        return AddSlash(GetTempDir());
    else
        return {};
}

} // namespace

void TRizoSettings::LoadSettings()
{
    const UpdateGuard update{*this};
    if (!Rizosettings::StoreSettingsToRegistry)
        ReadPersistentFromFile(*this, Rizosettings::SettingsFileName, GetKey());
    else if constexpr (kOnWindows)
        ReadPersistentFromRegistry(*this, GetSettingsKey());
}

void TRizoSettings::SaveSettings() const
{
    if (!Rizosettings::StoreSettingsToRegistry)
        WritePersistentToFile(*this, Rizosettings::SettingsFileName, GetKey());
    else if constexpr (kOnWindows)
        WritePersistentToRegistry(*this, GetSettingsKey());
}

AnsiString TRizoSettings::GetKey() const
{
    return ClassName().substr(1);
}

AnsiString TRizoSettings::GetSettingsKey() const
{
    return AddSlash(Rizosettings::SettingsKey) + GetKey();
}

void TRizoSettings::EndUpdate()
{
    if (--updateCount_ == 0)
        Apply();
}

namespace Rizosettings {

bool StoreSettingsToRegistry = false;
AnsiString SettingsKey = DefaultKey + "Settings";
AnsiString SettingsFileName = SettingsDirectory() + "RizoSettings.txt";

namespace {

struct TGlobalSetting
{
    TSettingsClass Class;
    std::unique_ptr<TRizoSettings> Instance{};
};

// Defined after the names above, so that an instance which saves itself at exit still finds them.
std::vector<TGlobalSetting> globalSettings;

template <class Predicate>
TRizoSettings* FindGlobalSettings(Predicate matches)
{
    const auto found = std::ranges::find_if(globalSettings, matches, &TGlobalSetting::Class);
    if (found == globalSettings.end())
        return nullptr;
    if (!found->Instance)
        found->Instance = found->Class.Create();
    return found->Instance.get();
}

} // namespace

void AddGlobalSetting(const TSettingsClass& settingsClass)
{
    globalSettings.push_back({settingsClass});
}

TRizoSettings* GlobalSettings(const TObject& instance)
{
    return FindGlobalSettings([&](const TSettingsClass& candidate) { return candidate.IsValidSettings(instance); });
}

TRizoSettings* GlobalClassSettings(const std::type_info& type)
{
    return FindGlobalSettings([&](const TSettingsClass& candidate) { return *candidate.Type == type; });
}

void ApplyGlobalSettings(TObject& target)
{
    if (TRizoSettings* settings = GlobalSettings(target))
        settings->ApplySettings(target);
}

} // namespace Rizosettings
