#pragma once

#include <functional>

/// Adds a step that is run whenever the engine shuts down.
void AtEveryShutdown(std::function<void()> step);
void RunShutdownSteps();

/// A static that lasts for one run of the game, so that a test can restart the game within its process.
template <class T>
class PerRun {
public:
    PerRun() {
        AtEveryShutdown([this] { m_value = T{}; });
    }
    PerRun(T initial) : m_value(initial) {
        AtEveryShutdown([this, initial] { m_value = initial; });
    }
    PerRun(const PerRun&) = delete;

    PerRun& operator=(T value) {
        m_value = std::move(value);
        return *this;
    }
    operator T&() { return m_value; }
    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    T m_value{};
};
