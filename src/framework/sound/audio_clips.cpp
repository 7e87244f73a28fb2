/*
 * Answers lookups in one flat table of clips, where a kind of sound may own several entries and
 * their order decides which comes first. Random picks count through the entries of a kind, while
 * the other lookups take the first match.
 */
#include "framework/sound/audio_clips.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/chance.h"
#include "platform/logging.h"

void AudioClipData::Describe(Fields<AudioClipData>& fields) {
    fields.Add("type", &AudioClipData::type)
        .AddOptional("clip", &AudioClipData::clip)
        .Add("volume", &AudioClipData::volume);
}

void AudioClips::Describe(Fields<AudioClips>& fields) {
    fields.Add("RandomPitchEdges", &AudioClips::RandomPitchEdges).Add("_clips", &AudioClips::_clips);
}

Ref<AudioClip> AudioClips::GetRandom(AudioClipType type) const {
    // The cosmetic dice, so that a run goes the same way with the sound on or off.
    int toSkip = chance::Cosmetic().Int(0, static_cast<int>(std::ranges::count(_clips, type, &AudioClipData::type)));
    for (const AudioClipData& entry : _clips) {
        // The count goes down only on entries of the right kind, because && stops earlier for the
        // rest. With kinds X, Y, X and 1 to skip, the first X lowers it to 0, Y is passed over and
        // the last X is returned.
        if (entry.type == type && toSkip-- == 0) return entry.clip;
    }
    return nullptr;
}

Ref<AudioClip> AudioClips::Get(AudioClipType type) const {
    if (const AudioClipData* entry = firstOf(type)) return entry->clip ? entry->clip : getUndefinedAudio();
    logging::Warning("The clip table has no entry for {}.", EnumName(type));
    return nullptr;
}

float AudioClips::GetVolume(const Ref<AudioClip>& clip) const {
    const auto entry = std::ranges::find(_clips, clip, &AudioClipData::clip);
    // A clip that is not listed gets the default of 0.5. One listed twice gets the volume of its
    // first entry.
    return entry == _clips.end() ? AudioClipData().volume : entry->volume;
}

void AudioClips::OrderAndGroup() {
    // The sort must be stable: it keeps the order within a kind, and so the clip that Get returns.
    std::ranges::stable_sort(_clips, {}, &AudioClipData::type);
}

void AudioClips::Preload() const {
    for (const AudioClipData& entry : _clips) {
        if (entry.clip) entry.clip->Preload();
    }
}

const AudioClipData* AudioClips::firstOf(AudioClipType type) const {
    const auto entry = std::ranges::find(_clips, type, &AudioClipData::type);
    return entry == _clips.end() ? nullptr : &*entry;
}

Ref<AudioClip> AudioClips::getUndefinedAudio() const {
    const AudioClipData* entry = firstOf(AudioClipType::None);
    return entry ? entry->clip : nullptr;
}
