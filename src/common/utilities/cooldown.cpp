/*
 * Counts in a coroutine that Start launches with a fresh token and Stop cancels. Stop leaves the
 * count as it is, so a later Start resumes it, while Restart zeroes it. Restart has to stop first,
 * because Start returns at once while the running flag is set.
 */
#include "common/utilities/cooldown.h"

Task Cooldown::Start() {
    if (std::exchange(_isRunning, true)) co_return;
    const CancelToken token = _counting.Renew();
    OnStartSignal.Invoke();
    // A duration of 2.5 finishes after three ticks, since 2 is still below it and 3 is not.
    while (!token.IsCancelled() && _currentDuration < _duration) {
        co_await Delay(1, token);
        ++_currentDuration;
        OnTickSignal.Invoke();
    }
    if (!token.IsCancelled()) OnFinishSignal.Invoke();
}

void Cooldown::Stop() {
    if (!std::exchange(_isRunning, false)) return;
    _counting.Cancel();
    OnStopSignal.Invoke();
}

void Cooldown::Restart() {
    Stop();
    OnRestartSignal.Invoke();
    _currentDuration = 0;
    Start();
}
