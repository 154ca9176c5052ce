#include "editor/base/Attributes.h"

#include <utility>

namespace {

constexpr std::pair<TFontStyle, TRizoConsistentAttr> kStyleAttributes[] = {
    {fsBold, caBold}, {fsItalic, caItalic}, {fsUnderline, caUnderline}, {fsStrikeOut, caStrikeOut}};

} // namespace

template <class Field, class Value>
bool TCustomRizoZidezaAttributes::Store(Field& field, Value value, TRizoConsistentAttr attribute)
{
    if (field == value && GetConsistentAttributes().Contains(attribute))
        return false;
    field = value;
    consistent_.Include(attribute);
    return true;
}

template <class Field, class Value>
void TCustomRizoZidezaAttributes::Set(Field& field, Value value, TRizoConsistentAttr attribute)
{
    if (Store(field, value, attribute))
        Update();
}

void TCustomRizoZidezaAttributes::SetCharset(TFontCharset charset)
{
    Set(charset_, charset, caCharSet);
}

void TCustomRizoZidezaAttributes::SetColor(TColor color)
{
    Set(color_, color, caColor);
}

void TCustomRizoZidezaAttributes::SetBkColor(TColor color)
{
    Set(bkColor_, color, caBkColor);
}

void TCustomRizoZidezaAttributes::SetName(std::string_view name)
{
    Set(name_, name, caFace);
}

void TCustomRizoZidezaAttributes::SetPitch(TFontPitch pitch)
{
    Set(pitch_, pitch, caPitch);
}

void TCustomRizoZidezaAttributes::SetSize(int size)
{
    Set(size_, size, caSize);
}

void TCustomRizoZidezaAttributes::SetUserData(int data)
{
    Set(userData_, data, caUserData);
}

void TCustomRizoZidezaAttributes::SetUrl(std::string_view url)
{
    Set(url_, url, caUrl);
}

void TCustomRizoZidezaAttributes::SetStyle(TFontStyles style)
{
    if (!Store(style_, style, caStyle))
        return;
    for (const auto& [member, attribute] : kStyleAttributes) {
        if (style.Contains(member))
            consistent_.Include(attribute);
    }
    Update();
}

void TCustomRizoZidezaAttributes::SetScriptStyle(TRizoScriptStyle script)
{
    if (!Store(scriptStyle_, script, caScriptStyle))
        return;
    consistent_.Set(caSubScript, script == ssSubScript);
    consistent_.Set(caSuperScript, script == ssSuperScript);
    Update();
}

void TCustomRizoZidezaAttributes::Assign(const TPersistent& source)
{
    if (const auto* font = dynamic_cast<const TFont*>(&source))
        AssignFont(*font);
    else if (const auto* other = dynamic_cast<const TCustomRizoZidezaAttributes*>(&source))
        AssignAttributes(*other);
    else
        TPersistent::Assign(source);
}

void TCustomRizoZidezaAttributes::AssignFont(const TFont& font)
{
    const UpdateGuard update{*this};
    SetColor(font.GetColor());
    SetName(font.GetName());
    SetCharset(font.GetCharset());
    SetStyle(font.GetStyle());
    SetSize(font.GetSize());
    SetPitch(font.GetPitch());
    SetScriptStyle(ssNormal);
}

void TCustomRizoZidezaAttributes::AssignAttributes(const TCustomRizoZidezaAttributes& other)
{
    const UpdateGuard update{*this};
    SetColor(other.GetColor());
    SetBkColor(other.GetBkColor());
    SetName(other.GetName());
    SetCharset(other.GetCharset());
    SetSize(other.GetSize());
    SetStyle(other.GetStyle());
    SetPitch(other.GetPitch());
    SetScriptStyle(other.GetScriptStyle());
    SetUserData(other.GetUserData());
    SetUrl(other.GetUrl());
}
