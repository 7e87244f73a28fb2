/*
 * Keeps suspended coroutines in a queue and resumes those whose wait is over. Suspending adds an
 * entry with the task's current Turn; resuming or dropping raises Turn, which makes the entry
 * stale until sweep erases it. Stopping a task only flags it, and DropStopped destroys its frame
 * later. The shared TaskState can outlive the frame, so handles and awaiting tasks still see how
 * the task ended.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/app_state.h"
#include "platform/clocks.h"
#include "platform/logging.h"
#include "platform/scene.h"

using detail::TaskState;
using detail::WaitKind;

namespace {

// Sums of frame times fall just short of round deadlines.
constexpr double kRoundingSlack = 1e-6;

// Destroying the frame destroys its promise too, which marks a running task as Dropped. Turn goes
// up first, so that code run by destructors in the frame finds the entry stale already.
void drop(TaskState& task) {
    ++task.Turn;
    task.Wait = {};
    task.Frame.destroy();
}

// The wait is cleared before the frame runs, because the coroutine may suspend again and set a new
// one. If it finishes instead, the tasks awaiting it go on at once, within this call.
void resume(TaskState& task) {
    ++task.Turn;
    task.Wait = {};
    task.Awaited.reset();
    task.Frame.resume();
    if (task.Progress != TaskState::Status::Finished) return;
    for (const auto& entry : std::exchange(task.Awaiters, {})) {
        const auto awaiter = entry.lock();
        if (awaiter && awaiter->Progress == TaskState::Status::Running && !awaiter->MustStop()) resume(*awaiter);
    }
}

bool holds(TaskState& task) {
    try {
        return task.Wait.Condition();
    } catch (...) {
        logging::Caught(task.Owner);
        // A condition that throws stops its task, which the next DropStopped then destroys.
        task.IsStopped = true;
        return false;
    }
}

bool isDue(TaskState& task, Scheduler::Moment moment) {
    if (moment == Scheduler::Moment::PhysicsStep) return task.Wait.Kind == WaitKind::PhysicsStep;
    if (moment == Scheduler::Moment::EndOfFrame) return task.Wait.Kind == WaitKind::EndOfFrame;
    // Keeps a Delay of zero from ending in the frame in which it began.
    const bool isLaterFrame = clocks::FrameCount() > task.WaitingSinceFrame;
    switch (task.Wait.Kind) {
        case WaitKind::ScaledTime: return isLaterFrame && clocks::Time() + kRoundingSlack >= task.Wait.Deadline;
        case WaitKind::RealTime: return clocks::RealTime() + kRoundingSlack >= task.Wait.Deadline;
        case WaitKind::NextFrame: return isLaterFrame;
        case WaitKind::Condition: return holds(task);
        // WaitKind::Task ends up here, as such a task is woken by resume of the one it awaits. It
        // is queued all the same, so that DropStopped can find it.
        default: return false;
    }
}

}  // namespace

void Scheduler::Enqueue(std::shared_ptr<TaskState> task) {
    const int turn = task->Turn;
    _waiting.push_back({std::move(task), turn});
}

void Scheduler::RunDue(Moment moment) {
    // The count is fixed beforehand, so a task that suspends again waits for a later pass.
    // Indexing is needed because resuming may grow _waiting.
    for (size_t i = 0, count = _waiting.size(); i < count; ++i) {
        TaskState& task = *_waiting[i].Task;
        if (!_waiting[i].IsStale() && !task.MustStop() && isDue(task, moment)) resume(task);
    }
    sweep();
}

// A task that awaits one dropped later in the same pass stays queued until the next call.
void Scheduler::DropStopped() {
    for (size_t i = 0; i < _waiting.size(); ++i) {
        if (!_waiting[i].IsStale() && _waiting[i].Task->MustStop()) drop(*_waiting[i].Task);
    }
    sweep();
}

void Scheduler::DropAll() {
    // Repeats, because destructors in a dropped frame may start new tasks.
    while (!_waiting.empty()) {
        for (const Entry& entry : _waiting) entry.Task->IsStopped = true;
        DropStopped();
    }
}

int Scheduler::Count() const {
    return static_cast<int>(std::ranges::count_if(
        _waiting, [](const Entry& entry) { return !entry.IsStale() && !entry.Task->MustStop(); }));
}

void Scheduler::sweep() {
    std::erase_if(_waiting, [](const Entry& entry) { return entry.IsStale(); });
}

namespace detail {

bool TaskState::MustStop() const {
    return IsStopped || (OwnerLife && !OwnerLife->IsAlive()) || Routines.IsCancelled() || Wait.Token.IsCancelled() ||
           (Awaited && Awaited->Progress == Status::Dropped);
}

PromiseBase::PromiseBase() : _state(std::make_shared<TaskState>()) {
    // Self is weak, as a strong pointer would keep the state alive for good.
    _state->Self = _state;
}

PromiseBase::~PromiseBase() {
    if (_state->Progress == TaskState::Status::Running) _state->Progress = TaskState::Status::Dropped;
}

void PromiseBase::unhandled_exception() {
    logging::Caught(_state->OwnerLife && _state->OwnerLife->IsAlive() ? _state->Owner : nullptr);
}

void PromiseBase::Suspend(std::coroutine_handle<> frame, WaitFor wait) {
    _state->Frame = frame;
    _state->Wait = std::move(wait);
    _state->WaitingSinceFrame = clocks::FrameCount();
    AppState<Scheduler>().Enqueue(_state);
}

void PromiseBase::SuspendFor(std::coroutine_handle<> frame, TaskState& awaited) {
    _state->Awaited = awaited.Self.lock();
    awaited.Awaiters.push_back(_state);
    Suspend(frame, {WaitKind::Task});
}

void PromiseBase::finish() {
    _state->Progress = TaskState::Status::Finished;
}

// On an inactive object the task counts as stopped from the outset, which the result tells the
// caller.
bool PromiseBase::joinRoutinesOf(Component& component) {
    _state->Routines = component.RoutineToken();
    _state->IsStopped = !component.Object().IsActiveInHierarchy();
    return !_state->IsStopped;
}

void PromiseBase::setOwner(const Lifetime& life, const Tracked* owner) {
    _state->OwnerLife = life;
    _state->Owner = owner;
}

bool TaskHandle::IsRunning() const {
    return _state && _state->Progress == TaskState::Status::Running && !_state->MustStop();
}

bool TaskHandle::HasFinished() const {
    return !_state || _state->Progress == TaskState::Status::Finished;
}

void TaskHandle::Stop() {
    if (_state) _state->IsStopped = true;
}

// An empty handle lets the awaiting task go straight on. A dropped task does not: whoever awaits
// it suspends and is then dropped too, through MustStop.
bool TaskHandle::await_ready() const {
    return !_state || _state->Progress == TaskState::Status::Finished;
}

}  // namespace detail

Wait Delay(float seconds, const CancelToken& token) {
    return Wait({WaitKind::ScaledTime, clocks::Time() + seconds, token});
}

Wait RealDelay(float seconds, const CancelToken& token) {
    // The negated test puts NaN together with zero and negative times.
    return Wait({WaitKind::RealTime, clocks::RealTime() + seconds, token}, !(seconds > 0));
}

Wait NextFrame(const CancelToken& token) {
    return Wait({WaitKind::NextFrame, 0, token});
}

Wait NextPhysicsStep(const CancelToken& token) {
    return Wait({WaitKind::PhysicsStep, 0, token});
}

Wait EndOfFrame(const CancelToken& token) {
    return Wait({WaitKind::EndOfFrame, 0, token});
}

int tasks::Count() {
    return AppState<Scheduler>().Count();
}
