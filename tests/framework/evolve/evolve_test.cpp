/*
 * Checks how experience turns into evolve steps, and what is announced, drawn and saved on the
 * way. Each test puts its saved values in place through Start, which also hooks up the listeners
 * that fill Heard, then causes gains or hits and lets them settle before it looks. The steps end
 * at 100, 250 and 450 points, and the expected numbers follow from these.
 */
#include "common/signals/level_signals.h"
#include "common/signals/template_runner_signals.h"
#include "framework/evolve/evolve_bar.h"
#include "framework/evolve/evolve_manager.h"
#include "game/run_test.h"
#include "platform/canvas.h"
#include "platform/content.h"

using namespace Corvane;
using testing::ElementsAre;

namespace {

class EvolveTest : public RunTest {
protected:
    EvolveTest() {
        WriteContent("settings/evolve.yaml", R"(
EvolveValues: [{ExpPoint: 100}, {ExpPoint: 250}, {ExpPoint: 450}, {ExpPoint: 700}]
ObstacleDamage: 30
EvolveUpgradeButtonPerClick: 4)");
    }

    void Start(const std::string& saves = "") {
        Run(saves + "\nwait 1");
        Evolve = Resolve<EvolveManager>();
        Bar = Instantiate(LoadTemplate("ui/menu/evolve_bar"), FindObject("HeaderPanel"))->GetComponent<EvolveBar>();
        Evolve->EvolveReset();
        // Listening starts after the reset, so Heard holds only what the test itself brings about.
        Evolve->OnEvolved.Add(Evolve.Get(), [this](const EvolveValue& step, bool) { Heard.push_back(step.Level); });
        Evolve->OnEvolvedDowngrade.Add(Evolve.Get(), [this] { Heard.push_back("down"); });
        Evolve->OnEvolvedMax.Add(Evolve.Get(), [this] { Heard.push_back("max"); });
    }
    void Settle() { Game().Wait(0.3f); }
    // Read as a float and then cut to a whole number, so 137.5 would give 137.
    int SavedNumber(const std::string& key) { return FromNode<float>(Saved(key)); }

    Ref<EvolveManager> Evolve;
    Ref<EvolveBar> Bar;
    std::vector<std::string> Heard;
};

TEST_F(EvolveTest, FourUpgradesCompleteAStepHoweverFastTheyCome) {
    Start();
    for (int i = 0; i < 5; ++i) Evolve->AddUpgradeExpPoint();
    Settle();
    EXPECT_THAT(Heard, ElementsAre("Lvl 1"));
    // Four clicks of 100 / 4 = 25 fill the first step. The fifth is worth (250 - 100) / 4 = 37.5,
    // which is a quarter of the second.
    EXPECT_EQ(Evolve->CurrentExp(), 137.5f);
    EXPECT_FLOAT_EQ(Bar->FillImage()->FillAmount(), 0.25f);
    EXPECT_EQ(SavedNumber("EvolveLevel"), 2);
}

TEST_F(EvolveTest, ALargeGainCompletesAndSavesEveryStepThatItPasses) {
    Start();
    Evolve->AddExpPoint(300, true);
    Settle();
    Fire<OnLevelFailedSignal>();
    EXPECT_THAT(Heard, ElementsAre("Lvl 1", "Lvl 2"));
    EXPECT_EQ(SavedNumber("EvolveIndex"), 2);
    EXPECT_EQ(SavedNumber("EvolveLevel"), 3);
}

TEST_F(EvolveTest, MaxIgnoresGainsUntilAHitEndsIt) {
    Start("put Exp 400\nput EvolveIndex 2");
    // A click is worth (450 - 250) / 4 = 50 here, so the first reaches 450 and the second adds
    // nothing.
    Evolve->AddUpgradeExpPoint();
    Evolve->AddUpgradeExpPoint();
    Settle();
    Fire<OnLevelFailedSignal>();
    Settle();
    EXPECT_THAT(Heard, ElementsAre("max"));
    EXPECT_THAT(Labels(), testing::Contains("MAX"));
    EXPECT_EQ(SavedNumber("EvolveMax"), 1);

    Fire<OnObstacleHitSignal>();
    Settle();
    // The hit takes 30 from 450, and (420 - 250) / 200 = 0.85 of the step stays filled. The saved
    // points remain at 450.
    EXPECT_EQ(Evolve->CurrentExp(), 420);
    EXPECT_FLOAT_EQ(Bar->FillImage()->FillAmount(), 0.85f);
    EXPECT_EQ(SavedNumber("EvolveMax"), 0);
    EXPECT_EQ(SavedNumber("Exp"), 450);
}

TEST_F(EvolveTest, TwoQuickHitsCostOneStepAndTheLevelsEndGivesItBack) {
    Start("put Exp 260\nput EvolveIndex 2");
    // 260 - 30 = 230 falls below 250 and costs the step. Even 200 would still be above 100, so a
    // second step can't go.
    Fire<OnObstacleHitSignal>();
    Fire<OnObstacleHitSignal>();
    Settle();
    EXPECT_THAT(Heard, ElementsAre("down"));
    EXPECT_EQ(SavedNumber("EvolveIndex"), 1);

    Fire<OnLevelFailedSignal>();
    EXPECT_EQ(Evolve->CurrentExp(), 260);
    EXPECT_EQ(Evolve->GetCurrentEvolveValue().Level, "Lvl 3");
}

}  // namespace
