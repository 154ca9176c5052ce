// Events: callable members that hold one handler or none.
//
//     TEvent<TObject*, bool&> OnCloseQuery;
//     form.OnCloseQuery = {this, &TMainForm::FormCloseQuery};    // or any lambda, or nullptr
//     OnCloseQuery(this, canClose);                              // does nothing without a handler
#pragma once

#include "toolkit/core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

template <class... Args>
class TEvent
{
public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}

    template <class Handler>
    requires(!std::same_as<Handler, TEvent> && std::invocable<Handler&, Args...>) TEvent(Handler handler)
        : handler_{std::make_shared<const TFunction>(std::move(handler))}
    {}

    template <class Object, class Class>
    TEvent(Object* object, void (Class::*method)(Args...))
        : TEvent{[object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }}
    {}

    explicit operator bool() const { return handler_ != nullptr; }

    void operator()(Args... args) const
    {
        // The copy keeps a handler alive that replaces itself or destroys the sender.
        if (const auto handler = handler_)
            (*handler)(std::forward<Args>(args)...);
    }

private:
    using TFunction = std::function<void(Args...)>;

    std::shared_ptr<const TFunction> handler_;
};

using TNotifyEvent = TEvent<TObject*>;

// An object and one of its methods. Unlike an event's handler it can be compared, and so be found again in a list.
template <class... Args>
class TMethod
{
public:
    TMethod() = default;

    template <class Object, std::derived_from<TObject> Class>
    TMethod(Object* object, void (Class::*method)(Args...))
        : target_{static_cast<Class*>(object)}, method_{static_cast<void (TObject::*)(Args...)>(method)}
    {}

    TObject* GetTarget() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }

    void operator()(Args... args) const
    {
        if (target_ != nullptr)
            (target_->*method_)(std::forward<Args>(args)...);
    }

    friend bool operator==(const TMethod&, const TMethod&) = default;

private:
    TObject* target_ = nullptr;
    void (TObject::*method_)(Args...) = nullptr;
};
