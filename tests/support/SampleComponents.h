// Components with a published property of every kind, for the tests of all that reads the tables.
#pragma once

#include "toolkit/core/Collection.h"
#include "toolkit/core/Publish.h"
#include "toolkit/core/StringList.h"

enum TFruit : std::uint8_t { frApple, frBanana, frCherry };
enum TShade : int { shDark = -7, shPlain = 0 };

inline TNamedValues NamesOf(TShade /*shade*/)
{
    static constexpr TNamedValue kNames[] = {NAMED_VALUE(shDark), NAMED_VALUE(shPlain)};
    return kNames;
}

class TSampleItem : public TCollectionItem
{
    PUBLISHED

public:
    AnsiString Text;
    int Width = 50;
    TComponent* Target = nullptr;
};

inline PUBLISH(TSampleItem, TCollectionItem, FIELD(Text), FIELD(Width).Default(50), FIELD(Target))

    class TSample : public TComponent
{
    PUBLISHED

public:
    using TComponent::TComponent;

    int GetNumber() const { return number_; }
    void SetNumber(int number)
    {
        number_ = number;
        OnChange(this);
    }
    TSampleItem& GetPart() { return part_; }
    void SetSum(int a, int b) { number_ = a + b; }
    void SetLength(std::string_view text) { number_ = Length(text); }

    std::int64_t Big = 0;
    std::uint8_t Byte = 0;
    char Letter = 'x';
    wchar_t WideLetter = L'x';
    bool Flag = false;
    TFruit Fruit = frApple;
    TSet<TFruit> Fruits;
    TShade Shade = shPlain;
    float Single = 0;
    double Double = 0;
    long double Extended = 0;
    AnsiString Text;
    AnsiString Secret;
    std::wstring WideText;
    TVariant Any;
    TStringList Lines;
    TCollectionOf<TSampleItem> Items;
    TSample* Friend = nullptr;
    TNotifyEvent OnChange;
    TEvent<TObject*, bool&> OnAsk;

    TComponent* Parent = nullptr;
    int LoadedCount = 0;

protected:
    void Loaded() override { ++LoadedCount; }
    void SetParentComponent(TComponent* parent) override { Parent = parent; }

private:
    int number_ = 0;
    TSampleItem part_;
};

inline PUBLISH(TSample, TComponent, PROPERTY(Number), FIELD(Big), FIELD(Byte), FIELD(Letter), FIELD(WideLetter),
               FIELD(Flag), FIELD(Fruit), FIELD(Fruits), FIELD(Shade), FIELD(Single), FIELD(Double), FIELD(Extended),
               FIELD(Text), FIELD(Secret).NotStored(), FIELD(WideText), FIELD(Any), PROPERTY(Part), FIELD(Lines),
               FIELD(Items), FIELD(Friend), FIELD(OnChange), FIELD(OnAsk), SETTER(Sum, SetSum),
               SETTER(Length, SetLength))

    // Gives every value something other than it has at first.
    inline void FillSample(TSample& sample)
{
    sample.SetNumber(-5);
    sample.Big = -(std::int64_t{1} << 40);
    sample.Byte = 200;
    sample.Letter = "я"[0];
    sample.WideLetter = L'ё';
    sample.Flag = true;
    sample.Fruit = frCherry;
    sample.Fruits = {frApple, frCherry};
    sample.Shade = shDark;
    sample.Single = 0.1F;
    sample.Double = 0.5;
    sample.Extended = 1e300L;
    sample.Text = "\"text\"";
    sample.Secret = "secret";
    sample.WideText = L"wide";
    sample.Any = "any";
    sample.GetPart().Width = 7;
    sample.Lines.SetText("one\n\nthree");
    sample.Items.Add().Text = "first";
    sample.Items.Add().Width = 2;
}

// The values that every kind of storage keeps, got without the help of the tables.
inline AnsiString DescribeSample(TSample& s)
{
    AnsiString text =
        Format("%d %d %d %c %d %d %d %d %d %g %g %g %s %s %d %s", s.GetNumber(), s.Big, s.Byte, s.Letter, s.WideLetter,
               s.Flag, s.Fruit, s.Fruits.ToBits(), s.Shade, s.Single, s.Double, static_cast<double>(s.Extended), s.Text,
               s.Any.ToString(), s.GetPart().Width, s.Lines.GetText());
    for (const TSampleItem& item : s.Items)
        text += Format("{%s %d}", item.Text, item.Width);
    return text;
}
