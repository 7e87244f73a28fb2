#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/samples.h"

namespace audio {

/// Whoever plays a voice names it by a number of its own choice.
using VoiceId = std::uint64_t;

struct Playback {
    float Volume = 1;
    /// The speed as well: 2 is an octave up and half as long.
    float Pitch = 1;
    bool Loop = false;
};

/// Sums voices into one channel that never clips. This is the audio seam: a host with a loudspeaker provides one and
/// calls Render from its audio thread; without one nothing is synthesised.
class Mixer {
public:
    /// One more makes the oldest voice that does not loop give way.
    static constexpr std::size_t kMaxVoices = 48;

    virtual ~Mixer() = default;

    virtual void Play(VoiceId id, std::shared_ptr<const Samples> samples, Playback playback, float fromSeconds = 0);
    /// These two do nothing for a voice that has ended. Volumes glide for a moment, so that nothing clicks.
    void Adjust(VoiceId id, Playback playback);
    void Stop(VoiceId id);
    void SetVolume(float volume);

    void Render(std::span<float> output);

private:
    struct Voice {
        VoiceId Id = 0;
        std::shared_ptr<const Samples> Sound;
        Playback Settings;
        double Position = 0;
        float Level = 0;
        bool Stopping = false;
        bool Ended = false;
    };

    Voice* find(VoiceId id);
    void makeRoom();
    void mix(Voice& voice, std::span<float> output) const;
    void limit(std::span<float> output);

    std::mutex _lock;
    std::vector<Voice> _voices;
    float _volume = 1;
    float _loudest = 0;
};

}  // namespace audio
