#pragma once

#include <span>

#include "framework/sound/sound_data.h"
#include "platform/service.h"

class SignalBus;

namespace Corvane {

class GameSettingData;
class HapticManager;
class IFeedbackToggles;

/// Plays the named audio sets of the game settings.
class SoundManager : public Service {
public:
    SoundManager(Ref<SignalBus> signalBus, Ref<SoundContainerData> soundContainerData,
                 Ref<GameSettingData> gameSettingData, Optional<IFeedbackToggles> settingsPopup);
    void Initialize() override;
    void Dispose() override;

    /// All at once, on one source: the last set's pitch and volume hold for them all.
    void PlaySound(std::span<const AudioSet> audioSets);
    void PlayRandomSound(std::span<const AudioSet> audioSets);
    void PlayButtonClick();
    /// Once switched on, looping stays on.
    void PlayMusic(const AudioSet& audioSet, bool loop);

    void StopSound();
    void StopMusic();
    void StopAll();
    void CheckMusic(bool mute);
    /// Takes over the sound toggle's saved state.
    void ToggleSound();

private:
    Ref<SignalBus> _signalBus;
    Ref<SoundContainerData> _soundContainerData;
    Ref<GameSettingData> _gameSettingData;
    Ref<IFeedbackToggles> _settingsPopup;
    Ref<AudioSource> _musicSource;
    Ref<AudioSource> _soundSource;
};

/// How the framework's buttons answer a tap: a click and a light pulse.
void AcknowledgeTap(SoundManager& sound, HapticManager& haptics);

}  // namespace Corvane
