/*
 * Runs work queued from other threads on the main thread, through one object that outlives scene
 * changes. Enqueue adds under the lock and OnUpdate empties the queue once a frame. Instance
 * counts on OnCreate having registered the new component before it reads the registration again.
 */
#include "sdk/core/main_thread_dispatcher.h"

#include "platform/app_state.h"
#include "platform/attribution.h"
#include "platform/scene.h"

namespace Karvel {
namespace {

struct DispatcherRegistration {
    Ref<MainThreadDispatcher> Dispatcher;
};

Ref<MainThreadDispatcher>& registered() {
    return AppState<DispatcherRegistration>().Dispatcher;
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!registered()) CreateObject("KarvelMainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
    return *registered();
}

void MainThreadDispatcher::OnCreate() {
    // A second dispatcher removes its whole object, so the first one keeps its queue and its
    // registration.
    if (registered()) return Destroy(Object());
    registered() = this;
    KeepAcrossScenes(Object());
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::lock_guard held(_lock);
    _queue.push_back(std::move(action));
}

void MainThreadDispatcher::EnqueueCoroutine(std::function<Routine(Ref<Component>)> routine) {
    Enqueue([this, routine = std::move(routine)] { routine(this); });
}

// An action that throws ends the drain: the frame loop logs it, and the rest waits for the next frame.
void MainThreadDispatcher::OnUpdate() {
    // Held while the actions run, so the mutex must be recursive for an action to call Enqueue;
    // other threads wait until the drain ends.
    const std::lock_guard held(_lock);
    while (!_queue.empty()) {
        const std::function<void()> action = std::move(_queue.front());
        _queue.pop_front();
        action();
    }
}

void MainThreadDispatcher::OnAppPause(bool isPaused) {
    Seam<IAttribution>().SendEvent(isPaused ? "Session_Pause" : "Session_Resune");
}

void MainThreadDispatcher::OnAppQuit() {
    Seam<IAttribution>().SendEvent("Session_End");
}

}  // namespace Karvel
