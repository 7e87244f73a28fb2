/*
 * Plays effects through a growing pool of sources and music through a single source of its own.
 * The static calls go to the one application-wide instance, look up a clip and its volume in the
 * injected table, and pass them to PlayClip or PlayMusicClip. Stopping works from the kind of
 * sound back to the sources that hold its clip. Until Construct has supplied the table, requests
 * to play do nothing.
 */
#include "framework/sound/audio_manager.h"

#include <algorithm>

#include "common/signals/button_signals.h"
#include "framework/sound/audio_clips.h"
#include "framework/sound/feedback_toggles.h"
#include "platform/app_state.h"
#include "platform/audio.h"
#include "platform/chance.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

AudioManager& AudioManager::Instance() {
    return AppState<AudioManager>();
}

void AudioManager::Construct(Ref<AudioClips> clips, Ref<SignalBus> signalBus,
                             Optional<Corvane::IFeedbackToggles> settingsPopup) {
    _clips = clips;
    _settingsPopup = settingsPopup;
    _clips->Preload();
    // Construct can run again on this long-lived instance; dropping the old subscription first
    // keeps a repeat on the same bus from handling each click twice.
    signalBus->Unsubscribe<OnButtonSoundClickedSignal>(this);
    signalBus->Subscribe<OnButtonSoundClickedSignal>(this, &AudioManager::updateSoundStates);
    // Reads the toggle at once, since the signal reports only later clicks. It needs
    // _settingsPopup to be set already.
    updateSoundStates();
}

void AudioManager::PlayRandom(AudioClipType type, bool dontDuplicate, bool loop) {
    AudioManager& self = Instance();
    // The table is tested here because GetRandom is called on it directly; Play leaves that test
    // to firstClipOf.
    if (self._isSoundMuted || !self._clips) return;
    if (const Ref<AudioClip> clip = self._clips->GetRandom(type))
        self.PlayClip(clip, self._clips->GetVolume(clip), dontDuplicate, loop);
}

void AudioManager::Play(AudioClipType type, bool dontDuplicate, bool loop) {
    AudioManager& self = Instance();
    if (self._isSoundMuted) return;
    // A clip can only have come from the table, so using _clips in the next call needs no further
    // check.
    if (const Ref<AudioClip> clip = self.firstClipOf(type))
        self.PlayClip(clip, self._clips->GetVolume(clip), dontDuplicate, loop);
}

void AudioManager::PlayMusic(AudioClipType type) {
    AudioManager& self = Instance();
    if (self._isMusicMuted) return;
    if (const Ref<AudioClip> clip = self.firstClipOf(type)) self.PlayMusicClip(clip, self._clips->GetVolume(clip));
}

void AudioManager::Stop(AudioClipType type) {
    for (const Ref<AudioSource>& source : Instance().sourcesOf(type)) source->Stop();
}

void AudioManager::FadeStop(AudioClipType type) {
    for (const Ref<AudioSource>& source : Instance().sourcesOf(type)) {
        // Ends an earlier fade, so that two of them do not drive the same volume.
        tween::Kill(source);
        // Starts from the present volume, so the sound does not jump: a source at 0.4 sinks from
        // 0.4 to 0 in 0.3 seconds and is then stopped.
        tween::Value(source, source->Volume(), 0.0f, kFadeSeconds, [source](float volume) {
            source->SetVolume(volume);
        }).OnComplete([source] { source->Stop(); });
    }
}

bool AudioManager::IsClipPlaying(AudioClipType type) {
    return std::ranges::any_of(Instance().sourcesOf(type),
                               [](const Ref<AudioSource>& source) { return source->IsPlaying(); });
}

void AudioManager::SetMute(bool state) {
    // Acts on the listener and leaves the mute flags for effects and music alone.
    audio::SetListenerVolume(state ? 0 : 1);
}

void AudioManager::PlayClip(const Ref<AudioClip>& clip, float volume, bool dontDuplicate, bool loop) {
    // Empty references must go first, as the loop uses each source without a check.
    std::erase(_audioSources, nullptr);
    for (const Ref<AudioSource>& source : _audioSources) {
        // Reuses the first idle source, so the pool grows only when all of its sources are busy.
        // If the second of three is idle, it takes the clip and nothing is added.
        if (!source->IsPlaying()) return start(*source, clip, volume, loop);
        if (dontDuplicate && source->Clip == clip) return;
    }
    _audioSources.push_back(addSource());
    start(*_audioSources.back(), clip, volume, loop);
}

void AudioManager::PlayMusicClip(const Ref<AudioClip>& clip, float volume) {
    // Kept out of _audioSources, so that effects never take it over and Stop and FadeStop do not
    // touch it.
    if (!_musicSource) _musicSource = addSource();
    _musicSource->Stop();
    _musicSource->Clip = clip;
    _musicSource->SetVolume(_musicVolume * volume);
    _musicSource->SetLoop(true);
    _musicSource->SetMute(_isMusicMuted);
    _musicSource->Play();
}

void AudioManager::updateSoundStates() {
    // With no toggles injected, sound counts as on.
    _isSoundMuted = _settingsPopup && !_settingsPopup->IsSoundOn();
}

Ref<AudioClip> AudioManager::firstClipOf(AudioClipType type) const {
    return _clips ? _clips->Get(type) : nullptr;
}

// Filters a copy, leaving the pool as it is. Empty references are tested before their clip is
// read.
std::vector<Ref<AudioSource>> AudioManager::sourcesOf(AudioClipType type) const {
    const Ref<AudioClip> clip = firstClipOf(type);
    std::vector<Ref<AudioSource>> sources = _audioSources;
    std::erase_if(sources, [&](const Ref<AudioSource>& source) { return !source || source->Clip != clip; });
    return sources;
}

Ref<AudioSource> AudioManager::addSource() {
    // All sources, the music one included, sit on one object that is made when first needed.
    if (!_audioSourceContainer) _audioSourceContainer = CreateObject("AudioSourcesContainer");
    return _audioSourceContainer->AddComponent<AudioSource>();
}

void AudioManager::start(AudioSource& source, const Ref<AudioClip>& clip, float volume, bool loop) const {
    // A fade that outlasted the source's last clip would cut this one off.
    tween::Kill(&source);
    // A reused source still carries its last settings, perhaps a volume of 0 after a fade, so each
    // of them is set again before Play.
    source.Clip = clip;
    source.SetLoop(loop);
    source.SetMute(_isSoundMuted);
    // The two volumes multiply: 0.8 for effects and 0.5 for the clip give 0.4.
    source.SetVolume(_sfxVolume * volume);
    // Varies the pitch between the table's two edges; the default edges of 1 and 1 leave it
    // unchanged.
    source.SetPitch(chance::Cosmetic().Between(_clips->RandomPitchEdges.x, _clips->RandomPitchEdges.y));
    source.Play();
}
