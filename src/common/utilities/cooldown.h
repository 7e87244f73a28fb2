#pragma once

#include "platform/event.h"
#include "platform/task.h"

/// Counts whole seconds of scaled time up to a duration. Once finished it stays running until Stop or Restart.
class Cooldown : public Tracked {
public:
    explicit Cooldown(float duration) : _duration(duration) {}

    void SetDuration(float duration) { _duration = duration; }
    /// Goes on from the seconds counted so far.
    Task Start();
    void Stop();
    void Restart();

    Event<> OnStartSignal, OnStopSignal, OnFinishSignal, OnTickSignal, OnRestartSignal;

private:
    float _duration;
    float _currentDuration = 0;
    bool _isRunning = false;
    CancelSource _counting;
};
