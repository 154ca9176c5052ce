// A class as a value: it makes objects of that class and recognises them.
#pragma once

#include <memory>
#include <typeinfo>

template <class Base, class... Args>
struct TClassOf
{
    std::unique_ptr<Base> (*Create)(Args...) = nullptr;
    bool (*Includes)(const Base*) = nullptr;
    const std::type_info* Type = nullptr;

    explicit operator bool() const { return Type != nullptr; }
};

// `ClassOf<TRizoPainter>` converts to the TClassOf of any of its bases.
template <class Class>
struct TClassTag
{
    template <class Base, class... Args>
    operator TClassOf<Base, Args...>() const
    {
        return {[](Args... args) -> std::unique_ptr<Base> { return std::make_unique<Class>(args...); },
                [](const Base* object) { return dynamic_cast<const Class*>(object) != nullptr; }, &typeid(Class)};
    }
};

template <class Class>
inline constexpr TClassTag<Class> ClassOf{};
