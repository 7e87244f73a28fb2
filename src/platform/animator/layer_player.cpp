/*
 * Plays one layer's states through time and lays the resulting channel values over a pose. Choose
 * picks a state from the parameters, Advance spends the frame's time and stops at events, and
 * BlendInto mixes the current clip with what the layer showed at the last change of state. The
 * phase, the next event and the fade carry the playhead from call to call, and enter resets them
 * together.
 */
#include "platform/animator/layer_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace animation {
namespace {

/// An infinite speed would never use the frame's time up.
constexpr float kMostCyclesPerSecond = 10'000;

}  // namespace

LayerPlayer::LayerPlayer(const Layer& layer, size_t slots, Values values)
    : _layer(&layer), _weight(layer.Weight), _current(layer.StateFor(values)), _chosen(_current), _fadeFrom(slots) {
    _resting = Current().Plays == Playback::Once ? 0 : _current;
}

void LayerPlayer::Choose(Values values) {
    const auto& states = _layer->States;
    std::optional<size_t> next;
    // Compared with the last choice, not with the current state, so that unchanged conditions do
    // not cut short a state that a trigger started.
    if (const size_t chosen = _layer->StateFor(values); chosen != _chosen) next = _chosen = chosen;
    if (next && states[*next].Plays != Playback::Once) _resting = *next;

    for (size_t index = 0; index < states.size(); ++index) {
        // A set trigger overrides the conditions, and the last of several wins.
        if (states[index].Trigger && values[*states[index].Trigger] != 0) next = index;
    }
    // A loop that is asked for again runs on, while a Hold or Once state starts afresh.
    if (!next || (next == _current && Current().Plays == Playback::Loop)) return;
    enter(*next, states[*next].FadeSeconds);
}

void LayerPlayer::enter(size_t state, float fadeSeconds) {
    // Must come before _current and _phase change, as it samples the old clip. With the fade at
    // 0.25, the older pose keeps 0.75 of its weight and the old clip adds 0.25.
    const float share = faded();
    for (Sample& old : _fadeFrom) old = {old.Value * (1 - share), old.Share * (1 - share)};
    for (const Track& track : Current().Motion.Tracks) {
        _fadeFrom[track.Slot()].Value += sample(track) * share;
        _fadeFrom[track.Slot()].Share += share;
    }
    _current = state;
    if (Current().Plays != Playback::Once) _resting = state;
    _phase = 0;
    _nextEvent = 0;
    _fadeSeconds = _fadeLeft = fadeSeconds;
    _changed = true;
}

const Marker* LayerPlayer::Advance(double& seconds, Values values) {
    while (true) {
        const State& state = Current();
        const float speed = state.SpeedParameter ? values[*state.SpeedParameter] : 1;
        const double rate = std::min(speed / state.Motion.Seconds, kMostCyclesPerSecond);
        const auto& events = state.Motion.Events;
        const Marker* event = _nextEvent < events.size() ? &events[_nextEvent] : nullptr;
        const double goal = event ? event->Phase : 1;
        // Written as !(rate > 0) so that NaN also counts as standing still.
        if (!(rate > 0) || seconds <= 0 || _phase + seconds * rate < goal) {
            pass(std::exchange(seconds, 0), rate > 0 ? rate : 0);
            return nullptr;
        }

        // At phase 0.5 and 2 cycles a second, a goal of 1 needs 0.25 s; of 0.4 s, 0.15 s is left
        // for the next round.
        const double needed = std::min((goal - _phase) / rate, seconds);
        pass(needed, rate);
        seconds -= needed;
        _phase = goal;
        if (event) {
            ++_nextEvent;
            // A layer without weight passes its events in silence.
            if (_weight > 0) return event;
        } else if (!wrapUp()) {
            pass(std::exchange(seconds, 0), 0);
            return nullptr;
        }
    }
}

/// At the end of the clip: tells whether something plays on.
bool LayerPlayer::wrapUp() {
    if (Current().Plays == Playback::Loop) {
        _phase = 0;
        _nextEvent = 0;
        return true;
    }
    if (Current().Plays == Playback::Hold || _resting == _current) return false;
    enter(_resting, Current().FadeSeconds);
    return true;
}

void LayerPlayer::pass(double seconds, double rate) {
    if (seconds <= 0) return;
    _changed |= _fadeLeft > 0 || (rate > 0 && !Current().Motion.Tracks.empty());
    _phase += seconds * rate;
    _fadeLeft = std::max(_fadeLeft - static_cast<float>(seconds), 0.f);
}

float LayerPlayer::faded() const {
    return _fadeLeft > 0 ? Eased(Ease::InOutSine, 1 - _fadeLeft / _fadeSeconds) : 1;
}

float LayerPlayer::sample(const Track& track) const {
    const float phase = static_cast<float>(_phase) + track.Shift;
    // Phase 0.75 with a shift of 0.5 wraps to 0.25. An unshifted track is not wrapped, or a held
    // clip at phase 1 would show its first pose.
    return track.Keys.Evaluate(track.Shift == 0 ? phase : phase - std::floor(phase));
}

void LayerPlayer::BlendInto(std::span<float> pose) const {
    if (_weight <= 0) return;
    const float share = faded();
    const auto& tracks = Current().Motion.Tracks;
    if (share == 1) {
        for (const Track& track : tracks) pose[track.Slot()] = std::lerp(pose[track.Slot()], sample(track), _weight);
        return;
    }

    // Both sides of the fade are measured from the pose below, so it is copied before the sums
    // change it. Over 2, an old value of 6 and a new one of 10 at share 0.25 give 2 + 3 + 2 = 7.
    const std::vector<float> below(pose.begin(), pose.end());
    for (size_t slot = 0; slot < pose.size(); ++slot) {
        pose[slot] += (_fadeFrom[slot].Value - below[slot] * _fadeFrom[slot].Share) * (1 - share) * _weight;
    }
    for (const Track& track : tracks) pose[track.Slot()] += (sample(track) - below[track.Slot()]) * share * _weight;
}

void LayerPlayer::SetWeight(float weight) {
    _changed |= std::exchange(_weight, weight) != weight;
}

bool LayerPlayer::TakeChanged() {
    return std::exchange(_changed, false);
}

}  // namespace animation
