#include "placement/PropsStorage.h"

#include "placement/StringHelpers.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/SampleComponents.h"

#include <map>

namespace {

// A form with the component "S", all of whose properties go to a map under "section/name".
struct TStoredSample : TGuiFixture
{
    TStoredSample()
    {
        Sample.SetName("S");
        for (const TProperty* property : Sample.GetProperties().List())
            Entries.AddObject(Format("S.%s", property->Name), &Sample);
        Storage.Section = "F";
        Storage.OnWriteString = [this](auto section, auto name, auto text) {
            Store[Format("%s/%s", section, name)] = text;
        };
        Storage.OnReadString = [this](auto section, auto name, auto fallback) {
            const auto found = Store.find(Format("%s/%s", section, name));
            return found != Store.end() ? found->second : AnsiString{fallback};
        };
    }

    void Save() { Storage.SaveProps(Form, Entries); }
    void Load() { Storage.LoadProps(Form, Entries); }

    TComponent Form{nullptr};
    TSample Sample{&Form};
    TStringList Entries;
    TPropsStorage Storage;
    std::map<AnsiString, AnsiString> Store;
};

} // namespace

TEST_CASE_FIXTURE(TStoredSample, "each kind of property has its text and comes back from it")
{
    FillSample(Sample);
    Save();
    const std::pair<const char*, const char*> expected[] = {
        {"F/S_Number", "-5"},         {"F/S_Big", "-1099511627776"},  {"F/S_Letter", "я"},
        {"F/S_Flag", "True"},         {"F/S_Fruit", "frCherry"},      {"F/S_Fruits", "[frApple,frCherry]"},
        {"F/S_Shade", "-7"},          {"F/S_Single", "0.1"},          {"F/S_Double", "0.5"},
        {"F/S_Friend", "(null)"},     {"F/S_Part_Width", "7"},        {"F.S_Lines/Count", "3"},
        {"F.S_Lines/Item2", "three"}, {"F.S_Items.Item1/Width", "2"},
    };
    for (const auto& [name, text] : expected)
        CHECK(Store[name] == text);
    for (const char* name : {"F/S_WideText", "F/S_OnChange", "F/S_Sum", "F/S_Length"})
        CHECK_FALSE(Store.contains(name));

    TStoredSample other;
    other.Store = Store;
    other.Load();
    CHECK(DescribeSample(other.Sample) == DescribeSample(Sample));
}

TEST_CASE_FIXTURE(TStoredSample, "what is missing or does not convert leaves the property alone")
{
    FillSample(Sample);
    const AnsiString before = DescribeSample(Sample);
    Store = {{"F/S_Flag", "yes"}, {"F/S_Double", "0,25"},    {"F/S_Byte", "300"},
             {"F/S_Letter", ""},  {"F.S_Lines/Count", "-1"}, {"F.S_Items/Count", "many"}};
    Load();
    CHECK(DescribeSample(Sample) == before);

    Store = {{"F/S_Flag", " FALSE "}, {"F/S_Number", "rubbish"}, {"F/S_Fruits", "[ frCherry , odd frBanana ]"}};
    Load();
    CHECK_FALSE(Sample.Flag);
    CHECK(Sample.GetNumber() == 0);
    CHECK(Sample.Fruits == TSet{frBanana, frCherry});
}

TEST_CASE_FIXTURE(TStoredSample, "a damaged count loads only the items that are there")
{
    FillSample(Sample);
    Save();
    Store["F.S_Lines/Count"] = Store["F.S_Items/Count"] = "2000000000";
    Load();
    CHECK(Sample.Lines.GetCount() == 3);
    CHECK(Sample.Items.GetCount() == 2);

    // An item without a stored value is not yet the end.
    std::erase_if(Store, [](const auto& value) { return value.first.starts_with("F.S_Items.Item0/"); });
    Load();
    REQUIRE(Sample.Items.GetCount() == 2);
    CHECK(Sample.Items[1].Width == 2);
}

TEST_CASE_FIXTURE(TStoredSample, "a reference is stored by name, with its form's if that is another")
{
    TSample sibling{&Form};
    sibling.SetName("Near");
    auto* foreign = MakeForm("Other: TDescribedForm {}").CreateOwned<TSample>();
    foreign->SetName("Far");
    for (const auto& [target, text] : {std::pair{&sibling, "Near"}, {foreign, "Other.Far"}}) {
        Sample.Friend = target;
        Save();
        CHECK(Store["F/S_Friend"] == text);
        Sample.Friend = nullptr;
        Load();
        CHECK(Sample.Friend == target);
    }
    Store["F/S_Friend"] = "Gone";
    Load();
    CHECK(Sample.Friend == nullptr);
}

TEST_CASE_FIXTURE(TStoredSample, "entries are bound to their components and follow a change of name")
{
    Entries.SetText(" s . flag \nNoPoint\nS.\nGone.Flag\nS.Unknown");
    BindStoredProps(Form, Entries, bdFromForm);
    Sample.SetName("T");
    Save();
    CHECK(Entries.GetText() == "T.flag\r\nT.Unknown\r\n");
    CHECK(Store == std::map<AnsiString, AnsiString>{{"F/T_Flag", "False"}});
}

TEST_CASE("words are numbered from 1, and scrambling can be undone")
{
    const TCharSet delimiters{", "};
    CHECK(WordCount(" a,, bc", delimiters) == 2);
    CHECK(WordPosition(2, " a,, bc", delimiters) == 6);
    CHECK(WordPosition(3, " a,, bc", delimiters) == 0);
    CHECK(XorEncode("\x01\x10", "aaя") == "6071fe");
    CHECK(XorDecode("\x01\x10", "6071fezz") == "aaя0");
    CHECK(XorDecode("\x01\x10", "-1 1+f") == "!0!");
}
