#include "editor/base/Settings.h"
#include "toolkit/core/Component.h"

#include <doctest/doctest.h>

namespace {

class TTagSettings : public TRizoSettings
{
public:
    static bool IsValidSettings(const TObject& instance) { return dynamic_cast<const TComponent*>(&instance); }
    void ApplySettings(TObject& target) override { static_cast<TComponent&>(target).Tag = ++applied_; }

private:
    int applied_ = 0;
};

} // namespace

TEST_CASE("global settings are made once, and only for the objects that their class serves")
{
    Rizosettings::AddGlobalSetting<TRizoSettings>();
    Rizosettings::AddGlobalSetting<TTagSettings>();
    TComponent component{nullptr};
    Rizosettings::ApplyGlobalSettings(component);
    Rizosettings::ApplyGlobalSettings(component);
    CHECK(component.Tag == 2);
    CHECK(Rizosettings::GlobalSettings(TPersistent{}) == nullptr);
    CHECK(Rizosettings::GlobalClassSettings(typeid(TTagSettings))->GetSettingsKey() ==
          "Software\\Veltrano\\RizoZideza\\Settings\\TagSettings");
}
