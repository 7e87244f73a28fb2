/*
 * Renders sound into buffers and measures it, so that recipes, sources and the mixer can be
 * checked without listening. Clip turns a recipe into samples, Source wraps a one-second tone, and
 * Hear renders a stretch of sound and moves the engine on by the same time. Expected results are
 * peaks and pitches within a tolerance.
 */
#include "platform/audio.h"

#include "support/engine_test.h"

using audio::kSampleRate;
using audio::Samples;

namespace {

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Counts the upward zero crossings and scales them to a second. The count can be off by one, which
// is 2 Hz over half a second and 5 Hz over 0.2, hence the tolerances. The span must not be empty.
float hertzOf(std::span<const float> samples) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
}

class AudioTest : public EngineTest {
protected:
    Ref<AudioClip> Clip(const std::string& yaml) { return FromNode<Ref<AudioClip>>(ParseYaml(yaml, "clip")); }

    /// With a steady second of 440 Hz.
    Ref<AudioSource> Source() {
        const Ref<AudioSource> source = CreateObject("Source")->AddComponent<AudioSource>();
        source->Clip = Clip("Layers: [{Notes: A4, Attack: 0, Hold: 1, Decay: 0}]");
        return source;
    }

    Samples Hear(float seconds) {
        Samples heard(static_cast<size_t>(seconds * kSampleRate));
        // Sound and game time advance by the same amount, so a source's state matches what was
        // heard.
        Mixer.Render(heard);
        RunSeconds(seconds);
        return heard;
    }

    /// Once any change of volume has settled.
    float Loudness() {
        // The first stretch is thrown away, so a call uses up 0.1 seconds of playing time in
        // total.
        Hear(0.05f);
        return peakOf(Hear(0.05f));
    }

    audio::Mixer& Mixer = Provide(std::make_shared<audio::Mixer>());
};

TEST_F(AudioTest, ARecipePlaysItsNotesInTurn) {
    const Samples& samples =
        *Clip("{Peak: 0.5, Layers: [{Notes: Bb3 . 1000, Step: 0.5, Attack: 0.01, Decay: 0.49}]}")->Samples();
    ASSERT_EQ(samples.size(), kSampleRate * 3 / 2);
    // Three notes half a second apart fill 1.5 seconds. Attack and decay add up to one step, so
    // the first note is over before the rest begins.
    const auto step = [&](int index) { return std::span(samples).subspan(index * kSampleRate / 2, kSampleRate / 2); };
    EXPECT_NEAR(hertzOf(step(0)), 233, 3);
    EXPECT_EQ(peakOf(step(1)), 0);
    EXPECT_NEAR(hertzOf(step(2)), 1000, 3);
    EXPECT_FLOAT_EQ(peakOf(samples), 0.5f);
}

TEST_F(AudioTest, ALoopHasNoSeam) {
    // The note starts at 0.9 and rings for longer than the loop has left, so its tail must wrap
    // round to the beginning.
    const Samples& samples = *Clip("{LoopSeconds: 1, Layers: [{Notes: A2, At: 0.9, Decay: 0.5}]}")->Samples();
    ASSERT_EQ(samples.size(), kSampleRate);
    EXPECT_GT(peakOf(std::span(samples).first(500)), 0.1f);
    EXPECT_NEAR(samples.back(), samples.front(), 0.01f);
}

TEST_F(AudioTest, ABrokenRecipeIsAContentError) {
    for (const char* yaml : {"Layers: [{Notes: H4}]", "Layers: [{Notes: C}]", "Layers: [{Notes: C4, Decay: -1}]",
                             "Layers: [{Notes: C4, Hold: 1e9}]", "Layers: []"}) {
        EXPECT_THROW(Clip(yaml), ContentError) << yaml;
    }
}

TEST_F(AudioTest, PitchChangesBothTheSoundAndHowLongItPlays) {
    const Ref<AudioSource> source = Source();
    source->Play();
    EXPECT_NEAR(hertzOf(Hear(0.5f)), 440, 3);
    source->SetPitch(2);
    EXPECT_NEAR(hertzOf(Hear(0.2f)), 880, 6);
    EXPECT_TRUE(source->IsPlaying());
    // Half a second at normal pitch and 0.2 at double use up 0.9 of the clip. The last 0.1 passes
    // in 0.05 seconds, the part Loudness discards.
    EXPECT_EQ(Loudness(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilItsSourceGoes) {
    const Ref<AudioSource> source = Source();
    source->SetLoop(true);
    source->Play();
    Hear(3);
    EXPECT_TRUE(source->IsPlaying());

    source->SetVolume(0.5f);
    EXPECT_NEAR(Loudness(), 0.35f, 0.01f);
    audio::SetListenerVolume(0);
    EXPECT_EQ(Loudness(), 0);
    // Restored so that the silence after Destroy comes from the missing source and not from the
    // volume.
    audio::SetListenerVolume(1);

    Destroy(source->Object());
    RunFrames();
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(AudioTest, APausedSourceGoesOnWhereItWas) {
    const Ref<AudioSource> source = Source();
    source->Play();
    Hear(0.7f);
    source->Pause();
    EXPECT_EQ(Loudness(), 0);
    Hear(2);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    // Playing resumes at 0.7; this call takes it to 0.8 and the next 0.25 seconds run past the
    // end. Starting over would leave it still playing.
    EXPECT_GT(Loudness(), 0.6f);
    Hear(0.25f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(AudioTest, ManyVoicesAtOnceNeitherClipNorSilenceALoop) {
    const Ref<AudioSource> source = Source();
    source->SetLoop(true);
    source->Play();
    for (int i = 0; i < 200; ++i) source->PlayOneShot(source->Clip);
    // Two seconds outlast the one-second shots, so the loudness measured afterwards is that of the
    // loop alone.
    const float peak = peakOf(Hear(2));
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 1);
    EXPECT_NEAR(Loudness(), 0.7f, 0.01f);
}

}  // namespace
