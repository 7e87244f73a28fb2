#pragma once

#include <functional>
#include <memory>

#include "platform/ease.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace tween {

class Timeline;

/// Any tweened value. Doubles hold every `int` exactly.
using Amount = glm::dvec4;

inline Amount ToAmount(double value) {
    return {value, value, value, value};
}
inline Amount ToAmount(Vec2 value) {
    return {value, 0, 0};
}
inline Amount ToAmount(Vec3 value) {
    return {value, 0};
}
inline Amount ToAmount(Color value) {
    return {value.r, value.g, value.b, value.a};
}

inline constexpr int kForever = -1;

}  // namespace tween

/// A handle to a running tween. It is cheap to copy and need not be kept. Every call on an empty handle, or on one
/// whose tween has ended, does nothing. Set the options in the frame that makes the tween.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<tween::Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// OutQuad unless set; Linear for shakes. A sequence has no ease of its own.
    Tween& Ease(::Ease ease);
    /// Waits once, before the first cycle.
    Tween& Delay(float seconds);
    /// Plays `cycles` times from the start, or `tween::kForever`.
    Tween& Loops(int cycles);
    /// Plays back and forth; each way is a cycle, so 2 is there and back.
    Tween& Yoyo(int cycles = tween::kForever);
    /// Runs in real time, whatever the time scale.
    Tween& Unscaled(bool unscaled = true);
    /// The end value is an offset from the start value.
    Tween& Relative();
    /// What was given as seconds is a speed, in units a second.
    Tween& SpeedBased();
    /// Jumps to the end value at once, also before a delay, and runs to the present value.
    Tween& From();
    /// Jumps to `start` at once, also before a delay, and runs from there. One number stands for every axis.
    Tween& From(double start) { return from(tween::ToAmount(start)); }
    Tween& From(Vec2 start) { return from(tween::ToAmount(start)); }
    Tween& From(Vec3 start) { return from(tween::ToAmount(start)); }
    Tween& From(Color start) { return from(tween::ToAmount(start)); }
    /// Drops the tween with `owner` too. Needed when a callback captures something that the target may outlive.
    Tween& TiedTo(Ref<Tracked> owner);

    /// Runs after the delay, before the start value is read. Like the other three, it replaces an earlier one.
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    /// Runs at the end of every cycle, the last included.
    Tween& OnCycle(Callback callback);
    /// Runs when the tween has already ended. A killed or dropped tween never completes.
    Tween& OnComplete(Callback callback);

    /// True until the tween completes, is killed or is dropped.
    bool IsActive() const;
    /// Stops where it is.
    void Kill();
    /// Jumps to the end and runs the callbacks on the way. An endless tween stops at its start value instead.
    void Complete();

    /// Waits until the tween is no longer active, for whatever reason.
    Wait Ended(const CancelToken& token = CancelToken()) const;
    Wait operator co_await() const { return Ended(); }

private:
    friend class Sequence;

    Tween& from(tween::Amount start);
    template <class Kind, class Edit>
    Tween& edit(Edit change);

    std::weak_ptr<tween::Timeline> _timeline;
};

/// Tweens played one after another. It takes over the tweens it is given: they start when their turn comes, and run
/// on its clock. Add the steps first and the options of `Tween` last.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Ref<Tracked> target);

    /// Plays once everything before it has ended.
    Sequence& Append(const Tween& tween);
    /// Plays alongside the step before it.
    Sequence& Join(const Tween& tween);
    Sequence& Pause(float seconds);
    /// Runs in every forward cycle.
    Sequence& Call(Callback callback);

private:
    Sequence& add(const Tween& tween, bool joined);
};
