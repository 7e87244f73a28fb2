/*
 * Implements the handles through which callers set up, stop and await tweens. A handle holds only
 * a weak reference, so each call locks it first and does nothing when the timeline is gone. The
 * setters go through one helper that also checks the kind of timeline, and a sequence is a handle
 * whose timeline is a chain of others.
 */
#include "platform/tween/handle.h"

#include <algorithm>

#include "platform/tween.h"
#include "platform/tween/chain.h"
#include "platform/tween/change.h"

using tween::Chain;
using tween::Change;
using tween::Timeline;

// The edit is skipped when the timeline is gone, inactive or of another kind, so setting an ease
// on a sequence has no effect. The handle is returned in every case, and a chain of setters can go
// on.
template <class Kind, class Edit>
Tween& Tween::edit(Edit change) {
    const auto timeline = std::dynamic_pointer_cast<Kind>(_timeline.lock());
    if (timeline && timeline->IsActive()) change(*timeline);
    return *this;
}

Tween& Tween::Ease(::Ease ease) {
    return edit<Change>([&](Change& change) { change.Easing = ease; });
}

Tween& Tween::Delay(float seconds) {
    return edit<Timeline>([&](Timeline& timeline) { timeline.Delay = seconds > 0 ? seconds : 0; });
}

Tween& Tween::Loops(int cycles) {
    // A negative count repeats for ever and zero counts as one: -1 gives kForever, 0 gives 1, 3
    // gives 3.
    return edit<Timeline>(
        [&](Timeline& timeline) { timeline.Cycles = cycles < 0 ? tween::kForever : std::max(cycles, 1); });
}

Tween& Tween::Yoyo(int cycles) {
    return Loops(cycles).edit<Timeline>([](Timeline& timeline) { timeline.Yoyo = true; });
}

Tween& Tween::Unscaled(bool unscaled) {
    return edit<Timeline>([&](Timeline& timeline) { timeline.Unscaled = unscaled; });
}

Tween& Tween::Relative() {
    return edit<Change>([](Change& change) { change.MakeRelative(); });
}

Tween& Tween::SpeedBased() {
    return edit<Change>([](Change& change) { change.SpeedBased = true; });
}

Tween& Tween::From() {
    // Writes the new start value to the target immediately, not at the next update.
    return edit<Change>([](Change& change) { change.Reverse(); });
}

Tween& Tween::from(tween::Amount start) {
    return edit<Change>([&](Change& change) { change.StartAt(start); });
}

Tween& Tween::TiedTo(Ref<Tracked> owner) {
    return edit<Timeline>([&](Timeline& timeline) { timeline.Ties.push_back(std::move(owner)); });
}

Tween& Tween::OnStart(Callback callback) {
    return edit<Timeline>([&](Timeline& timeline) { timeline.OnStart = std::move(callback); });
}

Tween& Tween::OnUpdate(Callback callback) {
    return edit<Timeline>([&](Timeline& timeline) { timeline.OnUpdate = std::move(callback); });
}

Tween& Tween::OnCycle(Callback callback) {
    return edit<Timeline>([&](Timeline& timeline) { timeline.OnCycle = std::move(callback); });
}

Tween& Tween::OnComplete(Callback callback) {
    return edit<Timeline>([&](Timeline& timeline) { timeline.OnComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsActive();
}

void Tween::Kill() {
    if (const auto timeline = _timeline.lock()) timeline->Kill();
}

void Tween::Complete() {
    if (const auto timeline = _timeline.lock()) timeline->Complete();
}

Wait Tween::Ended(const CancelToken& token) const {
    // A tween that is already over, or an empty handle, does not suspend the waiting task. The
    // condition holds a copy of the handle, which does not keep the tween alive.
    return Wait({detail::WaitKind::Condition, 0, token, [tween = *this] { return !tween.IsActive(); }}, !IsActive());
}

Sequence::Sequence(Ref<Tracked> target) : Tween(tween::Start(std::make_shared<Chain>(std::move(target)))) {}

Sequence& Sequence::Append(const Tween& tween) {
    return add(tween, false);
}

Sequence& Sequence::Join(const Tween& tween) {
    return add(tween, true);
}

Sequence& Sequence::Pause(float seconds) {
    // The gap is a tween with an empty callback. Making it inside the edit means that none is
    // started when the sequence is already over.
    edit<Chain>([&](Chain& chain) { Append(tween::DelayedCall(chain.Target, seconds, {})); });
    return *this;
}

Sequence& Sequence::Call(Callback callback) {
    // A call is a step of zero length, so it adds no time to the sequence.
    edit<Chain>([&](Chain& chain) { Append(tween::DelayedCall(chain.Target, 0, std::move(callback))); });
    return *this;
}

Sequence& Sequence::add(const Tween& tween, bool joined) {
    auto timeline = tween._timeline.lock();
    // A timeline has one parent at most: a tween that already belongs to a sequence stays there,
    // and one that is gone is ignored.
    if (!timeline || timeline->Parent) return *this;
    edit<Chain>([&](Chain& chain) { chain.Add(timeline, joined); });
    // There is still no parent if the sequence was over and the edit did not run. The tween is
    // then killed, as it would otherwise play by itself.
    if (!timeline->Parent) timeline->Kill();
    return *this;
}
