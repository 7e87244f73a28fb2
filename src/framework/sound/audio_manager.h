#pragma once

#include <vector>

#include "framework/sound/audio_clip_type.h"
#include "platform/service.h"

class AudioClip;
class AudioClips;
class AudioSource;
class SceneObject;
class SignalBus;

namespace Corvane {
class IFeedbackToggles;
}

struct AudioStateChangedSignal {
    bool soundState = false;
    bool musicState = false;
    float sfxVolume = 0;
    float musicVolume = 0;
};

/// Plays the game's sounds on a pool of sources that grows as needed. Silent until it has been given its clip table.
class AudioManager : public Tracked {
public:
    static AudioManager& Instance();
    void Construct(Ref<AudioClips> clips, Ref<SignalBus> signalBus, Optional<Corvane::IFeedbackToggles> settingsPopup);

    static void PlayRandom(AudioClipType type, bool dontDuplicate = false, bool loop = false);
    /// These five use the kind's first clip.
    static void Play(AudioClipType type, bool dontDuplicate = false, bool loop = false);
    static void PlayMusic(AudioClipType type);
    static void Stop(AudioClipType type);
    static void FadeStop(AudioClipType type);
    static bool IsClipPlaying(AudioClipType type);
    /// Silences everything, whoever plays it.
    static void SetMute(bool state);

    /// `dontDuplicate` sees only the sources ahead of the first idle one.
    void PlayClip(const Ref<AudioClip>& clip, float volume, bool dontDuplicate, bool loop);
    void PlayMusicClip(const Ref<AudioClip>& clip, float volume);

private:
    void updateSoundStates();
    Ref<AudioClip> firstClipOf(AudioClipType type) const;
    std::vector<Ref<AudioSource>> sourcesOf(AudioClipType type) const;
    Ref<AudioSource> addSource();
    void start(AudioSource& source, const Ref<AudioClip>& clip, float volume, bool loop) const;

    Ref<AudioClips> _clips;
    Ref<Corvane::IFeedbackToggles> _settingsPopup;
    Ref<SceneObject> _audioSourceContainer;
    std::vector<Ref<AudioSource>> _audioSources;
    Ref<AudioSource> _musicSource;
    bool _isSoundMuted = false;
    bool _isMusicMuted = false;
    float _sfxVolume = 1;
    float _musicVolume = 1;
};
