// The table in which a class publishes its properties. Its declaration opens with PUBLISHED; its source says:
//
//     PUBLISH(TButton, TWinControl,     // the class and its base
//             PROPERTY(Default),        // GetDefault() and SetDefault()
//             PROPERTY(Font),           // GetFont() gives a persistent object by reference: no setter is needed
//             FIELD(ModalResult),       // a plain member
//             FIELD(OnClick),           // so is an event
//             FIELD(Flat).Default(false), FIELD(Description).NotStored(),
//             SETTER(Glyph, LoadGlyph), // for forms only: a method that takes one value, or several integers
//             Property<Self>("ShortCut", [](Self& self) { ... }, [](Self& self, std::string_view text) { ... }))
//
// The type decides the kind: integers, characters, bool, enumerations, TSet, floating point, strings, TVariant, a
// persistent object (held by value or by pointer), a pointer to a component, TEvent.
//
// A form lists in the same way what its description may name. Both kinds of member may be private:
//
//     PUBLISH(TAboutForm, TForm,
//             CHILD(OkBtn),        // TButton* OkBtn = nullptr; is set to the component of that name
//             HANDLER(OkBtnClick)) // a method with the event's parameters, or with none
#pragma once

#include "toolkit/core/Component.h"
#include "toolkit/core/PropertyTypes.h"

#include <memory>
#include <utility>

#define PUBLISH(Class, Base, ...)                                                                                      \
    const TPropertyTable& Class::GetProperties() const                                                                 \
    {                                                                                                                  \
        using namespace Publishing;                                                                                    \
        using Self [[maybe_unused]] = Class;                                                                           \
        static constexpr TProperty kEntries[] = {__VA_ARGS__};                                                         \
        static const TPropertyTable table{Base::GetProperties(), kEntries};                                            \
        return table;                                                                                                  \
    }

#define PROPERTY(name)                                                                                                 \
    Property<Self>(                                                                                                    \
        #name, [](Self& self) -> decltype(auto) { return self.Get##name(); },                                          \
        [](auto& self, const auto& value) { self.Set##name(value); })

#define FIELD(name) Field<Self, &Self::name>(#name)
#define SETTER(name, method) Setter<&Self::method>(#name, &Self::method)
#define CHILD(name) Child<Self, &Self::name>(#name)
#define HANDLER(name) Handler<&Self::name>(#name, &Self::name)

namespace Publishing {

template <class... Args>
constexpr const TPropertyType* EventTypeOf(const TEvent<Args...>* /*event*/)
{
    return &kEventType<Args...>;
}

template <class Self, class Target, class Set>
bool Link(TPersistent& instance, TPersistent* object)
{
    auto* target = dynamic_cast<Target>(object);
    if (target == nullptr && object != nullptr)
        return false;
    Set{}(static_cast<Self&>(instance), target);
    return true;
}

// `Get` and `Set` are lambdas without captures. `Set` is not looked at for events and nested objects.
template <class Self, class Get, class Set>
constexpr TProperty Property(std::string_view name, Get /*get*/, Set /*set*/)
{
    using T = std::remove_cvref_t<decltype(Get{}(std::declval<Self&>()))>;
    TProperty property{name};
    if constexpr (requires(T * event) { EventTypeOf(event); }) {
        property.Type = EventTypeOf(static_cast<T*>(nullptr));
        property.Locate = [](TPersistent& instance) -> void* { return &Get{}(static_cast<Self&>(instance)); };
    } else if constexpr (std::derived_from<T, TPersistent>) {
        property.Type = &kPlainType<tkClass>;
        property.Locate = [](TPersistent& instance) -> void* {
            return static_cast<TPersistent*>(&Get{}(static_cast<Self&>(instance)));
        };
    } else if constexpr (requires(T pointer) { *pointer; }) {
        property.Type = &kPlainType<tkClass>;
        property.Locate = [](TPersistent& instance) -> void* {
            return static_cast<TPersistent*>(std::to_address(Get{}(static_cast<Self&>(instance))));
        };
        if constexpr (std::convertible_to<T, TComponent*>) {
            property.Type = &kPlainType<tkReference>;
            property.Link = Link<Self, T, Set>;
        }
    } else {
        property.Type = &TValueTraits<T>::kType;
        property.Getter = [](TPersistent& instance) {
            return TValueTraits<T>::Pack(Get{}(static_cast<Self&>(instance)));
        };
        property.Setter = [](TPersistent& instance, const TVariant& value) {
            Set{}(static_cast<Self&>(instance), TValueTraits<T>::Unpack(value));
        };
    }
    return property;
}

template <class Self, auto Member>
constexpr TProperty Field(std::string_view name)
{
    return Property<Self>(
        name, [](Self & self) -> auto& { return self.*Member; },
        [](auto& self, const auto& value) { self.*Member = value; });
}

template <auto Method, class Class, class... Args>
constexpr TProperty Setter(std::string_view name, void (Class::* /*method*/)(Args...))
{
    TProperty property{name};
    if constexpr (sizeof...(Args) == 1) {
        using Traits = TValueTraits<std::common_type_t<Args...>>;
        property.Type = &Traits::kType;
        property.Setter = [](TPersistent& instance, const TVariant& value) {
            (static_cast<Class&>(instance).*Method)(Traits::Unpack(value));
        };
    } else {
        property.Type = &kPlainType<tkNumbers, sizeof...(Args)>;
        property.SetNumbers = [](TPersistent& instance, const int* numbers) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>)
            {
                (static_cast<Class&>(instance).*Method)(numbers[Index]...);
            }
            (std::index_sequence_for<Args...>{});
        };
    }
    return property;
}

template <class Self, auto Member>
constexpr TProperty Child(std::string_view name)
{
    using Pointer = std::remove_reference_t<decltype(std::declval<Self&>().*Member)>;
    const auto set = [](Self& self, Pointer child) { self.*Member = child; };
    return {.Name = name, .Type = &kPlainType<tkChild>, .Link = Link<Self, Pointer, decltype(set)>};
}

template <auto Method, class... Args>
inline constexpr auto kHandler = static_cast<THandler<Args...>>(Method);

template <auto Method, class Class, class... Args>
constexpr TProperty Handler(std::string_view name, void (Class::* /*method*/)(Args...))
{
    TProperty handler{.Name = name, .Type = &kPlainType<tkHandler>, .Method = &kHandler<Method, Args...>};
    if constexpr (sizeof...(Args) > 0)
        handler.EventType = &kEventType<Args...>;
    return handler;
}

} // namespace Publishing
