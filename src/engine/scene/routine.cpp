/*
 * Runs coroutines and timed callbacks from two shared lists. A routine runs until it awaits a
 * Wait, which records the innermost frame, the moment and the wake time in its task.
 * Scheduler::Resume later picks the tasks whose moment matches and continues that frame, and a
 * frame that ends passes control to the one that awaited it. Stopping and cancelling only set
 * flags, so both may be done from inside a running routine or call. The lists are swept after
 * their loops.
 */
#include "engine/scene/routine.h"

#include <exception>

#include "engine/scene/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

/// One started routine: the chain of frames from the one that was started down to the one that waits.
struct RoutineTask {
    ObjectId owner;
    Scheduler::Lasts lasts = Scheduler::Lasts::WhileActive;
    std::optional<Routine> root;
    // The innermost suspended frame. It is empty while the routine runs, and still empty
    // afterwards when the chain has ended.
    std::coroutine_handle<> waiting;
    Wait wait;
    double wakeAt = 0;
    uint64_t suspendedIn = 0;
    bool running = false, stopped = false, finished = false;
};

namespace {

struct DelayedCall {
    Callback<> call;
    double due = 0;
    float repeatEvery = 0;
    uint64_t madeIn = 0;
    bool cancelled = false;
};

struct State {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::vector<std::shared_ptr<DelayedCall>> calls;
};

State& state() {
    static State s;
    return s;
}

// The handle is taken out before resuming, so that a new wait can put its own frame there. If none
// has done so by the time control returns, the task counts as finished.
void Resume(RoutineTask& task) {
    const auto waiting = std::exchange(task.waiting, {});
    if (!waiting) return;
    task.running = true;
    waiting.resume();
    task.running = false;
    if (!task.waiting) task.finished = true;
}

// A dead owner ends its routines without anyone calling Stop.
bool Done(const RoutineTask& task) { return task.finished || task.stopped || !task.owner.alive(); }

}  // namespace

// Rethrows the current exception to learn its type. Nothing leaves this function, so the frame
// still reaches its final suspend, where the stopped flag keeps the caller from going on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    } catch (...) {
        Log::Error("[Routine] Stopped by an unknown error");
    }
    // The whole chain stops, not just the frame that failed.
    if (task) task->stopped = true;
}

// If A awaits B, the end of B continues A directly. The end of A has no caller, so the no-op
// handle returns control to whoever resumed the chain.
std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) noexcept {
    const auto& promise = finished.promise();
    if (promise.caller && !(promise.task && promise.task->stopped)) return promise.caller;
    return std::noop_coroutine();
}

// The awaited routine has been suspended since its creation and starts here. It needs the task
// first, because a Wait inside it finds the task through its own promise.
std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    m_frame.promise().caller = caller;
    m_frame.promise().task = caller.promise().task;
    return m_frame;
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineTask* task = frame.promise().task;
    if (!task) return;
    task->waiting = frame;
    task->wait = *this;
    // Waits without a delay get the current time, so the time check never holds them back.
    task->wakeAt = Time::now() + seconds;
    task->suspendedIn = Time::frame();
}

Wait Seconds(float seconds) { return {Wait::Moment::Update, std::max(seconds, 0.0f), {}}; }
Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {Wait::Moment::EndOfFrame, 0, {}}; }
Wait NextFixedStep() { return {Wait::Moment::FixedStep, 0, {}}; }
Wait Until(std::function<bool()> condition) { return {Wait::Moment::Update, 0, std::move(condition)}; }

bool RoutineHandle::running() const {
    const auto task = m_task.lock();
    return task && !Done(*task);
}

void RoutineHandle::Stop() const {
    if (const auto task = m_task.lock()) task->stopped = true;
}

namespace Scheduler {

RoutineHandle Run(const Object& owner, Routine routine, Lasts lasts) {
    auto task = std::make_shared<RoutineTask>();
    task->owner = owner.id();
    task->lasts = lasts;
    // The promise keeps a plain pointer to the task, which is valid because the task owns the root
    // frame. Moving the Routine moves only its handle, so the frame stays where it is.
    routine.frame().promise().task = task.get();
    task->waiting = routine.frame();
    task->root.emplace(std::move(routine));
    state().tasks.push_back(task);
    // It runs at once up to its first wait.
    ::Resume(*task);
    return RoutineHandle(task);
}

void StopRoutines(const Object& owner) {
    for (const auto& task : state().tasks) {
        if (task->owner == owner.id() && task->lasts == Lasts::WhileActive) task->stopped = true;
    }
}

void CallLater(Callback<> call, float seconds, float repeatEvery) {
    if (!call) return;
    auto delayed = std::make_shared<DelayedCall>();
    delayed->call = std::move(call);
    delayed->due = Time::now() + std::max(seconds, 0.0f);
    delayed->repeatEvery = std::max(repeatEvery, 0.0f);
    // A call is not run in the frame that made it, even with a delay of zero.
    delayed->madeIn = Time::frame();
    state().calls.push_back(std::move(delayed));
}

void CancelCalls(const Object& owner, const MethodId* method) {
    for (const auto& call : state().calls) {
        if (call->call.owner() == owner.id() && (!method || call->call.method() == *method)) call->cancelled = true;
    }
}

bool HasCall(const Object& owner, const MethodId& method) {
    return std::ranges::any_of(state().calls, [&](const auto& call) {
        return !call->cancelled && call->call && call->call.owner() == owner.id() && call->call.method() == method;
    });
}

void RunCalls() {
    // Loops over a copy, since a call may add others. The entries are shared, so a cancellation
    // made during the loop is still seen.
    const auto calls = state().calls;
    const double now = Time::now();
    for (const auto& call : calls) {
        if (call->cancelled || !call->call || call->madeIn == Time::frame() || now + 1e-9 < call->due) continue;
        if (call->repeatEvery > 0) {
            // Counting from the due time keeps the rhythm: due at 2.0 every 0.5 s and run at 2.1,
            // it is next due at 2.5. Run at 3.0 instead, it would be late again, so it moves to
            // 3.5 rather than firing in a burst.
            call->due += call->repeatEvery;
            if (call->due < now) call->due = now + call->repeatEvery;
        } else {
            // Marked before the call runs, so that HasCall no longer counts it and the callback
            // can schedule itself anew.
            call->cancelled = true;
        }
        call->call();
    }
    std::erase_if(state().calls, [](const auto& call) { return call->cancelled || !call->call; });
}

void Resume(Wait::Moment moment) {
    const auto tasks = state().tasks;
    const double now = Time::now();
    for (const auto& task : tasks) {
        // A running task is skipped because a coroutine that is not suspended must not be resumed.
        if (Done(*task) || task->running || task->wait.moment != moment) continue;
        // Only an end-of-frame wait may finish in the frame in which it began.
        if (task->suspendedIn == Time::frame() && moment != Wait::Moment::EndOfFrame) continue;
        if (now + 1e-9 < task->wakeAt) continue;
        if (task->wait.condition) {
            bool ready = false;
            Log::Guarded([&] { ready = task->wait.condition(); });
            if (!ready) continue;
        }
        ::Resume(*task);
    }
    // A frame can be destroyed only when nothing in it runs.
    std::erase_if(state().tasks, [](const auto& task) { return !task->running && Done(*task); });
}

// A task that is running now stays listed but stopped, and a later sweep in Resume removes it.
void Clear() {
    for (const auto& task : state().tasks) task->stopped = true;
    std::erase_if(state().tasks, [](const auto& task) { return !task->running; });
    state().calls.clear();
}

}  // namespace Scheduler
