#pragma once

#include <vector>

#include "platform/animator/controller.h"

namespace animation {

/// The playhead of one layer of one animator.
class LayerPlayer {
public:
    LayerPlayer(const Layer& layer, size_t slots, Values values);

    /// Enters the state that the parameters ask for, if that has changed.
    void Choose(Values values);
    /// Plays on until `seconds` are used up or an event is reached. Gives that event, and leaves the rest of the time
    /// in `seconds`, so that what hears it can still change the speed.
    const Marker* Advance(double& seconds, Values values);
    /// Lays this layer's channels over `pose`.
    void BlendInto(std::span<float> pose) const;

    const State& Current() const { return _layer->States[_current]; }
    float Weight() const { return _weight; }
    void SetWeight(float weight);
    /// Whether the pose may have changed since the last call.
    bool TakeChanged();

private:
    /// A channel's value, already multiplied by the share of the pose that it takes.
    struct Sample {
        float Value = 0;
        float Share = 0;
    };

    void enter(size_t state, float fadeSeconds);
    bool wrapUp();
    void pass(double seconds, double rate);
    float faded() const;
    float sample(const Track& track) const;

    const Layer* _layer;
    float _weight;
    size_t _current;
    /// What the conditions chose last, and the state to which a one-off state goes back.
    size_t _chosen;
    size_t _resting;
    double _phase = 0;
    size_t _nextEvent = 0;
    /// The pose at the last change of state; a fade that is cut short therefore never jumps.
    std::vector<Sample> _fadeFrom;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
    bool _changed = true;
};

}  // namespace animation
