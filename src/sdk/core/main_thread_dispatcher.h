#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "platform/component.h"
#include "platform/task.h"

namespace Karvel {

/// Carries the callbacks of outside services over to the main thread, and reports the session's pauses and its end.
class MainThreadDispatcher : public Component {
public:
    /// Made at the first call, which must be on the main thread.
    static MainThreadDispatcher& Instance();

    /// From any thread. Actions run in order, and one that is queued by another runs in the same frame.
    void Enqueue(std::function<void()> action);
    /// From any thread. The routine is started with the dispatcher as its owner.
    void EnqueueCoroutine(std::function<Routine(Ref<Component>)> routine);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

    std::recursive_mutex _lock;
    std::deque<std::function<void()>> _queue;
};

}  // namespace Karvel
