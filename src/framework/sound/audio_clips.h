#pragma once

#include <vector>

#include "framework/sound/audio_clip_type.h"
#include "platform/fields.h"

class AudioClip;

struct AudioClipData {
    static void Describe(Fields<AudioClipData>& fields);

    AudioClipType type = AudioClipType::None;
    Ref<AudioClip> clip;
    float volume = 0.5f;
};

/// The clips of each kind of sound; a kind may have several.
class AudioClips : public Asset {
public:
    static void Describe(Fields<AudioClips>& fields);

    /// Empty for a kind without entries, or when the picked entry has no clip.
    Ref<AudioClip> GetRandom(AudioClipType type) const;
    /// The kind's first clip, or the fallback clip when that is unset. Empty, with a warning, for a kind without
    /// entries.
    Ref<AudioClip> Get(AudioClipType type) const;
    float GetVolume(const Ref<AudioClip>& clip) const;

    void OrderAndGroup();
    void Preload() const;

    Vec2 RandomPitchEdges{1, 1};

private:
    const AudioClipData* firstOf(AudioClipType type) const;
    Ref<AudioClip> getUndefinedAudio() const;

    std::vector<AudioClipData> _clips;
};
