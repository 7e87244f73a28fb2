/*
 * Plays clips for scene objects by keeping a list of voices in each source and mirroring it to the
 * mixer when there is one. The source's own clock, not the mixer, tells how far a voice is and
 * whether it has ended, so this state stays right without a loudspeaker. Play, PlayOneShot and
 * Pause bring the positions up to date with catchUp before they change anything. Clips are
 * synthesised on first use and then shared with the mixer.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/app_state.h"
#include "platform/clocks.h"
#include "platform/scene.h"

namespace {

struct Listener {
    float Volume = 1;
    audio::VoiceId LastVoice = 0;
};

}  // namespace

const std::shared_ptr<const audio::Samples>& AudioClip::Samples() {
    if (!_samples) _samples = std::make_shared<const audio::Samples>(Synthesise());
    return _samples;
}

void AudioClip::Preload() {
    if (FindSeam<audio::Mixer>()) Samples();
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.AddOptional("Clip", &AudioSource::Clip).Add("PlayOnCreate", &AudioSource::PlayOnCreate);
    fields.Add("Volume", &AudioSource::_volume).Add("Pitch", &AudioSource::_pitch);
    fields.Add("Loop", &AudioSource::_loop).Add("Mute", &AudioSource::_mute);
    fields.Operation("Play", &AudioSource::Play).Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnCreate() {
    if (PlayOnCreate) Play();
}

void AudioSource::Play() {
    // Must run while _isPaused still holds, so that the pause counts as no time and the clock
    // restarts from now.
    catchUp();
    const bool wasPaused = std::exchange(_isPaused, false);
    if (wasPaused) {
        for (const Voice& voice : _voices) sound(voice);
    }
    if (const auto main = std::ranges::find(_voices, false, &Voice::IsOneShot); main != _voices.end()) {
        // Resuming the same clip is done here; a changed clip, or Play on a running source, starts
        // from the beginning.
        if (wasPaused && main->Clip == Clip) return;
        silence(*main);
        _voices.erase(main);
    }
    start(Clip, false);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip) {
    catchUp();
    if (!_isPaused) start(clip, true);
}

void AudioSource::Pause() {
    catchUp();
    for (const Voice& voice : _voices) silence(voice);
    // With no voice left to resume the source does not count as paused, since PlayOneShot would
    // then do nothing.
    _isPaused = !_voices.empty();
}

void AudioSource::Stop() {
    for (const Voice& voice : _voices) silence(voice);
    _voices.clear();
    _isPaused = false;
}

bool AudioSource::IsPlaying() const {
    return !_isPaused && !std::ranges::all_of(_voices, [this](const Voice& voice) { return hasEnded(voice); });
}

void AudioSource::start(const Ref<AudioClip>& clip, bool isOneShot) {
    if (!clip || !IsEnabled() || !Object().IsActiveInHierarchy()) return;
    // One counter serves all sources, so their voices never share a number in the mixer.
    _voices.push_back({++AppState<Listener>().LastVoice, clip, isOneShot});
    sound(_voices.back());
}

void AudioSource::sound(const Voice& voice) const {
    if (auto* mixer = FindSeam<audio::Mixer>()) {
        mixer->Play(voice.Id, voice.Clip->Samples(), playbackOf(voice), static_cast<float>(voice.Seconds));
    }
}

void AudioSource::silence(const Voice& voice) const {
    if (auto* mixer = FindSeam<audio::Mixer>()) mixer->Stop(voice.Id);
}

void AudioSource::adjustVoices() const {
    if (auto* mixer = FindSeam<audio::Mixer>()) {
        for (const Voice& voice : _voices) mixer->Adjust(voice.Id, playbackOf(voice));
    }
}

audio::Playback AudioSource::playbackOf(const Voice& voice) const {
    // Muting plays on at volume 0 instead of stopping, so a voice keeps its place.
    return {.Volume = _mute || _isAppPaused ? 0 : _volume, .Pitch = _pitch, .Loop = _loop && !voice.IsOneShot};
}

double AudioSource::secondsSinceCatchUp() const {
    return _isPaused ? 0 : (clocks::RealTime() - _caughtUpAt) * _pitch;
}

bool AudioSource::hasEnded(const Voice& voice) const {
    // At pitch 2 a clip of 3 seconds ends after 1.5 seconds of real time.
    return !playbackOf(voice).Loop && voice.Seconds + secondsSinceCatchUp() >= voice.Clip->Seconds();
}

void AudioSource::catchUp() {
    std::erase_if(_voices, [this](const Voice& voice) { return hasEnded(voice); });
    // Only looping voices can be past their end here: 2.5 seconds into a clip of 2 becomes 0.5.
    for (Voice& voice : _voices)
        voice.Seconds = std::fmod(voice.Seconds + secondsSinceCatchUp(), voice.Clip->Seconds());
    _caughtUpAt = clocks::RealTime();
}

namespace audio {

float ListenerVolume() {
    return AppState<Listener>().Volume;
}

void SetListenerVolume(float volume) {
    AppState<Listener>().Volume = std::clamp(volume, 0.0f, 1.0f);
    if (auto* mixer = FindSeam<Mixer>()) mixer->SetVolume(ListenerVolume());
}

}  // namespace audio
