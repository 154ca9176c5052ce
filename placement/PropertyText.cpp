#include "placement/PropertyText.h"

#include "toolkit/controls/Form.h"
#include "toolkit/controls/Screen.h"

namespace {

constexpr std::string_view kNoComponent = "(null)";
constexpr int kStoredSetMembers = 32;

AnsiString SetToText(const TPropertyType& type, std::int64_t bits)
{
    AnsiString names;
    for (int member = 0; member < kStoredSetMembers; ++member) {
        if ((bits >> member & 1) != 0)
            names.append(names.empty() ? "" : ",").append(type.EnumeratorName(member));
    }
    return Format("[%s]", names);
}

std::uint32_t TextToSet(const TPropertyType& type, std::string_view text)
{
    std::uint32_t bits = 0;
    for (const std::string_view name : SplitWords(text, TCharSet{" ,[]"})) {
        if (const auto member = type.FindName(name); member && *member < kStoredSetMembers)
            bits |= 1U << *member;
    }
    return bits;
}

AnsiString OwnerName(const TComponent& owner)
{
    if (!owner.GetName().empty())
        return owner.GetName();
    const AnsiString className = owner.ClassName();
    return className.starts_with('T') ? className.substr(1) : className;
}

AnsiString ReferenceToText(const TComponent* component, const TComponent* form)
{
    if (component == nullptr)
        return AnsiString{kNoComponent};
    const TComponent* owner = component->GetOwner();
    if (owner == form || owner == nullptr)
        return component->GetName();
    return Format("%s.%s", OwnerName(*owner), component->GetName());
}

TComponent* TextToReference(std::string_view text, const TComponent* form)
{
    if (SameText(text, kNoComponent))
        return nullptr;
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return form != nullptr ? form->FindComponent(text) : nullptr;
    for (const TForm* other : Screen().GetForms()) {
        if (SameText(OwnerName(*other), text.substr(0, point)))
            return other->FindComponent(text.substr(point + 1));
    }
    return nullptr;
}

AnsiString ValueToText(const TPropertyType& type, const TVariant& value)
{
    switch (type.Kind) {
    case tkChar: return AnsiString(1, static_cast<char>(value.ToInteger()));
    case tkWChar: return AnsiString(1, WideToAnsi(static_cast<wchar_t>(value.ToInteger())));
    case tkEnumeration: return AnsiString{type.EnumeratorName(value.ToInteger())};
    case tkSet: return SetToText(type, value.ToInteger());
    case tkFloat: return FloatToStr(value.ToFloat(), type.Size);
    case tkWString: return {};
    default: return value.ToString();
    }
}

// Empty when the text says nothing.
TVariant TextToValue(const TPropertyType& type, std::string_view text)
{
    switch (type.Kind) {
    case tkInteger:
    case tkInt64: return TryStrToInt64(text).value_or(0);
    case tkChar: return text.empty() ? TVariant{} : static_cast<unsigned char>(text[0]);
    case tkWChar: return text.empty() ? L'\0' : AnsiToWide(text[0]);
    case tkEnumeration: return type.FindName(text) ? *type.FindName(text) : TVariant{};
    case tkSet: return TextToSet(type, text);
    case tkWString: return {};
    default: return text;
    }
}

} // namespace

std::optional<AnsiString> PropertyToText(const TPersistent& instance, const TProperty& property, const TComponent* form)
{
    AnsiString text;
    if (property.Kind() == tkReference)
        text = ReferenceToText(static_cast<const TComponent*>(property.ObjectOf(instance)), form);
    else if (property.HasValue())
        text = ValueToText(*property.Type, property.GetValue(instance));
    if (text.empty() && !(property.Kind() == tkString && property.HasValue()))
        return std::nullopt;
    return text;
}

void TextToProperty(TPersistent& instance, const TProperty& property, const TComponent* form, std::string_view text)
{
    if (property.Kind() == tkReference)
        property.SetReference(instance, TextToReference(text, form));
    else if (const TVariant value = TextToValue(*property.Type, text); property.HasValue() && value.Kind() != varEmpty)
        property.SetValue(instance, value);
}
