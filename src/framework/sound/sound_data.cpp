/*
 * Lists the members of the sound assets by name for Fields; the names are plain strings, so
 * renaming a member does not rename its entry.
 */
#include "framework/sound/sound_data.h"

#include "platform/audio.h"

namespace Corvane {

void AudioSet::Describe(Fields<AudioSet>& fields) {
    fields.Add("Clip", &AudioSet::Clip)
        .Add("Volume", &AudioSet::Volume)
        .Add("PitchEdgeRange", &AudioSet::PitchEdgeRange);
}

void SoundData::Describe(Fields<SoundData>& fields) {
    // Each value in the map is an AudioSet, which has its own Describe above.
    fields.Add("AudioSets", &SoundData::AudioSets);
}

void MusicData::Describe(Fields<MusicData>& fields) {
    fields.Add("AudioSets", &MusicData::AudioSets);
}

void SoundContainer::Describe(Fields<SoundContainer>& fields) {
    fields.Add("MusicSource", &SoundContainer::MusicSource).Add("SoundSource", &SoundContainer::SoundSource);
}

void SoundContainerData::Describe(Fields<SoundContainerData>& fields) {
    fields.Add("SoundContainer", &SoundContainerData::SoundContainer);
}

}  // namespace Corvane
