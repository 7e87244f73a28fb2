/*
 * Records the sound of two busy levels without a sound device and measures it. A Studio takes the
 * place of the game's mixer and renders each play twice, into one tape for the whole mix and into
 * another for that clip alone. The test then checks the peak of the mix, each clip's share of its
 * energy, and how loud each clip is beside it.
 */
#include <bit>
#include <cmath>
#include <fstream>
#include <numeric>

#include "platform/audio.h"
#include "platform/clocks.h"
#include "platform/content.h"
#include "support/game_test.h"

namespace {

using audio::kSampleRate;
using audio::Samples;

/// A mixer that plays onto a tape, by the game's clock. Long silences are cut short.
class Tape : public audio::Mixer {
public:
    void Play(audio::VoiceId id, std::shared_ptr<const Samples> clip, audio::Playback playback, float from) override {
        // Renders up to this moment before the new voice joins. In the other order the clip would
        // be mixed into time that passed before it started.
        Recorded();
        Mixer::Play(id, std::move(clip), playback, from);
    }

    const Samples& Recorded() {
        constexpr size_t kLongestClip = 2 * kSampleRate;
        const size_t now = static_cast<size_t>(clocks::RealTime() * kSampleRate), done = _samples.size();
        // Adds the time since the last call, but at most two seconds: after a gap of 5 seconds, 2
        // are rendered. This loses no sound as long as no clip outlasts two seconds.
        _samples.resize(done + std::min(now - std::exchange(_recordedUntil, now), kLongestClip));
        Render(std::span(_samples).subspan(done));
        return _samples;
    }

private:
    Samples _samples;
    size_t _recordedUntil = 0;
};

/// Also gives each clip a tape of its own.
class Studio : public Tape {
public:
    void Play(audio::VoiceId id, std::shared_ptr<const Samples> clip, audio::Playback playback, float from) override {
        // Keyed by the address of the samples, and the tape is made at the clip's first play. The
        // clip is copied for both calls, as moving it into the first would leave the second with
        // null.
        Tracks[clip.get()].Play(id, clip, playback, from);
        Tape::Play(id, clip, playback, from);
    }

    std::map<const Samples*, Tape> Tracks;
};

double energyOf(std::span<const float> samples) {
    // The start value 0.0 makes the sum a double; a plain 0 would cut each step to a whole number.
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

/// Of the loudest tenth of a second, in decibels below full scale.
double loudnessOf(std::span<const float> samples) {
    constexpr size_t kWindow = kSampleRate / 10;
    double most = 0;
    // Windows overlap by half, so a short burst on the border of two is still caught whole or
    // nearly so by a third.
    for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 2)
        most = std::max(most, energyOf(samples.subspan(at, kWindow)));
    // A steady level of 1 gives 0 and one of 0.5 about -6. Silence, or less than a tenth of a
    // second, gives minus infinity.
    return 10 * std::log10(most / kWindow);
}

/// As a Sun audio file, which any sound editor opens.
void save(const Samples& samples, const std::string& path) {
    constexpr uint32_t kMagic = 0x2E736E64, kHeaderBytes = 28, kFloatEncoding = 6, kChannels = 1, kNoComment = 0;
    std::ofstream file(path, std::ios::binary);
    const auto write = [&](uint32_t word) {
        // Highest byte first, whatever the byte order of the machine.
        for (const int shift : {24, 16, 8, 0}) file.put(static_cast<char>(word >> shift));
    };
    for (const uint32_t word : {kMagic, kHeaderBytes, uint32_t(samples.size() * sizeof(float)), kFloatEncoding,
                                uint32_t(kSampleRate), kChannels, kNoComment})
        write(word);
    for (const float sample : samples) write(std::bit_cast<uint32_t>(sample));
}

using SoundMixTest = GameTest;

// To hear it, set WHIRLCORD_MIX_FILE to a name that ends in ".au".
TEST_F(SoundMixTest, ABusyRunNeedsNoLimiterAndNoCueDrownsTheRest) {
    Game();
    const auto studio = std::make_shared<Studio>();
    Provide<audio::Mixer>(studio);
    Run(R"(put DataCapacity [{"Level":2},{"Level":1},{"Level":1},{"Level":0},{"Level":0},{"Level":0},{"Level":0}])");
    Run("put FireRateValue 80\nput Level 9\nplay 2");

    const Samples& mix = studio->Recorded();
    if (const char* path = std::getenv("WHIRLCORD_MIX_FILE")) save(mix, path);
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // The larger of the two extremes by size, so a deep negative peak counts as much as a high
    // one.
    EXPECT_LT(std::max(highest, -lowest), 0.89f) << "the limiter steps in at 0.9";

    const double mixEnergy = energyOf(mix), mixLoudness = loudnessOf(mix);
    int cues = 0;
    for (const std::string& name : content::List("sounds")) {
        // Finds the tape by address, so the asset must give the very samples that were played.
        const auto track = studio->Tracks.find(LoadAsset<AudioClip>(name)->Samples().get());
        if (track == studio->Tracks.end()) continue;
        ++cues;
        const Samples& alone = track->second.Recorded();
        EXPECT_LT(energyOf(alone) / mixEnergy, 0.3) << name << " fills the run";
        // 18 decibels are a factor of about 8 in amplitude.
        EXPECT_GT(loudnessOf(alone), mixLoudness - 18) << name << " is lost in the run";
    }
    // Clips that were not played are skipped above, so without this count a silent run would pass
    // the loop.
    EXPECT_GE(cues, 12);
}

}  // namespace
