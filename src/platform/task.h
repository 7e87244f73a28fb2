#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include "platform/cancel.h"
#include "platform/ref.h"

class Component;

namespace detail {

struct TaskState;

enum class WaitKind { ScaledTime, RealTime, NextFrame, Condition, PhysicsStep, EndOfFrame, Task };

struct WaitFor {
    WaitKind Kind = WaitKind::NextFrame;
    double Deadline = 0;
    CancelToken Token;
    std::function<bool()> Condition;
};

class PromiseBase {
public:
    PromiseBase();
    /// A member function's task belongs to its object, and a free function's to its first parameter if that is a Ref.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) : PromiseBase() {
        if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<First>>) {
            setOwner(first.Life(), &first);
        } else if constexpr (requires { first.Life(); }) {
            setOwner(first.Life(), nullptr);
        }
    }
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception();

    void Suspend(std::coroutine_handle<> frame, WaitFor wait);
    void SuspendFor(std::coroutine_handle<> frame, TaskState& awaited);

protected:
    void finish();
    /// False when the component's object is inactive.
    bool joinRoutinesOf(Component& component);

    std::shared_ptr<TaskState> _state;

private:
    void setOwner(const Lifetime& life, const Tracked* owner);
};

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// Whether it came to its end; false while it runs and once it has stopped short (it threw, lost its owner or met
    /// a cancelled wait). Awaiting such a task would end the waiting one, so a caller that must go on waits with
    /// Until(!IsRunning()) and asks this.
    bool HasFinished() const;
    /// Ends the task at its present or next wait.
    void Stop();

    /// Awaiting a task that is cancelled, dropped or fails ends the waiting task too.
    bool await_ready() const;
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().SuspendFor(frame, *_state);
    }
    void await_resume() const {}

private:
    std::shared_ptr<TaskState> _state;
};

}  // namespace detail

/// A coroutine that starts at once, need not be awaited, and is dropped with its owner. What it throws is logged.
/// Take parameters by value, and never make a capturing lambda a coroutine.
class Task : public detail::TaskHandle {
public:
    using TaskHandle::TaskHandle;

    struct promise_type : detail::PromiseBase {
        using PromiseBase::PromiseBase;
        Task get_return_object() { return Task(_state); }
        void return_void() { finish(); }
    };
};

/// A Task that ends with `co_return value`.
template <class T>
class TaskOf : public detail::TaskHandle {
    using Result = std::shared_ptr<std::optional<T>>;

public:
    struct promise_type : detail::PromiseBase {
        using PromiseBase::PromiseBase;
        TaskOf get_return_object() { return TaskOf(_state, _result); }
        void return_value(T value) {
            *_result = std::move(value);
            finish();
        }

    private:
        Result _result = std::make_shared<std::optional<T>>();
    };

    T await_resume() const { return std::move(**_result); }

private:
    TaskOf(std::shared_ptr<detail::TaskState> state, Result result)
        : TaskHandle(std::move(state)), _result(std::move(result)) {}

    Result _result;
};

/// A component's Task that also stops when its object is deactivated or on StopRoutines, and does not start on an
/// inactive object. A free function is the routine of the Ref<Component> that is its first parameter.
class Routine : public detail::TaskHandle {
public:
    using TaskHandle::TaskHandle;

    struct promise_type : detail::PromiseBase {
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) : PromiseBase(first) {
            if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<First>>) {
                _mayStart = joinRoutinesOf(first);
            } else {
                _mayStart = first && joinRoutinesOf(*first);
            }
        }

        struct Start {
            bool MayStart;
            bool await_ready() const noexcept { return MayStart; }
            void await_suspend(std::coroutine_handle<promise_type> frame) const { frame.promise().Suspend(frame, {}); }
            void await_resume() const noexcept {}
        };

        Start initial_suspend() noexcept { return {_mayStart}; }
        Routine get_return_object() { return Routine(_state); }
        void return_void() { finish(); }

    private:
        bool _mayStart;
    };
};

/// What a task can `co_await`. A wait whose token is cancelled ends the task quietly.
class [[nodiscard]] Wait {
public:
    explicit Wait(detail::WaitFor wait, bool isOver = false) : _wait(std::move(wait)), _isOver(isOver) {}

    bool await_ready() const { return _isOver && !_wait.Token.IsCancelled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().Suspend(frame, std::move(_wait));
    }
    void await_resume() const {}

private:
    detail::WaitFor _wait;
    bool _isOver;
};

/// In scaled time; always lasts until a later frame.
Wait Delay(float seconds, const CancelToken& token = CancelToken());
/// In wall-clock time; zero or less does not suspend.
Wait RealDelay(float seconds, const CancelToken& token = CancelToken());
Wait NextFrame(const CancelToken& token = CancelToken());
Wait NextPhysicsStep(const CancelToken& token = CancelToken());
Wait EndOfFrame(const CancelToken& token = CancelToken());

/// Tests the condition once a frame, after the updates, and not at once.
template <class Condition>
Wait Until(Condition condition, const CancelToken& token = CancelToken()) {
    // g++ 12 destroys such captures twice when the lambda is written inside a co_await.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture `this` or references, not copies");
    return Wait({detail::WaitKind::Condition, 0, token, condition});
}

namespace tasks {

/// How many tasks are waiting.
int Count();

}  // namespace tasks
