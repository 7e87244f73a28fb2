/*
 * Plays effects and music on two sources taken from a container that Initialize instantiates, so
 * no play, stop or toggle call may come before it. The game settings decide whether a request
 * starts at all, while the player's toggle only mutes the effects source. A button tap runs from
 * AcknowledgeTap through PlayButtonClick to PlaySound.
 */
#include "framework/sound/sound_manager.h"

#include "common/signals/button_signals.h"
#include "framework/sound/feedback_toggles.h"
#include "framework/sound/haptic_manager.h"
#include "framework/startup/game_setting_data.h"
#include "platform/audio.h"
#include "platform/chance.h"
#include "platform/logging.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace Corvane {

SoundManager::SoundManager(Ref<SignalBus> signalBus, Ref<SoundContainerData> soundContainerData,
                           Ref<GameSettingData> gameSettingData, Optional<IFeedbackToggles> settingsPopup)
    : _signalBus(signalBus),
      _soundContainerData(soundContainerData),
      _gameSettingData(gameSettingData),
      _settingsPopup(settingsPopup) {}

void SoundManager::Initialize() {
    _signalBus->Subscribe<OnButtonSoundClickedSignal>(this, &SoundManager::ToggleSound);
    const Ref<SoundContainer> container = Instantiate(_soundContainerData->SoundContainer);
    _musicSource = container->MusicSource;
    _soundSource = container->SoundSource;
    // The signal reports only later clicks, so the saved state is applied once here.
    ToggleSound();
}

void SoundManager::Dispose() {
    // Comes first, so no click can reach ToggleSound once the sources are gone.
    _signalBus->Unsubscribe<OnButtonSoundClickedSignal>(this);
    DestroyComponent(_musicSource);
    DestroyComponent(_soundSource);
}

void SoundManager::PlaySound(std::span<const AudioSet> audioSets) {
    if (!_gameSettingData->Sounds || !_gameSettingData->SoundData) return;
    for (const AudioSet& set : audioSets) {
        if (!set.Clip) continue;
        _soundSource->PlayOneShot(set.Clip);
        _soundSource->SetPitch(chance::Cosmetic().Between(set.PitchEdgeRange.x, set.PitchEdgeRange.y));
        _soundSource->SetVolume(set.Volume);
    }
}

void SoundManager::PlayRandomSound(std::span<const AudioSet> audioSets) {
    // An empty span has no valid index for subspan.
    if (audioSets.empty()) return;
    // Int has to leave out its upper bound: three sets need an index of 0, 1 or 2.
    PlaySound(audioSets.subspan(chance::Cosmetic().Int(0, static_cast<int>(audioSets.size())), 1));
}

void SoundManager::PlayButtonClick() {
    // Checked ahead of PlaySound's own test, because the lookup itself reads SoundData.
    if (!_gameSettingData->SoundData) return;
    const auto& sets = _gameSettingData->SoundData->AudioSets;
    const auto click = sets.find("ButtonClick");
    if (click == sets.end()) return logging::Warning("The sound data has no set ButtonClick.");
    // A span of one over the map's own entry, so no set is copied.
    PlaySound({&click->second, 1});
}

void SoundManager::PlayMusic(const AudioSet& audioSet, bool loop) {
    if (!_gameSettingData->Sounds || !_gameSettingData->MusicData) return;
    if (loop) _musicSource->SetLoop(true);
    _musicSource->Clip = audioSet.Clip;
    _musicSource->Play();
}

void SoundManager::StopSound() {
    _soundSource->Stop();
}

void SoundManager::StopMusic() {
    _musicSource->Stop();
}

void SoundManager::StopAll() {
    StopSound();
    StopMusic();
}

void SoundManager::CheckMusic(bool mute) {
    if (mute) {
        _musicSource->Pause();
    } else {
        _musicSource->Play();
    }
}

void SoundManager::ToggleSound() {
    // With no popup bound the condition is false and the source is unmuted.
    _soundSource->SetMute(_settingsPopup && !_settingsPopup->IsSoundOn());
}

void AcknowledgeTap(SoundManager& sound, HapticManager& haptics) {
    sound.PlayButtonClick();
    haptics.Vibrate(HapticType::Light);
}

}  // namespace Corvane
