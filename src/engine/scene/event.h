#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/object.h"

/// Tells one member function from another.
using MethodId = std::array<char, 16>;

template <class Method>
MethodId IdOfMethod(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), &method, sizeof method);
    return id;
}

/// A function with an owner: `{this, &Type::Method}` or `{this, [this] { ... }}`. Calling it does nothing once the
/// owner is gone. The function may leave out all of the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <std::derived_from<Object> Owner, class F>
    Callback(Owner* owner, F function) : m_owner(owner->id()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            m_method = IdOfMethod(function);
            m_function = Adapt(std::bind_front(function, owner));
        } else {
            m_function = Adapt(std::move(function));
        }
    }

    void operator()(Args... args) const {
        if (!m_owner.alive()) return;
        const auto function = m_function;  // the call may reassign this callback
        Log::Guarded([&] { function(args...); });
    }
    explicit operator bool() const { return m_owner.alive(); }
    ObjectId owner() const { return m_owner; }
    const MethodId& method() const { return m_method; }

private:
    template <class F>
    static std::function<void(Args...)> Adapt(F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return function;
        } else {
            return [function](Args...) mutable { function(); };
        }
    }

    ObjectId m_owner;
    MethodId m_method{};
    std::function<void(Args...)> m_function;
};

/// A multicast notification. A raise goes over the listeners as they stood, in order of adding, skipping the dead.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(m_listeners, [](const auto& other) { return !other; });
        if (listener) m_listeners.push_back(std::move(listener));
    }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        const MethodId id = IdOfMethod(method);
        std::erase_if(m_listeners, [&](const auto& each) { return each.owner() == owner->id() && each.method() == id; });
    }
    void RemoveAll(const Object* owner) {
        std::erase_if(m_listeners, [&](const auto& each) { return each.owner() == owner->id(); });
    }
    void Clear() { m_listeners.clear(); }
    bool empty() const { return m_listeners.empty(); }

    void operator()(Args... args) const {
        const auto listeners = m_listeners;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> m_listeners;
};
