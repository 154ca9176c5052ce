// Scope guards: the second half of a begin/end pair runs on every way out of a block.
#pragma once

#include <exception>
#include <utility>

// Base of what has an identity or a duty to discharge once, and so is neither copied nor moved.
class NonCopyable
{
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

template <typename Action>
class [[nodiscard]] ScopeExit : NonCopyable
{
public:
    explicit ScopeExit(Action action) : action_{std::move(action)} {}
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

// Marks nested work: the counter is above zero while any guard on it lives.
class [[nodiscard]] CounterGuard : NonCopyable
{
public:
    explicit CounterGuard(int& counter) : counter_{counter} { ++counter_; }
    ~CounterGuard() { --counter_; }

private:
    int& counter_;
};

// Gives a variable another value for the length of a block.
template <typename T>
class [[nodiscard]] ValueGuard : NonCopyable
{
public:
    template <typename U>
    ValueGuard(T& variable, U&& value) : variable_{variable}, former_{std::exchange(variable, std::forward<U>(value))}
    {}
    ~ValueGuard() { variable_ = std::move(former_); }

private:
    T& variable_;
    T former_;
};

// Brackets a block with BeginUpdate and EndUpdate.
template <typename Updatable>
class [[nodiscard]] UpdateGuard : NonCopyable
{
public:
    explicit UpdateGuard(Updatable& object) : object_{object} { object_.BeginUpdate(); }

    // The end of an update runs change handlers, which may throw. An exception that is already on its way comes first.
    ~UpdateGuard() noexcept(false)
    {
        const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart_;
        try {
            object_.EndUpdate();
        } catch (...) {
            if (!unwinding)
                throw;
        }
    }

private:
    Updatable& object_;
    int exceptionsAtStart_ = std::uncaught_exceptions();
};
