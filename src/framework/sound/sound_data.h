/*
 * Holds the data that SoundManager plays from: named sets for sounds and music, and the container
 * whose two sources it uses.
 */
#pragma once

#include <map>
#include <string>

#include "platform/component.h"

class AudioClip;
class AudioSource;

namespace Corvane {

struct AudioSet {
    static void Describe(Fields<AudioSet>& fields);

    // PlaySound skips a set without a clip.
    Ref<AudioClip> Clip;
    float Volume = 1;
    // Lowest and highest pitch as x and y; SoundManager draws between them, so 1 and 1 keep the
    // pitch fixed.
    Vec2 PitchEdgeRange{1, 1};
};

class SoundData : public Asset {
public:
    static void Describe(Fields<SoundData>& fields);

    std::map<std::string, AudioSet> AudioSets;
};

class MusicData : public Asset {
public:
    static void Describe(Fields<MusicData>& fields);

    std::map<std::string, AudioSet> AudioSets;
};

/// The two sources on which SoundManager plays.
class SoundContainer : public Component {
public:
    static void Describe(Fields<SoundContainer>& fields);

    Ref<AudioSource> MusicSource;
    Ref<AudioSource> SoundSource;
};

class SoundContainerData : public Asset {
public:
    static void Describe(Fields<SoundContainerData>& fields);

    Ref<Corvane::SoundContainer> SoundContainer;
};

}  // namespace Corvane
