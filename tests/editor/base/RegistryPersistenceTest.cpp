#include "editor/base/RegistryPersistence.h"

#include "editor/base/Settings.h"
#include "tests/support/SampleComponents.h"
#include "tests/support/ScratchKey.h"

#include <doctest/doctest.h>

namespace {

class TSampleSettings : public TRizoSettings
{
    PUBLISHED

public:
    int Number = 0;
    bool Flag = false;
    TSet<TFruit> Fruits;
    double Ratio = 0;
    wchar_t Letter = L'a';
    AnsiString Secret;
    TStringList Lines;
    TCollectionOf<TSampleItem> Items;
    TSampleItem Part;
    int Applied = 0;

protected:
    void Apply() override { ++Applied; }
};

PUBLISH(TSampleSettings, TRizoSettings, FIELD(Number), FIELD(Flag), FIELD(Fruits), FIELD(Ratio), FIELD(Letter),
        FIELD(Secret).NotStored(), FIELD(Lines), FIELD(Items), FIELD(Part))

} // namespace

TEST_CASE_FIXTURE(TScratchKey, "settings of every kind come back from the registry")
{
    const ValueGuard registry{Rizosettings::StoreSettingsToRegistry, true};
    const ValueGuard key{Rizosettings::SettingsKey, kPath};

    TSampleSettings saved;
    saved.Number = -5;
    saved.LoadSettings(); // nothing is there yet
    saved.Flag = true;
    saved.Fruits = {frCherry};
    saved.Ratio = 0.1;
    saved.Letter = L'\x0436';
    saved.Secret = "secret";
    saved.Lines.SetText("one\r\nдва");
    saved.Items.Add().Width = 7;
    saved.Part.Text = "part";
    saved.SaveSettings();
    const AnsiString partKey = Format("%s\\SampleSettings\\Part", kPath);
    CHECK(TRegistryKey::OpenForReading(HKEY_CURRENT_USER, partKey).ReadString("Text") == "part");
    const AnsiString settingsKey = Format("%s\\SampleSettings", kPath);
    CHECK(TRegistryKey::OpenForReading(HKEY_CURRENT_USER, settingsKey).ReadString("Letter") ==
          AnsiString(1, WideToAnsi(saved.Letter)));

    TSampleSettings loaded;
    loaded.LoadSettings();
    CHECK(loaded.Number == -5);
    CHECK(loaded.Flag);
    CHECK(loaded.Fruits == saved.Fruits);
    CHECK(loaded.Ratio == saved.Ratio);
    CHECK(loaded.Letter == saved.Letter);
    CHECK(loaded.Secret.empty());
    CHECK(loaded.Lines.GetText() == saved.Lines.GetText());
    CHECK(loaded.Items[0].Width == 7);
    CHECK(loaded.Part.Text == "part");
    CHECK(loaded.Applied == 1);

    CHECK_THROWS_WITH(Rizoutils::WriteVarToRegistry(kPath, "Name", {}), "Unknown Registry Type");
}
