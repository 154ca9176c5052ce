// stream   the signature, the body's size, the body's checksum, the body (a value)
// value    a tag byte, then what the tag calls for
// number   seven bits to a byte, lowest first; the top bit says that more follow
// text     its length, its bytes
#include "toolkit/core/ComponentStream.h"

#include "toolkit/core/Collection.h"
#include "toolkit/core/ComponentLoader.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Property.h"
#include "toolkit/core/StringList.h"

#include <optional>

namespace {

enum class TTag : std::uint8_t {
    Empty,
    Boolean,   // a number
    Integer,   // a number
    Float,     // a text
    String,    // a text
    Reference, // a text, empty for none
    Strings,   // a count, that many texts
    Items,     // a count, that many values
    Object,    // pairs of a name and a value, then an empty name
};

struct THeader
{
    std::uint32_t Signature;
    std::uint32_t Size;
    std::uint32_t Checksum;
};

constexpr std::uint32_t kSignature = 0x31535054; // "TPS1"
constexpr int kExactFloatDigits = 21;
constexpr unsigned kNumberBits = 7;
constexpr unsigned kMoreFollows = 1U << kNumberBits;

// FNV-1a
std::uint32_t ChecksumOf(std::string_view bytes)
{
    std::uint32_t hash = 2166136261U;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    return hash;
}

void Require(bool condition)
{
    if (!condition)
        throw EStreamError{"Поток данных повреждён"};
}

class TWriter
{
public:
    const AnsiString& GetBytes() const { return bytes_; }

    void WriteObject(const TPersistent& object)
    {
        if (const auto* strings = dynamic_cast<const TStrings*>(&object)) {
            WriteTag(TTag::Strings);
            WriteNumber(strings->GetCount());
            for (int i = 0; i < strings->GetCount(); ++i)
                WriteText(strings->Get(i));
        } else if (const auto* collection = dynamic_cast<const TCollection*>(&object)) {
            WriteTag(TTag::Items);
            WriteNumber(collection->GetCount());
            for (int i = 0; i < collection->GetCount(); ++i)
                WriteObject(collection->ItemAt(i));
        } else {
            WriteTag(TTag::Object);
            for (const TProperty* property : object.GetProperties().List()) {
                if (property->IsStored(object) && !property->IsAtDefault(object))
                    WriteProperty(object, *property);
            }
            WriteText({});
        }
    }

private:
    void WriteProperty(const TPersistent& instance, const TProperty& property)
    {
        const TPersistent* object = property.ObjectOf(instance);
        if (property.HasValue()) {
            WriteText(property.Name);
            WriteVariant(property.GetValue(instance));
        } else if (property.Kind() == tkReference) {
            WriteText(property.Name);
            WriteTag(TTag::Reference);
            WriteText(object != nullptr ? static_cast<const TComponent*>(object)->GetName() : AnsiString{});
        } else if (object != nullptr) {
            WriteText(property.Name);
            WriteObject(*object);
        }
    }

    void WriteVariant(const TVariant& value)
    {
        constexpr TTag kTags[] = {TTag::Empty, TTag::Boolean, TTag::Integer, TTag::Float, TTag::String};
        WriteTag(kTags[value.Kind()]);
        switch (value.Kind()) {
        case varEmpty: break;
        case varBoolean:
        case varInteger: WriteNumber(value.ToInteger()); break;
        case varFloat: WriteText(FloatToStr(value.ToFloat(), kExactFloatDigits)); break;
        case varString: WriteText(value.ToString()); break;
        }
    }

    void WriteTag(TTag tag) { bytes_ += static_cast<char>(tag); }

    void WriteNumber(std::uint64_t number)
    {
        for (; number >= kMoreFollows; number >>= kNumberBits)
            bytes_ += static_cast<char>(number | kMoreFollows);
        bytes_ += static_cast<char>(number);
    }

    void WriteText(std::string_view text)
    {
        WriteNumber(text.size());
        bytes_ += text;
    }

    AnsiString bytes_;
};

// It descends only where the object does, and every round of a loop takes a byte: no input can run away with it.
class TReader
{
public:
    TReader(std::string_view bytes, TComponent* root) : rest_{bytes}, root_{root} {}

    void ReadObject(TPersistent& object)
    {
        const TTag tag = ReadTag();
        if (auto* strings = dynamic_cast<TStrings*>(&object)) {
            Require(tag == TTag::Strings);
            const UpdateGuard update{*strings};
            strings->Clear();
            for (auto left = ReadNumber(); left > 0; --left)
                strings->Add(ReadText());
        } else if (auto* collection = dynamic_cast<TCollection*>(&object)) {
            Require(tag == TTag::Items);
            const UpdateGuard update{*collection};
            collection->Clear();
            for (auto left = ReadNumber(); left > 0; --left)
                ReadObject(collection->AddItem());
        } else {
            Require(tag == TTag::Object);
            for (auto name = ReadText(); !name.empty(); name = ReadText())
                ReadProperty(object, name);
        }
    }

private:
    void ReadProperty(TPersistent& instance, std::string_view name)
    {
        const TProperty* property = instance.GetProperties().Find(name);
        if (property == nullptr)
            throw EStreamError{Format("%s has no property %s", instance.ClassName(), name)};
        if (property->Kind() == tkReference) {
            Require(ReadTag() == TTag::Reference);
            property->SetReference(instance, FindComponent(ReadText()));
        } else if (TPersistent* object = property->ObjectOf(instance)) {
            ReadObject(*object);
        } else {
            property->SetValue(instance, ReadVariant());
        }
    }

    // Among what the root owns, then among the root and its siblings.
    TComponent* FindComponent(std::string_view name) const
    {
        for (TComponent* scope = root_; scope != nullptr && !name.empty(); scope = scope->GetOwner()) {
            if (TComponent* found = scope->FindComponent(name))
                return found;
            if (SameText(scope->GetName(), name))
                return scope;
        }
        return nullptr;
    }

    TVariant ReadVariant()
    {
        switch (const TTag tag = ReadTag()) {
        case TTag::Boolean: return ReadNumber() != 0;
        case TTag::Integer: return ReadNumber();
        case TTag::Float: return TVariant{ReadText()}.ToFloat();
        case TTag::String: return ReadText();
        default: Require(tag == TTag::Empty); return {};
        }
    }

    TTag ReadTag() { return static_cast<TTag>(Take(1)[0]); }
    std::string_view ReadText() { return Take(ReadNumber()); }

    std::uint64_t ReadNumber()
    {
        std::uint64_t number = 0;
        for (unsigned shift = 0;; shift += kNumberBits) {
            Require(shift < 64);
            const auto byte = static_cast<unsigned char>(Take(1)[0]);
            number |= std::uint64_t{byte % kMoreFollows} << shift;
            if (byte < kMoreFollows)
                return number;
        }
    }

    std::string_view Take(std::uint64_t size)
    {
        Require(size <= rest_.size());
        const std::string_view bytes = rest_.substr(0, static_cast<std::size_t>(size));
        rest_.remove_prefix(bytes.size());
        return bytes;
    }

    std::string_view rest_;
    TComponent* root_;
};

AnsiString ReadBody(TStream& stream)
{
    THeader header{};
    stream.ReadBuffer(&header, sizeof header);
    Require(header.Signature == kSignature && header.Size <= stream.GetSize() - stream.GetPosition());
    AnsiString body(header.Size, '\0');
    stream.ReadBuffer(body.data(), body.size());
    Require(ChecksumOf(body) == header.Checksum);
    return body;
}

} // namespace

void WriteComponentStream(TStream& stream, const TPersistent& object)
{
    TWriter writer;
    writer.WriteObject(object);
    const AnsiString& body = writer.GetBytes();
    const THeader header{kSignature, static_cast<std::uint32_t>(body.size()), ChecksumOf(body)};
    stream.Write(&header, sizeof header);
    stream.WriteText(body);
}

void ReadComponentStream(TStream& stream, TPersistent& object)
{
    const AnsiString body = ReadBody(stream);
    auto* component = dynamic_cast<TComponent*>(&object);
    std::optional<TComponentLoader> loader;
    if (component != nullptr)
        loader.emplace(*component);
    try {
        TReader{body, component}.ReadObject(object);
    } catch (const EConvertError& error) {
        throw EStreamError{error.what()};
    }
    if (loader)
        loader->Finish();
}
