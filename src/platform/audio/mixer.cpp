/*
 * Mixes the playing voices into one output buffer, with one lock between the callers that change
 * voices and the thread that renders. Stop only marks a voice; mix then fades it out and marks it
 * as ended, and a later Play removes it from the list.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

/// From silence to full volume in 8 ms.
constexpr float kGlidePerSample = 1 / (0.008f * kSampleRate);
constexpr float kCeiling = 0.9f;
/// The limiter lets go of a peak over about 0.15 s.
constexpr float kReleasePerSample = 1 - 1 / (0.15f * kSampleRate);

}  // namespace

void Mixer::Play(VoiceId id, std::shared_ptr<const Samples> samples, Playback playback, float fromSeconds) {
    // An empty clip has no sample to read, and mix would wrap its position by a length of 0.
    if (samples->empty()) return;
    const std::scoped_lock lock(_lock);
    // Ended voices are dropped here, so that the audio thread never frees memory.
    std::erase_if(_voices, [](const Voice& voice) { return voice.Ended; });
    makeRoom();
    // A clip starts from silence by itself; only a start in its middle needs the glide.
    const float level = fromSeconds > 0 ? 0 : playback.Volume * _volume;
    // The position counts samples, with fractions: half a second is 22050.
    _voices.push_back({id, std::move(samples), playback, static_cast<double>(fromSeconds) * kSampleRate, level});
}

void Mixer::Adjust(VoiceId id, Playback playback) {
    const std::scoped_lock lock(_lock);
    if (Voice* voice = find(id)) voice->Settings = playback;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(_lock);
    if (Voice* voice = find(id)) voice->Stopping = true;
}

void Mixer::SetVolume(float volume) {
    const std::scoped_lock lock(_lock);
    _volume = volume;
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(_lock);
    for (Voice& voice : _voices) mix(voice, output);
    limit(output);
}

Mixer::Voice* Mixer::find(VoiceId id) {
    // A stopping voice is passed over, so its number can be played again while the old sound still
    // fades, as when a source pauses and resumes.
    const auto found =
        std::ranges::find_if(_voices, [&](const Voice& voice) { return voice.Id == id && !voice.Stopping; });
    return found == _voices.end() ? nullptr : &*found;
}

// Voices stand in the order they were played, so the first match is the oldest. If all of them
// loop, the oldest loop goes.
void Mixer::makeRoom() {
    if (_voices.size() < kMaxVoices) return;
    const auto oldest = std::ranges::find_if(_voices, [](const Voice& voice) { return !voice.Settings.Loop; });
    _voices.erase(oldest == _voices.end() ? _voices.begin() : oldest);
}

void Mixer::mix(Voice& voice, std::span<float> output) const {
    const Samples& sound = *voice.Sound;
    const double length = static_cast<double>(sound.size());
    const float target = voice.Stopping ? 0 : voice.Settings.Volume * _volume;
    for (float& sample : output) {
        if (voice.Position >= length && voice.Settings.Loop) voice.Position = std::fmod(voice.Position, length);
        // The wrap above comes first, so a loop ends only by being stopped. The last step of the
        // glide lands exactly on its target, which makes the comparison with 0 reliable.
        voice.Ended |= voice.Position >= length || (voice.Stopping && voice.Level == 0);
        if (voice.Ended) return;

        const auto index = static_cast<std::size_t>(voice.Position);
        // Position 2.25 takes three quarters of sample 2 and a quarter of sample 3. After the last
        // sample comes the first one of a loop, or silence.
        const float next = index + 1 < sound.size() ? sound[index + 1] : voice.Settings.Loop ? sound[0] : 0;
        const auto between = static_cast<float>(voice.Position - static_cast<double>(index));
        voice.Level += std::clamp(target - voice.Level, -kGlidePerSample, kGlidePerSample);
        sample += (sound[index] + (next - sound[index]) * between) * voice.Level;
        voice.Position += std::max(voice.Settings.Pitch, 0.0f);
    }
}

void Mixer::limit(std::span<float> output) {
    for (float& sample : output) {
        // A sample of 1.8 halves the gain at once and leaves as 0.9. Having kCeiling in the
        // maximum keeps the gain from rising above 1.
        _loudest = std::max({std::abs(sample), _loudest * kReleasePerSample, kCeiling});
        sample *= kCeiling / _loudest;
    }
}

}  // namespace audio
