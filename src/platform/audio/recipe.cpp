/*
 * Turns a text melody and a few numbers into finished samples. FromContent reads the notes, and
 * Synthesise plays each note of each layer into its own buffer, adds it to the track, lays echoes
 * over that and scales the result to the peak. A note is a sum of partials, each a sine or a band
 * of noise whose pitch and loudness are set block by block. The track wraps round at its end,
 * which is what makes loops seamless.
 */
#include "platform/audio/recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <sstream>

namespace audio {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// This is 17640 Hz, below half the sample rate, where a sine would fold back to a lower pitch and
// the tangent in NoiseBand would have no bound.
constexpr float kHighestHertz = 0.4f * kSampleRate;
constexpr float kLongestSeconds = 120;
constexpr int kEchoes = 3;
/// Pitch and loudness are worked out once for this many samples.
constexpr std::size_t kBlock = 32;

// Clamping first turns a negative time into 0 and bounds the memory that a clip can take. For
// example, 0.08 seconds are 3528 samples.
std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(std::clamp(seconds, 0.0f, kLongestSeconds) * kSampleRate));
}

float transposed(float hertz, float semitones) {
    return hertz * std::exp2(semitones / 12);
}

std::optional<float> readPitch(std::string_view text) {
    float hertz = 0;
    // The number must fill the whole text, so "180" is hertz while "180x" goes on to the note
    // names and fails there.
    if (!text.empty() && std::from_chars(text.begin(), text.end(), hertz).ptr == text.end()) {
        return hertz > 0 && hertz < kHighestHertz ? std::optional(hertz) : std::nullopt;
    }
    // The place of a letter in this string is its distance from C in semitones: D is 2, F is 5 and
    // B is 11. The blanks stand for the black keys; FromContent splits at blanks, so none arrives
    // as a name.
    constexpr std::string_view kKeys = "C D EF G A B";
    if (text.size() < 2 || text.size() > 3 || text.back() < '0' || text.back() > '8') return std::nullopt;
    const std::size_t key = kKeys.find(text[0]);
    const int accidental = text.size() == 2 ? 0 : text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    // A name of three characters must have # or b in the middle.
    if (key == std::string_view::npos || (text.size() == 3 && accidental == 0)) return std::nullopt;
    // A is 9 semitones above C, hence the 9. "C5" gives 12 + 0 - 9 = 3 semitones above A4, about
    // 523 Hz, and "Bb3" gives -12 + 11 - 9 - 1 = -11, about 233 Hz.
    const int fromA4 = (text.back() - '4') * 12 + static_cast<int>(key) - 9 + accidental;
    return transposed(440, static_cast<float>(fromA4));
}

/// A sine that a timbre is made of. Fade is the power of the envelope: above 1 it dies sooner than the note.
struct Partial {
    // Ratio multiplies the pitch of the note, and Level its loudness.
    float Ratio, Level, Fade;
};

// The tables are static because the returned span only points at them.
std::span<const Partial> partialsOf(Timbre timbre) {
    static constexpr Partial kSine[] = {{1, 1, 1}};
    static constexpr Partial kTriangle[] = {{1, 1, 1}, {3, -0.111f, 1}, {5, 0.04f, 1}};
    static constexpr Partial kSquare[] = {{1, 1, 1}, {3, 0.333f, 1}, {5, 0.2f, 1}, {7, 0.1f, 1}};
    static constexpr Partial kPluck[] = {{1, 1, 1}, {2, 0.5f, 1.6f}, {3, 0.3f, 2.4f}, {4, 0.15f, 3.4f}};
    static constexpr Partial kWood[] = {{1, 1, 1}, {3.93f, 0.3f, 4}, {9.2f, 0.06f, 9}};
    static constexpr Partial kBell[] = {{1, 1, 1}, {2, 0.3f, 1.5f}, {2.76f, 0.2f, 2.2f}, {5.4f, 0.06f, 4}};
    switch (timbre) {
        case Timbre::Triangle: return kTriangle;
        case Timbre::Square: return kSquare;
        case Timbre::Pluck: return kPluck;
        case Timbre::Wood: return kWood;
        case Timbre::Bell: return kBell;
        // Noise comes here too: its single partial at ratio 1 makes playNote run one band of noise
        // at the note's own pitch.
        default: return kSine;
    }
}

float noteSeconds(const Layer& layer) {
    return layer.Attack + layer.Hold + layer.Decay;
}

float startOf(const Layer& layer, const Melody::Note& note) {
    return layer.At + static_cast<float>(note.Step) * layer.Step;
}

float loudnessAt(const Layer& layer, float time, float fade) {
    // With an Attack of 0 this is never true, so nothing is divided by 0; the test against Decay
    // below does the same for the last part.
    if (time < layer.Attack) return time / layer.Attack;
    const float dying = time - layer.Attack - layer.Hold;
    if (dying <= 0) return 1;
    if (dying >= layer.Decay) return 0;
    const float share = dying / layer.Decay;
    // The exponential alone would stop at about 5 percent, and the factor 1 - share brings it down
    // to 0. Halfway through the decay the loudness is about 0.11, or 0.012 with a fade of 2.
    return std::pow(std::exp(-3 * share) * (1 - share), fade);
}

// The cube makes the slide fast at first: halfway through the note, 1 - 0.125 = 0.875 of it is
// done, so a Slide of 12 has moved 10.5 semitones. A note of no length has no samples, so the
// division is never reached for it.
float pitchAt(const Layer& layer, float hertz, float time) {
    const float left = 1 - time / noteSeconds(layer);
    const float wobble = layer.Vibrato * std::sin(2 * kPi * layer.VibratoRate * time);
    return transposed(hertz, layer.Slide * (1 - left * left * left) + wobble);
}

/// A sine by turning a point round the unit circle, which is far cheaper than a sine function for each sample.
class Oscillator {
public:
    // Only the step of the turn changes and the point stays where it is, so a new pitch joins the
    // old one without a jump.
    void Tune(float hertz) {
        _audible = hertz < kHighestHertz;
        _turnX = std::cos(2.0 * kPi * hertz / kSampleRate);
        _turnY = std::sin(2.0 * kPi * hertz / kSampleRate);
    }

    float Next() {
        // The old _x is still needed for _y on the next line.
        const double x = _x * _turnX - _y * _turnY;
        _y = _x * _turnY + _y * _turnX;
        _x = x;
        return _audible ? static_cast<float>(_y) : 0;
    }

private:
    double _x = 1, _y = 0, _turnX = 1, _turnY = 0;
    bool _audible = true;
};

/// White noise through a state-variable band-pass filter, about as loud as a sine whatever the band.
class NoiseBand {
public:
    NoiseBand(float resonance, std::uint32_t seed) : _damping(1 / std::max(resonance, 0.1f)), _bits(seed) {}

    void Tune(float hertz) {
        // The lower bound keeps the gain above 0, as the next line divides by it.
        _gain = std::tan(kPi * std::clamp(hertz, 1.0f, kHighestHertz) / kSampleRate);
        _level = std::sqrt(_damping / _gain);
    }

    float Next() {
        // The multiplication is meant to wrap round at 32 bits. Read as a signed number and
        // divided, the result lies between -1 and 1.
        _bits = _bits * 1664525u + 1013904223u;
        const float white = static_cast<float>(static_cast<std::int32_t>(_bits)) / 0x1p31f;
        const float band = (_band + _gain * (white - _low)) / (1 + _gain * (_gain + _damping));
        _low += 2 * _gain * band;
        _band = 2 * band - _band;
        return band * _level;
    }

private:
    float _damping;
    std::uint32_t _bits;
    float _gain = 0, _level = 0, _band = 0, _low = 0;
};

// Takes the source by value, so each partial starts from a fresh state. Loudness moves in a
// straight line from one block's end to the next, and pitch is held within a block.
template <class Source>
void addPartial(std::span<float> note, Source source, const Layer& layer, float hertz, Partial partial) {
    float level = 0;
    for (std::size_t start = 0; start < note.size(); start += kBlock) {
        const std::size_t end = std::min(start + kBlock, note.size());
        const float time = static_cast<float>(end) / kSampleRate;
        // The last block ends at 0 whatever the envelope says, and level starts at 0, so a note
        // neither begins nor ends with a click. The last block may be short: 100 samples make
        // blocks of 32, 32, 32 and 4.
        const float target = end == note.size() ? 0 : partial.Level * loudnessAt(layer, time, partial.Fade);
        const float rise = (target - level) / static_cast<float>(end - start);
        source.Tune(pitchAt(layer, hertz, time) * partial.Ratio);
        for (std::size_t i = start; i < end; ++i) note[i] += source.Next() * (level += rise);
    }
}

// Two equal smoothing steps in a row cut the highs more steeply than one. At 1000 Hz each sample
// moves about 13 percent of the way to its input.
void lowPass(Samples& samples, float hertz) {
    const float pull = 1 - std::exp(-2 * kPi * hertz / kSampleRate);
    float once = 0, twice = 0;
    for (float& sample : samples) {
        once += pull * (sample - once);
        twice += pull * (once - twice);
        sample = twice;
    }
}

Samples playNote(const Layer& layer, const Melody::Note& note) {
    Samples samples(samplesIn(noteSeconds(layer)));
    for (const Partial& partial : partialsOf(layer.Wave)) {
        if (layer.Wave == Timbre::Noise) {
            // Seeding with the step keeps the noise repeatable while notes on different steps get
            // different noise.
            addPartial(samples, NoiseBand(layer.Resonance, note.Step), layer, note.Hertz, partial);
        } else {
            addPartial(samples, Oscillator(), layer, note.Hertz, partial);
        }
    }
    // At 0 hertz the filter would never move from silence, so 0 has to skip it.
    if (layer.LowPass > 0) lowPass(samples, layer.LowPass);
    return samples;
}

/// What does not fit wraps round to the start.
void mixInto(Samples& track, const Samples& sound, std::size_t start, float level) {
    // The track must not be empty. In a track of 44100 samples a start of 50000 becomes 5900, and
    // a sound longer than the track goes round more than once.
    std::size_t at = start % track.size();
    for (const float sample : sound) {
        track[at] += sample * level;
        if (++at == track.size()) at = 0;
    }
}

void scaleToPeak(Samples& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // A silent track stays as it is, since there is no peak to divide by.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

Melody Melody::FromContent(const Node& node) {
    Melody melody;
    std::istringstream steps(node.AsText());
    int index = 0;
    for (std::string step; steps >> step; ++index) {
        // A rest still advances the index through the loop header. "C5 . E5+G5" puts C5 on step 0
        // and both E5 and G5 on step 2.
        if (step == ".") continue;
        std::istringstream chord(step);
        for (std::string name; std::getline(chord, name, '+');) {
            const std::optional<float> hertz = readPitch(name);
            if (!hertz) node.Fail("\"" + name + "\" is not a note such as F#4, a pitch in hertz or a rest");
            melody.Notes.push_back({index, *hertz});
        }
    }
    return melody;
}

void Layer::Describe(Fields<Layer>& fields) {
    fields.Add("Wave", &Layer::Wave).Add("Notes", &Layer::Notes).Add("Volume", &Layer::Volume);
    fields.Add("At", &Layer::At).Add("Step", &Layer::Step);
    fields.Add("Attack", &Layer::Attack).Add("Hold", &Layer::Hold).Add("Decay", &Layer::Decay);
    fields.Add("Slide", &Layer::Slide).Add("Vibrato", &Layer::Vibrato).Add("VibratoRate", &Layer::VibratoRate);
    fields.Add("LowPass", &Layer::LowPass).Add("Resonance", &Layer::Resonance);
    fields.Require(
        [](const Layer& layer) {
            return std::min({layer.At, layer.Step, layer.Attack, layer.Hold, layer.Decay}) >= 0;
        },
        "a time is negative");
}

void Recipe::Describe(Fields<Recipe>& fields) {
    fields.Add("Layers", &Recipe::Layers).Add("Peak", &Recipe::Peak).Add("LoopSeconds", &Recipe::LoopSeconds);
    fields.Add("Echo", &Recipe::Echo).Add("EchoSeconds", &Recipe::EchoSeconds);
    fields.Require([](const Recipe& recipe) { return recipe.Peak > 0 && recipe.Peak <= 1; },
                   "Peak must be above 0 and at most 1");
    // Without LoopSeconds, a recipe with no notes lasts 0 seconds and is refused here.
    fields.Require([](const Recipe& recipe) { return recipe.Seconds() > 0 && recipe.Seconds() <= kLongestSeconds; },
                   "a clip needs a note and may last two minutes at most");
}

// LoopSeconds wins over the notes. Otherwise the latest end of a note counts, whichever layer it
// is in, and rests after the last note add nothing. With echo, notes that end at 1 second and an
// EchoSeconds of 0.09 give 1.27 seconds.
float Recipe::Seconds() const {
    if (LoopSeconds > 0) return LoopSeconds;
    float end = 0;
    for (const Layer& layer : Layers) {
        for (const Melody::Note& note : layer.Notes.Notes)
            end = std::max(end, startOf(layer, note) + noteSeconds(layer));
    }
    return Echo > 0 ? end + kEchoes * EchoSeconds : end;
}

Samples Recipe::Synthesise() const {
    Samples track(samplesIn(Seconds()));
    if (track.empty()) return track;
    for (const Layer& layer : Layers) {
        for (const Melody::Note& note : layer.Notes.Notes) {
            mixInto(track, playNote(layer, note), samplesIn(startOf(layer, note)), layer.Volume);
        }
    }
    if (Echo > 0) {
        // Each echo is made from this copy, because mixInto changes the track and would otherwise
        // echo the echoes. An Echo of 0.5 gives levels of 0.5, 0.25 and 0.125.
        const Samples dry = track;
        for (float echo = 1; echo <= kEchoes; ++echo)
            mixInto(track, dry, samplesIn(echo * EchoSeconds), std::pow(Echo, echo));
    }
    // Comes last, so that overlapping notes, echoes and wrapped tails count towards the peak.
    scaleToPeak(track, Peak);
    return track;
}

}  // namespace audio
