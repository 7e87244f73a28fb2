#pragma once

#include <vector>

#include "platform/task.h"

namespace detail {

struct TaskState {
    enum class Status { Running, Finished, Dropped };

    bool MustStop() const;

    Status Progress = Status::Running;
    std::coroutine_handle<> Frame;
    std::optional<Lifetime> OwnerLife;
    const Tracked* Owner = nullptr;
    CancelToken Routines;
    bool IsStopped = false;

    WaitFor Wait;
    int64_t WaitingSinceFrame = 0;
    /// Counts resumptions, so that the queue can tell an entry for an earlier wait.
    int Turn = 0;
    std::shared_ptr<TaskState> Awaited;
    std::vector<std::weak_ptr<TaskState>> Awaiters;
    std::weak_ptr<TaskState> Self;
};

}  // namespace detail

/// Resumes waiting tasks in the order in which they began to wait.
class Scheduler {
public:
    enum class Moment { PhysicsStep, AfterUpdates, EndOfFrame };

    ~Scheduler() { DropAll(); }

    void Enqueue(std::shared_ptr<detail::TaskState> task);
    void RunDue(Moment moment);
    /// Drops the tasks that are cancelled or have lost their owner.
    void DropStopped();
    void DropAll();
    int Count() const;

private:
    struct Entry {
        std::shared_ptr<detail::TaskState> Task;
        int Turn;
        bool IsStale() const { return Turn != Task->Turn; }
    };

    void sweep();

    std::vector<Entry> _waiting;
};
