/*
 * Declares the shot sound component, with forward declarations for the types it holds only through
 * Ref.
 */
#pragma once

#include "platform/component.h"

class AudioClip;
class AudioSource;
class SignalBus;

namespace Corvane {
class IFeedbackToggles;
}

/// Plays the template player's shot sound, while the settings allow sound.
class SoundFXManager : public Component {
public:
    static void Describe(Fields<SoundFXManager>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::IFeedbackToggles> toggles);

    void PlaySoundHit();

private:
    // Takes over the setting as it stands at the start, since later calls come only from the
    // button signal.
    void OnFirstFrame() override { followToggle(); }
    void followToggle();

    Ref<AudioSource> _shootAudioSource;
    Ref<AudioClip> _shootAudioClip;
    // The two ends of the random pitch, in x and y.
    Vec2 _randomPitchEdges{1};

    Ref<Corvane::IFeedbackToggles> _toggles;
};
