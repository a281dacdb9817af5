#pragma once

#include "engine/content/asset.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

enum class LoadStatus { None, Loading, Succeeded, Failed };

/// A load, in progress or done. Copies share it. What it loaded stays in memory until it is released or its last copy
/// is gone, and for as long after that as anything else holds the asset. `co_await` yields the result.
template <class Result>
class Loading {
public:
    Loading() = default;
    static Loading Begin(std::string key) {
        Loading load;
        load.m_state = std::make_shared<State>();
        load.m_state->key = std::move(key);
        return load;
    }

    LoadStatus status() const { return m_state ? m_state->status : LoadStatus::None; }
    /// Started and not released.
    bool valid() const { return status() != LoadStatus::None; }
    bool done() const { return status() != LoadStatus::Loading; }
    bool succeeded() const { return status() == LoadStatus::Succeeded; }
    /// Empty until the load has succeeded.
    Result result() const { return m_state ? m_state->result : Result{}; }
    std::string key() const { return m_state ? m_state->key : ""; }

    /// Calls back with the result, which is empty after a failure; at once when the load is done already.
    template <class Owner, class F>
    Loading Then(Owner* owner, F function) const {
        if (status() == LoadStatus::Loading) {
            m_state->completed.Add(owner, std::move(function));
        } else if (valid()) {
            Callback<Result>(owner, std::move(function))(result());
        }
        return *this;
    }

    /// Lets go of the result and drops waiting callbacks; an instantiated object is destroyed. Twice is harmless.
    void Release() const {
        if (!m_state) return;
        if constexpr (std::same_as<Result, Ref<GameObject>>) Destroy(m_state->result);
        m_state->status = LoadStatus::None;
        m_state->result = {};
        m_state->completed.Clear();
    }

    void Complete(Result result, bool succeeded) const {
        if (status() != LoadStatus::Loading) return;
        m_state->status = succeeded ? LoadStatus::Succeeded : LoadStatus::Failed;
        m_state->result = result;
        std::exchange(m_state->completed, {})(result);
    }

    bool await_ready() const { return done(); }
    void await_suspend(Routine::Frame frame) const {
        // outside any co_await, so the condition may hold the load itself
        Until(std::function<bool()>([load = *this] { return load.done(); })).await_suspend(frame);
    }
    Result await_resume() const { return result(); }

private:
    struct State {
        LoadStatus status = LoadStatus::Loading;
        std::string key;
        Result result{};
        Event<Result> completed;
    };
    std::shared_ptr<State> m_state;
};

template <class T>
using Handle = Loading<Shared<T>>;
template <class T>
using BatchHandle = Loading<std::vector<Shared<T>>>;
using InstanceHandle = Loading<Ref<GameObject>>;

/// Any load, whatever it yields: how it went, its key, and letting it go. Copies share the load.
class AnyLoading {
public:
    AnyLoading() = default;
    template <class Result>
    AnyLoading(Loading<Result> load) : m_load(std::make_shared<const Held<Result>>(std::move(load))) {}

    LoadStatus status() const { return m_load ? m_load->status() : LoadStatus::None; }
    bool valid() const { return status() != LoadStatus::None; }
    bool done() const { return status() != LoadStatus::Loading; }
    std::string key() const { return m_load ? m_load->key() : ""; }
    void Release() const {
        if (m_load) m_load->Release();
    }

private:
    struct Load {
        virtual ~Load() = default;
        virtual LoadStatus status() const = 0;
        virtual std::string key() const = 0;
        virtual void Release() const = 0;
    };
    template <class Result>
    struct Held final : Load {
        explicit Held(Loading<Result> load) : load(std::move(load)) {}
        LoadStatus status() const override { return load.status(); }
        std::string key() const override { return load.key(); }
        void Release() const override { load.Release(); }
        Loading<Result> load;
    };
    std::shared_ptr<const Load> m_load;
};
