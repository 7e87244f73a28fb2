/*
 * Plays the shot clip at a random pitch and keeps the audio source muted while the sound setting
 * is off. The setting is read again at each sound button signal, and the source's mute state is
 * what PlaySoundHit goes by.
 */
#include "template_runner/shooter/sound_fx_manager.h"

#include "common/signals/button_signals.h"
#include "framework/sound/feedback_toggles.h"
#include "platform/audio.h"
#include "platform/chance.h"
#include "platform/signal_bus.h"

void SoundFXManager::Describe(Fields<SoundFXManager>& fields) {
    fields.Add("_shootAudioSource", &SoundFXManager::_shootAudioSource)
        .Add("_shootAudioClip", &SoundFXManager::_shootAudioClip)
        .Add("_randomPitchEdges", &SoundFXManager::_randomPitchEdges)
        .Operation("PlaySoundHit", &SoundFXManager::PlaySoundHit);
}

void SoundFXManager::Construct(Ref<SignalBus> signalBus, Ref<Corvane::IFeedbackToggles> toggles) {
    _toggles = toggles;
    signalBus->Subscribe<OnButtonSoundClickedSignal>(this, &SoundFXManager::followToggle);
}

void SoundFXManager::followToggle() {
    _shootAudioSource->SetMute(!_toggles->IsSoundOn());
}

void SoundFXManager::PlaySoundHit() {
    if (!_shootAudioClip || _shootAudioSource->Mute()) return;
    // Drawn anew for each shot, so that repeated shots differ. With both edges at their default of
    // 1, the pitch stays 1.
    _shootAudioSource->SetPitch(chance::Cosmetic().Between(_randomPitchEdges.x, _randomPitchEdges.y));
    _shootAudioSource->PlayOneShot(_shootAudioClip);
}
