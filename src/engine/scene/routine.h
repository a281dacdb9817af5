#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/event.h"

struct RoutineTask;

/// A coroutine on the frame loop. It can await `Seconds`, `NextFrame`, `EndOfFrame`, `NextFixedStep`, `Until`, a
/// tween, a load or another routine. Write it as a member function that takes its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Return {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        void await_resume() noexcept {}
    };
    struct promise_type {
        RoutineTask* task = nullptr;
        Frame caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}
    Frame frame() const { return m_frame; }

private:
    explicit Routine(Frame frame) : m_frame(frame) {}
    Frame m_frame;
};

/// When a waiting routine goes on.
struct Wait {
    enum class Moment { Update, FixedStep, EndOfFrame };

    Moment moment = Moment::Update;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Waits at least until the next frame.
Wait Seconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait NextFixedStep();
/// Does not wait when the condition holds already.
Wait Until(std::function<bool()> condition);
/// A condition made inside the `co_await` itself may capture only what needs no destructor (references, `Ref`s,
/// numbers, pointers): the compiler destroys that temporary twice, which releases a captured shared pointer or string
/// once too often. Name a condition that holds more, then await it.
template <class F>
requires(!std::is_lvalue_reference_v<F> && !std::same_as<std::remove_cvref_t<F>, std::function<bool()>>) Wait
    Until(F&& condition) {
    static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "name a condition that captures more than references, Refs and numbers before awaiting it");
    return Until(std::function<bool()>(std::forward<F>(condition)));
}

/// A started routine. Dropping the handle lets it run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    bool running() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> m_task;
};

/// Runs routines and delayed calls. Components reach it through `Start` and `Invoke`.
namespace Scheduler {

enum class Lasts { WhileActive, WhileAlive };

RoutineHandle Run(const Object& owner, Routine routine, Lasts lasts);
/// Stops the owner's routines that last while it is active.
void StopRoutines(const Object& owner);

void CallLater(Callback<> call, float seconds, float repeatEvery = 0);
/// A null `method` stands for every delayed call of the owner.
void CancelCalls(const Object& owner, const MethodId* method);
bool HasCall(const Object& owner, const MethodId& method);

void RunCalls();
void Resume(Wait::Moment moment);
void Clear();

}  // namespace Scheduler

/// Runs a routine for as long as its owner lives, active or not. The owner need not be a component.
inline RoutineHandle RunTask(const Object& owner, Routine routine) {
    return Scheduler::Run(owner, std::move(routine), Scheduler::Lasts::WhileAlive);
}
