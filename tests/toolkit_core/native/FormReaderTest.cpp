#include "toolkit/core/FormReader.h"

#include "tests/support/SampleComponents.h"
#include "toolkit/core/ClassRegistry.h"

#include <doctest/doctest.h>

namespace {

class TSampleForm : public TSample
{
    PUBLISHED

public:
    explicit TSampleForm(std::string_view description) : TSample{nullptr}
    {
        RegisterClasses<TSample, TComponent>();
        ReadForm(*this, "Sample", description);
    }

    TSample* First = nullptr;
    int Changes = 0;

private:
    void Count() { ++Changes; }
    void Allow(TObject* sender, bool& allowed) { allowed = sender == First; }
};

PUBLISH(TSampleForm, TSample, CHILD(First), HANDLER(Count), HANDLER(Allow))

constexpr std::string_view kDescription = R"(Form: TSampleForm { # a "comment
    First: TSample {
        OnChange = Count; OnAsk = Allow; Friend = Second
        Number = -5; Big = 0x100000000; Letter = "я"; WideLetter = "я"; Flag = true
        Fruit = frCherry; Fruits = [frApple, frCherry]; Shade = shDark; Double = 2.5e-1
        Text = "a#\"\\" "\tб"; Any = 7
        Part.Width = 3; Part = { Text = "part" }
        Lines = ["one", ""]
        Items = [{ Width = 1 }, { Target = Form }]
        Second: TSample { Sum = 2, 3 }
        TSample { Length = "four" }
    }
})";

} // namespace

TEST_CASE("a description sets values of every kind")
{
    const TSampleForm form{kDescription};
    TSample& first = *form.First;
    CHECK(first.GetNumber() == -5);
    CHECK(first.Big == 0x100000000);
    CHECK(first.Letter == "я"[0]);
    CHECK(first.WideLetter == L'я');
    CHECK(first.Flag);
    CHECK(first.Fruit == frCherry);
    CHECK(first.Fruits == TSet{frApple, frCherry});
    CHECK(first.Shade == shDark);
    CHECK(first.Double == 0.25);
    CHECK(first.Text == "a#\"\\\tб");
    CHECK(first.Any == TVariant{7});
    CHECK(first.GetPart().Width == 3);
    CHECK(first.GetPart().Text == "part");
    CHECK(first.Lines.GetText() == "one\r\n\r\n");
    CHECK(first.Items[0].Width == 1);
    CHECK(first.Items[1].Target == &form);
    CHECK(first.Friend->GetNumber() == 5);
    CHECK(dynamic_cast<TSample&>(*form.GetComponents().back()).GetNumber() == 4);
}

TEST_CASE("components are nested, owned by the form and loaded, and their handlers run only afterwards")
{
    const TSampleForm form{kDescription};
    TSample& second = *form.First->Friend;
    CHECK(second.Parent == form.First);
    CHECK(second.GetOwner() == &form);
    CHECK((second.LoadedCount == 1 && form.LoadedCount == 1 && !second.IsLoading()));
    CHECK(form.Changes == 0);

    form.First->SetNumber(1);
    CHECK(form.Changes == 1);
    bool allowed = false;
    form.First->OnAsk(form.First, allowed);
    CHECK(allowed);
}

TEST_CASE("a mistake is reported with form, line and name")
{
    const std::pair<const char*, const char*> cases[] = {
        {"X: TWrong {}", "Unknown class TWrong"},
        {"Wrong = 1", "TSampleForm has no property Wrong"},
        {"Part.Wrong = 1", "TSampleItem has no property Wrong"},
        {"Number.Wrong = 1", "Number has no properties of its own"},
        {"OnChange = Wrong", "Unknown handler Wrong"},
        {"OnChange = Allow", "The parameters of Allow do not fit OnChange"},
        {"Friend = Wrong", "Unknown component Wrong"},
        {"X: TComponent {} Friend = X", "Friend cannot be a TComponent"},
        {"Fruits = [frWrong]", "frWrong is not a value of Fruits"},
        {"Byte = 256", "256 is out of range for Byte"},
        {"First: TSample {}", "A component named First already exists"},
        {"Text = 5", "Expected a string but found 5"},
        {"Text = \"open", "The string has no closing quote"},
    };
    for (const auto& [line, message] : cases) {
        const AnsiString description = Format("Form: TSampleForm {\r\nFirst: TSample {}\r\n%s\r\n\r\n}", line);
        CHECK_THROWS_WITH_AS(TSampleForm{description}, Format("Form Sample, line 3: %s", message).c_str(), EFormError);
    }
    CHECK_THROWS_WITH(TSampleForm{"Form: TSampleForm {}"}, "Form Sample, line 1: The component First is missing");
    CHECK_THROWS_AS(TSampleForm{"Form: TSampleForm { First: TComponent {} }"}, EFormError);
    CHECK_THROWS_AS(TSampleForm{"Form: TOther { First: TSample {} }"}, EFormError);
}

TEST_CASE("a description that is cut off anywhere is an error")
{
    for (std::size_t length = 0; length < kDescription.size(); ++length)
        CHECK_THROWS_AS(TSampleForm{kDescription.substr(0, length)}, EFormError);
}
