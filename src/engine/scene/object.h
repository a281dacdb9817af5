#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

/// A slot and its generation: it reads as dead once the object that held the slot is gone.
struct ObjectId {
    uint32_t slot = 0, generation = 0;

    bool alive() const;
    bool operator==(const ObjectId&) const = default;
};

/// Whatever can be referred to weakly, and can own subscriptions, tweens and callbacks. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    ObjectId id() const { return m_id; }

protected:
    /// Empties every reference to this object ahead of its deletion.
    void Expire();

private:
    ObjectId m_id;
};

/// The class's name with its namespace.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyReference(const std::type_info& type);

/// A weak link, empty once its target is destroyed. Following an empty one abandons the current handler and logs an
/// error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : m_target(target), m_id(target ? target->id() : ObjectId{}) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return m_id.alive() ? m_target : nullptr; }
    T& operator*() const {
        if (!m_id.alive()) ThrowEmptyReference(typeid(T*));
        return *m_target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return m_id.alive(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

private:
    T* m_target = nullptr;
    ObjectId m_id;
};
