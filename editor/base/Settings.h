// Options that outlive one editor. A settings object is kept whole, by its published properties: as one line of a
// file in the temporary directory, or as the values of a registry key.
#pragma once

#include "toolkit/core/Persistent.h"

#include <memory>
#include <typeinfo>

class TRizoSettings : public TPersistent
{
public:
    virtual void LoadSettings();
    virtual void SaveSettings() const;

    // The name in the store: by default that of the class without its first letter.
    virtual AnsiString GetKey() const;
    AnsiString GetSettingsKey() const;

    // Sets the defaults.
    virtual void Init() {}
    // Configures an object for which the class has answered IsValidSettings.
    virtual void ApplySettings(TObject& /*target*/) {}
    // A descendant hides this with its own.
    static bool IsValidSettings(const TObject& /*instance*/) { return false; }

    // They nest; use UpdateGuard. The end of the outermost calls Apply.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

protected:
    virtual void Apply() {}

private:
    int updateCount_ = 0;
};

namespace Rizosettings {

extern bool StoreSettingsToRegistry;
extern AnsiString SettingsKey;
extern AnsiString SettingsFileName;

struct TSettingsClass
{
    const std::type_info* Type;
    bool (*IsValidSettings)(const TObject&);
    std::unique_ptr<TRizoSettings> (*Create)();
};

void AddGlobalSetting(const TSettingsClass& settingsClass);

template <class Settings>
void AddGlobalSetting()
{
    AddGlobalSetting({&typeid(Settings), Settings::IsValidSettings,
                      []() -> std::unique_ptr<TRizoSettings> { return std::make_unique<Settings>(); }});
}

// The one object of the first registered class that serves the instance, or of exactly the given class. It is created
// on first request. Null when no such class is registered.
TRizoSettings* GlobalSettings(const TObject& instance);
TRizoSettings* GlobalClassSettings(const std::type_info& type);

// Has the settings that serve the target, if any do, configure it.
void ApplyGlobalSettings(TObject& target);

} // namespace Rizosettings
