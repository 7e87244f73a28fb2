/*
 * Plays cues through the sound and haptic services in a scene whose clip table is tuned for the
 * tests, and counts the sources that are playing. The services take their switches from two
 * app-wide objects, Toggled and Settings, which the tests change directly; a change of the sound
 * toggle is also signalled. Vibrations go into a list instead of to the device. The last test
 * leaves that scene aside and checks the game's own clip table.
 */
#include "common/signals/button_signals.h"
#include "framework/sound/audio_clips.h"
#include "framework/sound/audio_installer.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/feedback_toggles.h"
#include "framework/sound/game_sounds.h"
#include "framework/sound/haptic_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/startup/game_setting_data.h"
#include "platform/audio.h"
#include "platform/chance.h"
#include "platform/content.h"
#include "platform/scenes.h"
#include "support/engine_test.h"

using namespace Corvane;
using game::GameSounds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum AudioClipType;

namespace sound_test {

struct Toggles : Tracked, IFeedbackToggles {
    bool IsSoundOn() override { return Sound; }
    bool IsHapticOn() override { return Haptic; }

    bool Sound = true;
    bool Haptic = true;
};

struct TestInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Signals().Declare<OnButtonSoundClickedSignal>();
        // The bound objects are the same ones the fixture refers to, so a test can flip a switch
        // while the services are running.
        container.BindInstance<Toggles, IFeedbackToggles>(AppState<Toggles>());
        container.BindInstance<GameSettingData>(AppState<GameSettingData>());
        container.BindInstance(LoadAsset<SoundContainerData>("settings/sound_container_data"));
        container.BindService<SoundManager>();
        container.BindService<HapticManager>();
    }
};

class SoundTest : public EngineTest {
protected:
    // Fire has two clips that die away fast and HitToGate one that rings on, so a wait of 0.2
    // seconds ends the shots but not a hit. GameOver has no clip, and None holds the one to fall
    // back on. HitToGate names no volume and plays at 0.5.
    SoundTest() {
        Register<TestInstaller, Core::Audio::AudioInstaller, SoundContainer>();
        WriteContent("scenes/project.yaml", "name: Project");
        WriteContent("scenes/sound.yaml", R"(
injected: true
components:
  sound_test::TestInstaller: {}
  Core::Audio::AudioInstaller:
    _audioClips:
      RandomPitchEdges: [0.9, 1.1]
      _clips:
        - {type: Fire, clip: {Layers: [{Notes: C4, Decay: 0.1}]}, volume: 0.25}
        - {type: HitToGate, clip: {Layers: [{Notes: D4, Decay: 2}]}}
        - {type: GameOver}
        - {type: None, clip: {Layers: [{Notes: E4}]}}
        - {type: Fire, clip: {Layers: [{Notes: F4, Decay: 0.1}]}, volume: 0.25}
)");
        Settings.Sounds = Settings.Haptics = true;
        Settings.SoundData = LoadAsset<SoundData>("settings/sound_data");
        Settings.MusicData = LoadAsset<MusicData>("settings/music_data");
        device::Current().Vibrate = [this](HapticType type) { Pulses.push_back(type); };
    }

    void Start() { App->Start("sound"); }

    template <class T>
    T& Get() {
        return *scenes::Scope().Resolve<T>();
    }

    void SwitchSound(bool isOn) {
        // The toggle is set before the signal, so that whoever answers the signal finds the new
        // value.
        Toggled.Sound = isOn;
        Get<SignalBus>().Fire<OnButtonSoundClickedSignal>();
    }

    std::vector<Ref<AudioSource>> Playing() {
        auto sources = FindComponents<AudioSource>();
        std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
        return sources;
    }

    void RunSteps(int count) {
        // A hair over 0.02 seconds, so that rounding cannot leave a frame short of a step of that
        // length.
        for (int i = 0; i < count; ++i) App->Frame(0.02001);
    }

    Toggles& Toggled = AppState<Toggles>();
    GameSettingData& Settings = AppState<GameSettingData>();
    std::vector<HapticType> Pulses;
};

TEST_F(SoundTest, CuesFollowTheSoundToggleFromTheStart) {
    // The scene has not started, so there is nothing to play on yet, and the call must simply do
    // nothing.
    GameSounds::HIT_TO_GATE();
    Toggled.Sound = false;
    Start();
    GameSounds::HIT_TO_GATE();
    EXPECT_THAT(Playing(), IsEmpty());

    SwitchSound(true);
    GameSounds::HIT_TO_GATE();
    SwitchSound(false);
    GameSounds::FIRE_ROPE();
    // The hit that began while sound was on still counts as playing; the shot after the switch
    // adds none.
    EXPECT_EQ(Playing().size(), 1);
}

TEST_F(SoundTest, ShotsOverlapVaryAndReuseTheirSources) {
    Start();
    // A copy of the game's dice. If picking a clip or a pitch rolled the real ones, the comparison
    // at the end would fail: sounds must not change the course of a game.
    Dice untouched = chance::Game();
    for (int volley = 0; volley < 2; ++volley) {
        for (int i = 0; i < 10; ++i) GameSounds::FIRE_ROPE();
        std::set<AudioClip*> clips;
        std::set<float> pitches;
        for (const Ref<AudioSource>& source : Playing()) {
            clips.insert(source->Clip.Get());
            pitches.insert(source->Pitch());
            EXPECT_NEAR(source->Pitch(), 1, 0.1f);
            EXPECT_EQ(source->Volume(), 0.25f);
        }
        EXPECT_EQ(clips.size(), 2);
        EXPECT_EQ(pitches.size(), 10);
        RunSeconds(0.2);
    }
    // Still 10 after 20 shots: the second volley took over the sources of the first.
    EXPECT_EQ(FindObject("AudioSourcesContainer")->ComponentCount(), 10);
    EXPECT_EQ(chance::Game().Bits(), untouched.Bits());
}

TEST_F(SoundTest, ADuplicateIsRefusedUnlessAnIdleSourceComesFirst) {
    Start();
    GameSounds::FIRE_ROPE();
    GameSounds::HIT_TO_GATE();
    // The first source is busy with the shot and the second already plays this clip, so the call
    // is refused.
    GameSounds::HIT_TO_GATE();
    EXPECT_EQ(Playing().size(), 2);

    RunSeconds(0.2);
    EXPECT_EQ(Playing().size(), 1);
    // The shot's source is idle by now and comes before the one with the hit, so it is taken
    // before the duplicate is met.
    GameSounds::HIT_TO_GATE();
    EXPECT_EQ(Playing().size(), 2);
    AudioManager::Stop(HitToGate);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundTest, ThePoolIsRebuiltWhenItsSourcesAreGone) {
    Start();
    GameSounds::HIT_TO_GATE();
    AudioManager::PlayMusic(Fire);
    Destroy(FindObject("AudioSourcesContainer"));
    RunFrames();
    EXPECT_FALSE(AudioManager::IsClipPlaying(HitToGate));

    GameSounds::HIT_TO_GATE();
    AudioManager::PlayMusic(Fire);
    // After a second the short Fire clip is still heard because music loops, and the hit is still
    // ringing, which makes two sources.
    RunSeconds(1);
    EXPECT_EQ(Playing().size(), 2);
}

TEST_F(SoundTest, AFadeStopsItsClipAndSparesTheNextOnThatSource) {
    Start();
    // Looped, as the short clip would otherwise end by itself before the fade does.
    AudioManager::Play(Fire, false, /*loop=*/true);
    AudioManager::FadeStop(Fire);
    RunSeconds(0.15);
    EXPECT_LT(Playing().at(0)->Volume(), 0.2f);
    RunSeconds(0.2);
    EXPECT_THAT(Playing(), IsEmpty());

    AudioManager::Play(Fire);
    AudioManager::FadeStop(Fire);
    RunSeconds(0.15);
    // The unlooped shot has ended, so the hit takes over its source. What is left of the fade must
    // not pull the hit's volume below 0.5 or stop it.
    GameSounds::HIT_TO_GATE();
    RunSeconds(0.5);
    EXPECT_EQ(Playing().at(0)->Volume(), 0.5f);
}

TEST_F(SoundTest, MissingClipsFallBackOrPlayNothing) {
    Start();
    const AudioClips& clips = Get<AudioClips>();
    EXPECT_TRUE(clips.Get(None));
    EXPECT_EQ(clips.Get(GameOver), clips.Get(None));
    EXPECT_EQ(clips.GetVolume(LoadAsset<AudioClip>("sounds/click")), 0.5f);

    GameSounds::GAME_OVER();
    GameSounds::PLAYER_JUMP();
    AudioManager::Play(PlayerJump);
    Get<SoundManager>().PlayRandomSound({});
    EXPECT_THAT(Playing(), IsEmpty());
    // One warning for the four calls above, although two of them ask for a jump.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("PlayerJump")));
}

TEST_F(SoundTest, SetsPlayTogetherOnOneSourceThatTheToggleMutes) {
    Start();
    const AudioClips& clips = Get<AudioClips>();
    // Equal pitch edges pin the pitch to 1.5. The shared source ends up with the volume and pitch
    // of the second set, and the empty third one changes nothing.
    const AudioSet sets[] = {{clips.Get(HitToGate), 0.9f}, {clips.Get(Fire), 0.3f, {1.5f, 1.5f}}, {}};
    Get<SoundManager>().PlaySound(sets);
    RunSeconds(0.5);
    const Ref<AudioSource> source = Playing().at(0);
    EXPECT_EQ(source->Volume(), 0.3f);
    EXPECT_EQ(source->Pitch(), 1.5f);
    EXPECT_FALSE(source->Mute());
    SwitchSound(false);
    EXPECT_TRUE(source->Mute());
}

TEST_F(SoundTest, ATapIsAnsweredOnlyAsTheSettingsAllow) {
    Start();
    const auto tap = [&] { AcknowledgeTap(Get<SoundManager>(), Get<HapticManager>()); };
    // The settings hold back both sound and pulse although both toggles are on.
    Settings.Sounds = Settings.Haptics = false;
    tap();
    EXPECT_THAT(Playing(), IsEmpty());

    Settings.Sounds = Settings.Haptics = true;
    Toggled.Haptic = false;
    tap();
    EXPECT_EQ(Playing().size(), 1);
    EXPECT_THAT(Pulses, IsEmpty());

    Toggled.Haptic = true;
    tap();
    EXPECT_THAT(Pulses, ElementsAre(HapticType::Light));
}

TEST_F(SoundTest, ARepeatedVibrationCountsPhysicsStepsAndReplacesTheLast) {
    using enum HapticType;
    Start();
    // An interval of 0 does not pulse without end: two steps give three pulses. Light still has
    // most of its 10 seconds left when Heavy takes its place, and Heavy stops on its own well
    // within the 20 steps.
    Get<HapticManager>().Vibrate(Light, 10, 0);
    RunSteps(2);
    Get<HapticManager>().Vibrate(Heavy, 0.09f, 0.02f);
    RunSteps(20);
    EXPECT_THAT(Pulses, ElementsAre(Light, Light, Light, Heavy, Heavy));
}

using SoundContentTest = EngineTest;

TEST_F(SoundContentTest, EveryKindHasAShortSoftClipOfItsOwn) {
    const Ref<AudioClips> table = LoadAsset<AudioClips>("settings/audio_clips");
    std::set<audio::Samples> heard;
    for (const AudioClipType kind : EnumValues<AudioClipType>()) {
        // None is the entry to fall back on and not a kind of sound.
        if (kind == None) continue;
        SCOPED_TRACE(EnumName(kind));
        const Ref<AudioClip> clip = table->Get(kind);
        ASSERT_TRUE(clip);
        const audio::Samples& samples = *clip->Samples();
        // Whole recordings are compared, so two kinds with equal samples fail here even if their
        // clips are separate objects.
        EXPECT_TRUE(heard.insert(samples).second);
        EXPECT_LT(clip->Seconds(), 2);
        // Loudness as played: the clip's peak times its volume in the table.
        EXPECT_LT(clip->Peak * table->GetVolume(clip), 0.5f);
        // A clip that starts or ends away from silence clicks.
        EXPECT_NEAR(samples.front(), 0, 0.02f);
        EXPECT_NEAR(samples.back(), 0, 0.02f);
    }
}

}  // namespace sound_test
