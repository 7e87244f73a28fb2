#pragma once

#include <memory>
#include <vector>

#include "platform/tween/handle.h"

namespace tween {

/// The timing that every tween shares: delay, cycles and callbacks. What a cycle shows is left to the subclass.
class Timeline {
public:
    explicit Timeline(Ref<Tracked> target) : Target(std::move(target)) {}
    virtual ~Timeline() = default;

    bool IsActive() const;
    virtual bool Touches(const Tracked& target) const { return Target.Get() == &target; }
    void Kill() { _ended = true; }
    void Complete();

    /// Moves a tween that stands alone on by `seconds`.
    void Advance(double seconds) { Seek(_time + seconds); }
    /// Plays on to `time`, which counts the delay in, with every callback on the way.
    void Seek(double time);
    /// Goes back to `time` without callbacks; they run again when `Seek` next passes them.
    void Rewind(double time);
    /// With delay and cycles. Infinite for an endless tween, and while the length is not yet known.
    double TotalSeconds() const;

    Ref<Tracked> Target;
    std::vector<Ref<Tracked>> Ties;
    /// The sequence that owns and drives this tween, if any.
    Timeline* Parent = nullptr;
    float Delay = 0;
    int Cycles = 1;
    bool Yoyo = false;
    bool Unscaled = false;
    Tween::Callback OnStart, OnUpdate, OnCycle, OnComplete;

protected:
    virtual void begin() {}
    virtual double cycleSeconds() const = 0;
    /// Shows the moment `time` of a cycle. `forward` is false on a yoyo's way back and in a rewind.
    virtual void show(double time, bool forward) = 0;

private:
    bool run(const Tween::Callback& callback);
    double timeInCycle(double time) const;
    bool showCycle(double time);
    bool isWayBack() const { return Yoyo && _cycle % 2 == 1; }
    void finish();

    double _time = 0;
    int _cycle = 0;
    bool _started = false;
    bool _completing = false;
    bool _finished = false;
    bool _ended = false;
};

/// Hands `timeline` to the frame.
Tween Start(std::shared_ptr<Timeline> timeline);

}  // namespace tween
