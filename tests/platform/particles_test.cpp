/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and how
 * they look. World effects are read through Sprites, which gathers what the visible systems would
 * draw; effects on a canvas are read from its draw list instead. Collisions are observed by
 * ParticleWitness components on the objects involved. Expected counts rest on the fixture's 60
 * frames a second.
 */
#include "platform/particles.h"

#include "platform/canvas/drawing.h"
#include "platform/clocks.h"
#include "platform/content.h"
#include "support/engine_test.h"

struct ParticleWitness : Component {
    void OnParticleCollision(SceneObject& other) override { Heard.push_back(other.Name()); }

    std::vector<std::string> Heard;
};

class ParticlesTest : public EngineTest {
protected:
    Ref<ParticleSystem> Make(const std::string& fields) {
        return Build("{name: Effect, components: {ParticleSystem: {" + fields + "}}}")->GetComponent<ParticleSystem>();
    }

    static std::vector<ParticleSprite> Sprites() {
        std::vector<ParticleSprite> sprites;
        for (const ParticleSystem* system : particles::Visible()) system->AppendSprites(sprites);
        return sprites;
    }
};

TEST_F(ParticlesTest, BurstsFireOncePerPlayAndPileUpToTheLimit) {
    const auto system =
        Make("PlayOnEnable: true, Bursts: [{Count: 5}, {Time: 0.5, Count: 2}], Life: 2, MaxParticles: 13");
    // PlayOnEnable has already started the effect, so this second call must not fire the first
    // burst again: 5 particles, not 10.
    system->Play();
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 5);
    RunSeconds(1.1);
    EXPECT_EQ(system->ParticleCount(), 7);
    EXPECT_FALSE(system->IsEmitting());

    system->Play();
    RunSeconds(0.6);
    // Replaying adds 5 and 2 to the 7 still alive, which makes 14, and the limit cuts that to 13.
    EXPECT_EQ(system->ParticleCount(), 13);
    RunSeconds(2);
    EXPECT_TRUE(particles::Visible().empty());
}

TEST_F(ParticlesTest, ALoopKeepsItsRateUntilStopped) {
    // A loop of 0.13 seconds at rate 10 is due 1.3 particles. Dropping the fraction at each
    // restart would leave about 15 after two seconds instead of 20.
    const auto system = Make("Loop: true, Duration: 0.13, EmissionRate: 10, Life: 100");
    system->Play();
    RunSeconds(2);
    system->EmissionRate = 50;
    RunSeconds(1);
    system->Stop();
    RunSeconds(1);
    // 20 from two seconds at rate 10, 50 from one second at rate 50, and none after Stop; the long
    // life keeps any from expiring.
    EXPECT_NEAR(system->ParticleCount(), 70, 1);

    // Deactivating discards the living particles, and a Play on an inactive object is not
    // remembered for when it becomes active again.
    system->Object().SetActive(false);
    system->Play();
    system->Object().SetActive(true);
    RunSeconds(1);
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(ParticlesTest, ParticlesFlyAndChangeOverTheirLifeAtTheObjectsScale) {
    const auto system = Make(R"(Bursts: [{Count: 1}], Shape: Cone, Spread: 0, Speed: 4, Gravity: 2, Life: 2, Size: 0.5,
                                SizeOverLife: [0, 3, 0], AlphaOverLife: [1, 0], Colors: ["#FF0000"])");
    // The scale doubles distances as well as sizes, and the turn points the upright cone along z.
    system->Object().SetLocalScale(2);
    system->Object().SetEuler({90, 0, 0});
    system->Play();
    // The first frame emits and the other 60 make one second, half of the life. Speed gives 4 * 2
    // = 8 along z, gravity half of 2 * 2 = 2 downwards, and size 0.5 * 3 * 2 = 3.
    RunFrames(61);

    const ParticleSprite sprite = Sprites().at(0);
    EXPECT_LT(glm::distance(sprite.Position, Vec3(0, -2, 8)), 0.05f);
    EXPECT_NEAR(sprite.Size, 3, 0.01f);
    EXPECT_NEAR(sprite.Tint.a, 0.5f, 0.01f);
    EXPECT_EQ(sprite.Tint.WithAlpha(1), (Color{1, 0, 0}));
}

TEST_F(ParticlesTest, ChildrenPlayAlongAndOnlyLocalParticlesFollow) {
    const auto parent = Make("Bursts: [{Count: 1}], Speed: 0");
    Make("Bursts: [{Count: 1}], Speed: 0, IsLocal: true")->Object().SetParent(parent->Object());
    parent->Play();
    RunFrames();
    // No frame runs between the move and the reading, so local particles must take their place
    // from the object as it stands now.
    parent->Object().Move({0, 0, 5});

    EXPECT_EQ(Sprites().at(0).Position.z, 0);
    EXPECT_EQ(Sprites().at(1).Position.z, 5);
    Destroy(parent->Object());
    RunFrames();
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(ParticlesTest, OnlyUnscaledEffectsRunWhileTheGameIsHeld) {
    clocks::SetTimeScale(0);
    const auto held = Make("PlayOnEnable: true, EmissionRate: 60");
    const auto free = Make("PlayOnEnable: true, EmissionRate: 60, UseUnscaledTime: true");
    RunFrames(10);
    EXPECT_EQ(held->ParticleCount(), 0);
    // Ten frames are a sixth of a second, which at rate 60 gives about ten particles.
    EXPECT_NEAR(free->ParticleCount(), 10, 1);
}

TEST_F(ParticlesTest, CollidingParticlesEndInSolidsAndTellBothObjects) {
    const auto roof =
        Build("{name: Roof, at: [0, 2, 0], components: {BoxCollider: {}}}")->AddComponent<ParticleWitness>();
    const auto system = Make("Bursts: [{Count: 3}], Shape: Cone, Spread: 0, Speed: 4, Life: 5, Collides: true");
    const auto own = system->Object().AddComponent<ParticleWitness>();
    system->Play();
    RunSeconds(1);
    // With a life of 5 seconds, only the collision can have removed them by now.
    EXPECT_EQ(system->ParticleCount(), 0);
    // Three particles strike, but each object is told once, not once per particle.
    EXPECT_THAT(roof->Heard, testing::ElementsAre("Effect"));
    EXPECT_THAT(own->Heard, testing::ElementsAre("Roof"));
}

TEST_F(ParticlesTest, EveryStockEffectShowsAndLeavesTheGamesChanceAlone) {
    // A copy of the game's dice. Both must yield the same next bits at the end, which holds only
    // if no effect drew from the game's own.
    Dice untouched = chance::Game();
    const std::vector<std::string> names = content::List("templates/fx");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto effect = Instantiate(LoadTemplate(name));
        effect->SetActive(true);
        effect->GetComponent<ParticleSystem>()->Play();
        size_t most = 0;
        // Takes the peak over half a second, since an effect may start late or fade early.
        for (int frame = 0; frame < 30; ++frame, RunFrames()) most = std::max(most, Sprites().size());
        EXPECT_GT(most, 0u) << name;
        // Switched off so that its particles are not counted for the next effect.
        effect->SetActive(false);
    }
    EXPECT_EQ(chance::Game().Bits(), untouched.Bits());
}

TEST_F(ParticlesTest, AnEffectWithAnImageIsDrawnOnItsCanvasAndNotInTheWorld) {
    const auto screen =
        Build("{components: {Canvas: {}, CanvasGroup: {alpha: 0.5}}, children: [{use: ui/fx/cash_burst}]}");
    const auto system = screen->GetComponentInChildren<ParticleSystem>();
    system->Play();
    RunFrames(5);

    const DrawList items = canvas::DrawScreen().at(0).Items;
    // One image per particle and nothing else on the canvas; the group's alpha of 0.5 must reach
    // the tint.
    EXPECT_EQ(std::ssize(items), system->ParticleCount());
    EXPECT_EQ(std::get<ImageDraw>(items.at(0)).Tint.a, 0.5f);
    EXPECT_TRUE(particles::Visible().empty());
}
