#pragma once

#include <memory>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/recipe.h"
#include "platform/component.h"

/// A sound that content gives as a recipe.
class AudioClip : public audio::Recipe {
public:
    /// Synthesised at first use.
    const std::shared_ptr<const audio::Samples>& Samples();
    /// Does that work now, if there is a loudspeaker, so that the first play does not hold up a frame.
    void Preload();

private:
    std::shared_ptr<const audio::Samples> _samples;
};

/// Plays clips, in real time and from no place in the world. What is playing follows the platform's clock, with or
/// without a loudspeaker. Disabling the source stops it.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Starts Clip from its beginning, or goes on where it was paused.
    void Play();
    /// Plays a clip once, over whatever else the source is playing.
    void PlayOneShot(const Ref<AudioClip>& clip);
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// Volume, pitch and mute also change what is playing, one-shots included.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { change(_volume, std::clamp(volume, 0.0f, 1.0f)); }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { change(_pitch, std::max(pitch, 0.0f)); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { change(_loop, loop); }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { change(_mute, mute); }

    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnAppPause(bool isPaused) override { change(_isAppPaused, isPaused); }

    Ref<AudioClip> Clip;
    bool PlayOnCreate = false;

private:
    struct Voice {
        audio::VoiceId Id;
        Ref<AudioClip> Clip;
        bool IsOneShot;
        /// Into the clip, as of _caughtUpAt.
        double Seconds = 0;
    };

    template <class T>
    void change(T& setting, T value) {
        catchUp();
        setting = value;
        adjustVoices();
    }

    void start(const Ref<AudioClip>& clip, bool isOneShot);
    void sound(const Voice& voice) const;
    void silence(const Voice& voice) const;
    void adjustVoices() const;
    audio::Playback playbackOf(const Voice& voice) const;
    double secondsSinceCatchUp() const;
    bool hasEnded(const Voice& voice) const;
    void catchUp();

    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _isPaused = false;
    bool _isAppPaused = false;
    std::vector<Voice> _voices;
    double _caughtUpAt = 0;
};

namespace audio {

/// Scales everything that is heard; from 0 to 1.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace audio
