#include "platform/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tween {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Lets a tween end in the frame that its seconds name, although sums of floats fall a hair short.
constexpr double kSlack = 1e-6;

}  // namespace

bool Timeline::IsActive() const {
    const auto lives = [](const Ref<Tracked>& owner) { return static_cast<bool>(owner); };
    return !_ended && lives(Target) && std::ranges::all_of(Ties, lives) && (!Parent || Parent->IsActive());
}

double Timeline::TotalSeconds() const {
    return Cycles == kForever ? kEndless : Delay + Cycles * cycleSeconds();
}

void Timeline::Complete() {
    if (std::exchange(_completing, true)) return;
    if (Cycles == kForever) {
        Rewind(0);
    } else {
        Seek(kEndless);
    }
    Kill();
}

void Timeline::Seek(double time) {
    if (_finished || !IsActive()) return;
    _time = time;
    if (time + kSlack < Delay) return;
    if (!_started) {
        _started = true;
        if (!run(OnStart)) return;
        begin();
    }
    while (showCycle(time) && timeInCycle(time) + kSlack >= cycleSeconds()) {
        const bool last = _cycle + 1 == Cycles;
        if (!run(OnCycle)) return;
        if (last) return finish();

        ++_cycle;
        if (!Yoyo) show(-kEndless, false);
        // Otherwise an endless tween of no length, or one that its sequence completes, would never return.
        if (Cycles == kForever && (cycleSeconds() <= 0 || time == kEndless)) return;
    }
}

void Timeline::Rewind(double time) {
    if (!_started || !IsActive() || time >= TotalSeconds()) return;
    _finished = false;
    const double seconds = cycleSeconds();
    const bool inFirstCycle = seconds <= 0 || time - Delay < seconds;
    _cycle = inFirstCycle ? 0 : static_cast<int>((time - Delay) / seconds);
    show(isWayBack() ? seconds - timeInCycle(time) : timeInCycle(time), false);
}

/// Tells whether the tween goes on after the callback.
bool Timeline::run(const Tween::Callback& callback) {
    if (callback && IsActive()) callback();
    return IsActive();
}

double Timeline::timeInCycle(double time) const {
    return _cycle == 0 ? time - Delay : time - Delay - _cycle * cycleSeconds();
}

bool Timeline::showCycle(double time) {
    const double played = timeInCycle(time) + kSlack >= cycleSeconds() ? kEndless : std::max(timeInCycle(time), 0.0);
    show(isWayBack() ? cycleSeconds() - played : played, !isWayBack());
    return run(OnUpdate);
}

void Timeline::finish() {
    _finished = true;
    // A step of a sequence stays, to be played again.
    if (!Parent) Kill();
    if (OnComplete) OnComplete();
}

}  // namespace tween
