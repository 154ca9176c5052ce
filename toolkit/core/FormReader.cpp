#include "toolkit/core/FormReader.h"

#include "toolkit/core/ClassRegistry.h"
#include "toolkit/core/Collection.h"
#include "toolkit/core/ComponentLoader.h"
#include "toolkit/core/FormScanner.h"
#include "toolkit/core/Property.h"
#include "toolkit/core/StringList.h"

namespace {

class TFormReader
{
public:
    TFormReader(TComponent& root, std::string_view description) : root_{root}, scanner_{description}, loader_{root} {}

    void Read()
    {
        ReadRootHeading();
        ReadBody(root_);
        scanner_.ExpectEnd();
        CheckChildren();
        for (const TLink& link : references_)
            ResolveReference(link);
        for (const TLink& link : handlers_)
            ResolveHandler(link);
    }

    void Finish() { loader_.Finish(); }
    int GetLine() const { return linkLine_ != 0 ? linkLine_ : scanner_.GetLine(); }

private:
    // A name that can be looked up only when all has been read.
    struct TLink
    {
        TPersistent* Instance;
        const TProperty* Property;
        std::string_view Name;
        int Line;
    };

    void ReadRootHeading()
    {
        const std::string_view name = scanner_.Word();
        scanner_.Expect(':');
        if (const std::string_view className = scanner_.Word(); className != root_.ClassName())
            throw Exception{Format("%s is not the form's class, %s", className, root_.ClassName())};
        // Of several windows made from one description, only the first bears its name.
        if (root_.GetOwner() == nullptr || root_.GetOwner()->FindComponent(name) == nullptr)
            root_.SetName(name);
    }

    void ReadBody(TPersistent& instance)
    {
        scanner_.Expect('{');
        while (!scanner_.Accept('}')) {
            const std::string_view word = scanner_.Word();
            if (scanner_.Accept('='))
                ReadProperty(instance, word);
            else if (scanner_.Accept(':'))
                ReadComponent(instance, word, scanner_.Word());
            else
                ReadComponent(instance, {}, word);
            scanner_.Accept(';');
        }
    }

    void ReadComponent(TPersistent& container, std::string_view name, std::string_view className)
    {
        const TComponentFactory factory = FindComponentClass(className);
        if (factory == nullptr)
            throw Exception{Format("Unknown class %s", className)};
        auto* parent = dynamic_cast<TComponent*>(&container);
        if (parent == nullptr)
            throw Exception{Format("A %s cannot hold a %s", container.ClassName(), className)};

        TComponent& component = *factory(root_);
        component.SetName(name);
        if (const TProperty* child = root_.GetProperties().Find(name, {tkChild}))
            child->SetReference(root_, &component);
        loader_.Add(component, *parent);
        ReadBody(component);
    }

    void ReadProperty(TPersistent& instance, std::string_view path)
    {
        const std::string_view name = path.substr(0, path.find('.'));
        const TProperty* property = instance.GetProperties().Find(name);
        if (property == nullptr)
            throw Exception{Format("%s has no property %s", instance.ClassName(), name)};
        if (name != path) {
            ReadProperty(NestedObject(instance, *property), path.substr(name.size() + 1));
            return;
        }
        switch (property->Kind()) {
        case tkClass: ReadObject(NestedObject(instance, *property)); break;
        case tkReference: references_.push_back({&instance, property, scanner_.Word(), scanner_.GetLine()}); break;
        case tkMethod: handlers_.push_back({&instance, property, scanner_.Word(), scanner_.GetLine()}); break;
        case tkNumbers: ReadNumbers(instance, *property); break;
        default: property->SetValue(instance, ReadValue(*property)); break;
        }
    }

    static TPersistent& NestedObject(TPersistent& instance, const TProperty& property)
    {
        TPersistent* object = property.Kind() == tkClass ? property.ObjectOf(instance) : nullptr;
        if (object == nullptr)
            throw Exception{Format("%s has no properties of its own", property.Name)};
        return *object;
    }

    void ReadObject(TPersistent& object)
    {
        if (auto* strings = dynamic_cast<TStrings*>(&object)) {
            const UpdateGuard update{*strings};
            strings->Clear();
            ReadList([&] { strings->Add(scanner_.String()); });
        } else if (auto* collection = dynamic_cast<TCollection*>(&object)) {
            const UpdateGuard update{*collection};
            collection->Clear();
            ReadList([&] { ReadBody(collection->AddItem()); });
        } else {
            ReadBody(object);
        }
    }

    void ReadList(const auto& readElement)
    {
        scanner_.Expect('[');
        while (!scanner_.Accept(']')) {
            readElement();
            scanner_.Accept(',');
        }
    }

    void ReadNumbers(TPersistent& instance, const TProperty& property)
    {
        std::vector<int> numbers{StrToInt(scanner_.Word())};
        while (numbers.size() < property.Type->Size) {
            scanner_.Expect(',');
            numbers.push_back(StrToInt(scanner_.Word()));
        }
        property.SetNumbers(instance, numbers.data());
    }

    TVariant ReadValue(const TProperty& property)
    {
        switch (property.Kind()) {
        case tkString:
        case tkWString: return scanner_.String();
        case tkChar: return static_cast<unsigned char>(ReadCharacter());
        case tkWChar: return AnsiToWide(ReadCharacter());
        case tkFloat: return TVariant{scanner_.Word()}.ToFloat();
        case tkEnumeration: return ValueNamed(property, scanner_.Word());
        case tkSet: return ReadSet(property);
        case tkVariant: return scanner_.AtString() ? TVariant{scanner_.String()} : ReadInteger(property);
        default: return ReadInteger(property);
        }
    }

    char ReadCharacter()
    {
        const AnsiString text = scanner_.String();
        if (text.size() != 1)
            throw Exception{Format("\"%s\" is not one character", text)};
        return text[0];
    }

    std::uint64_t ReadSet(const TProperty& property)
    {
        std::uint64_t bits = 0;
        ReadList([&] { bits |= std::uint64_t{1} << ValueNamed(property, scanner_.Word()); });
        return bits;
    }

    std::int64_t ReadInteger(const TProperty& property)
    {
        const std::string_view word = scanner_.Word();
        const auto number = word.starts_with("0x") ? TryStrToInt64(word.substr(2), 16) : TryStrToInt64(word);
        return number ? *number : ValueNamed(property, word);
    }

    static int ValueNamed(const TProperty& property, std::string_view name)
    {
        if (const auto value = property.Type->FindName(name))
            return *value;
        throw Exception{Format("%s is not a value of %s", name, property.Name)};
    }

    void CheckChildren() const
    {
        for (const TProperty* child : root_.GetProperties().List({tkChild})) {
            if (root_.FindComponent(child->Name) == nullptr)
                throw Exception{Format("The component %s is missing", child->Name)};
        }
    }

    void ResolveReference(const TLink& link)
    {
        linkLine_ = link.Line;
        TComponent* target = SameText(link.Name, root_.GetName()) ? &root_ : root_.FindComponent(link.Name);
        if (target == nullptr)
            throw Exception{Format("Unknown component %s", link.Name)};
        link.Property->SetReference(*link.Instance, target);
    }

    void ResolveHandler(const TLink& link)
    {
        linkLine_ = link.Line;
        const TProperty* handler = root_.GetProperties().Find(link.Name, {tkHandler});
        if (handler == nullptr)
            throw Exception{Format("Unknown handler %s", link.Name)};
        link.Property->SetHandler(*link.Instance, root_, *handler);
    }

    TComponent& root_;
    TFormScanner scanner_;
    TComponentLoader loader_;
    std::vector<TLink> references_;
    std::vector<TLink> handlers_;
    int linkLine_ = 0;
};

} // namespace

void ReadForm(TComponent& root, std::string_view formName, std::string_view description)
{
    TFormReader reader{root, description};
    try {
        reader.Read();
    } catch (const Exception& error) {
        throw EFormError{Format("Form %s, line %d: %s", formName, reader.GetLine(), error.what())};
    }
    reader.Finish();
}
