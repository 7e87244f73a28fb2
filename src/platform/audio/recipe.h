#pragma once

#include <vector>

#include "platform/audio/samples.h"
#include "platform/fields.h"

namespace audio {

enum class Timbre { Sine, Triangle, Square, Pluck, Wood, Bell, Noise };
ENUM_NAMES(Timbre, Sine, Triangle, Square, Pluck, Wood, Bell, Noise)

/// Pitches in steps of equal length.
struct Melody {
    struct Note {
        int Step = 0;
        float Hertz = 0;
    };

    /// Reads steps between blanks: a note ("C5", "F#4", "Bb3"), hertz ("180"), a chord ("C5+E5") or a rest (".").
    static Melody FromContent(const Node& node);

    std::vector<Note> Notes;
};

/// One instrument playing one melody. Times are in seconds.
struct Layer {
    static void Describe(Fields<Layer>& fields);

    /// Noise is a band of noise around the note's pitch.
    Timbre Wave = Timbre::Sine;
    Melody Notes;
    float Volume = 1;
    float At = 0;
    float Step = 0.08f;

    /// Each note swells, holds and then dies away to silence.
    float Attack = 0.004f;
    float Hold = 0;
    float Decay = 0.2f;

    /// The semitones by which each note glides, quickly at first.
    float Slide = 0;
    /// The depth in semitones, and the wobbles a second.
    float Vibrato = 0;
    float VibratoRate = 6;

    /// Dulls what lies above this many hertz; 0 leaves all.
    float LowPass = 0;
    /// How narrow the band of Noise is: 0.5 is a hiss, 10 nearly a whistle.
    float Resonance = 1;
};

struct Recipe : Asset {
    static void Describe(Fields<Recipe>& fields);

    float Seconds() const;
    /// The same recipe always gives the same samples.
    Samples Synthesise() const;

    std::vector<Layer> Layers;
    /// The loudest sample; the layers are scaled together to reach it.
    float Peak = 0.7f;
    /// How much of the sound comes back after each EchoSeconds.
    float Echo = 0;
    float EchoSeconds = 0.09f;
    /// Above 0: the exact length. What rings past it sounds on at the start, so that the clip loops without a seam.
    float LoopSeconds = 0;
};

}  // namespace audio
