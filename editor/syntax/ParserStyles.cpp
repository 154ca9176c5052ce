#include "editor/syntax/ParserStyles.h"

#include "editor/base/Colors.h"
#include "editor/base/CustomParser.h"
#include "toolkit/core/Publish.h"

#include <algorithm>

namespace {

using TColors = TCustomRizoZidezaColors;

// One of an editor's colours, and the style that holds it as its text colour or as its background.
struct TColorLink
{
    std::string_view StyleName;
    bool IsBackground;
    TColor (TColors::*Get)() const;
    void (TColors::*Set)(TColor);
};

constexpr TColorLink kColorLinks[] = {
    {kActiveSelectionStyle, false, &TColors::GetSelColor, &TColors::SetSelColor},
    {kActiveSelectionStyle, true, &TColors::GetSelBackColor, &TColors::SetSelBackColor},
    {kInactiveSelectionStyle, false, &TColors::GetInActiveSelColor, &TColors::SetInActiveSelColor},
    {kInactiveSelectionStyle, true, &TColors::GetInActiveSelBackColor, &TColors::SetInActiveSelBackColor},
    {kSearchMatchStyle, false, &TColors::GetSearchMatchColor, &TColors::SetSearchMatchColor},
    {kSearchMatchStyle, true, &TColors::GetSearchMatchBackColor, &TColors::SetSearchMatchBackColor},
    {kDisabledStyle, false, &TColors::GetDisabledColor, &TColors::SetDisabledColor},
    {kReadOnlyStyle, false, &TColors::GetReadOnlyColor, &TColors::SetReadOnlyColor},
};

} // namespace

PUBLISH(TRizoParserStyle, TCollectionItem, PROPERTY(FontColor).Default(clWindowText), PROPERTY(FontStyle).Default(0),
        PROPERTY(Color).Default(clWindow), FIELD(Name), FIELD(Description).NotStored())

void TRizoParserStyle::Load(const TRizoStyleRecord& record)
{
    Name = record.Name;
    Description = record.Description;
    SetFontColor(record.FontColor);
    SetFontStyle(record.FontStyle);
    SetColor(record.Color);
}

bool TRizoParserStyle::IsColorStyle() const
{
    return TRizoParserStyles::IndexOfColor(Name) >= 0;
}

TRizoParserStyles::TRizoParserStyles(TCustomRizoParser* parser)
{
    if (parser == nullptr)
        return;
    for (const std::string_view name : kColorStyleNames)
        AddStyle(name, cmDefault, false);
    parser_ = parser; // not before: it is still being constructed, and can't be told of changes
}

void TRizoParserStyles::AddStyle(std::string_view name, TRizoColorMapping mapping, bool insert, bool onlyIfExists,
                                 const TRizoParserStyles* source)
{
    const int sourceIndex = source != nullptr ? source->IndexOfName(name) : -1;
    if (onlyIfExists && sourceIndex < 0)
        return;
    const UpdateGuard update{*this};
    TRizoParserStyle& style = Insert(insert ? 0 : GetCount());
    style.Name = name;
    if (const auto record = FindStyleRecord(mapping, name))
        style.Load(*record);
    if (sourceIndex >= 0)
        style.Assign((*source)[sourceIndex]);
}

void TRizoParserStyles::LoadStyles(std::span<const TRizoStyleRecord> records)
{
    const UpdateGuard update{*this};
    Clear();
    for (const TRizoStyleRecord& record : records)
        Add().Load(record);
}

void TRizoParserStyles::ClearExceptColors()
{
    const UpdateGuard update{*this};
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (!(*this)[i].IsColorStyle())
            Delete(i);
    }
}

int TRizoParserStyles::IndexOfName(std::string_view name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (AnsiSameText((*this)[i].Name, name))
            return i;
    }
    return -1;
}

int TRizoParserStyles::IndexOfColor(std::string_view name)
{
    const auto found = std::ranges::find_if(kColorStyleNames, [&](auto other) { return SameText(other, name); });
    return found == kColorStyleNames.end() ? -1 : static_cast<int>(found - kColorStyleNames.begin());
}

void TRizoParserStyles::UpdateColors(TCustomRizoZidezaColors& colors, bool toStyles)
{
    // An editor answers each colour that it is given by sending all of its own, which would undo the rest of the copy.
    if (copyingColors_)
        return;
    const ValueGuard copying{copyingColors_, true};
    for (const TColorLink& link : kColorLinks) {
        const int index = IndexOfName(link.StyleName);
        if (index < 0)
            continue;
        TRizoParserStyle& style = (*this)[index];
        if (!toStyles)
            (colors.*link.Set)(link.IsBackground ? style.GetColor() : style.GetFontColor());
        else if (link.IsBackground)
            style.SetColor((colors.*link.Get)());
        else
            style.SetFontColor((colors.*link.Get)());
    }
}

void TRizoParserStyles::Update(TCollectionItem* /*item*/)
{
    if (parser_ != nullptr && !copyingColors_)
        parser_->Changed();
}

void Rizoparser::UpdateParserStyles(TRizoParserStyles& styles, TRizoColorMapping mapping)
{
    const UpdateGuard update{styles};
    for (TRizoParserStyle& style : styles) {
        if (const auto record = FindStyleRecord(mapping, style.Name))
            style.Load(*record);
    }
}
