/*
 * Covers what follows a completed level: the multiplier popup with its payout, the coins that fly
 * to the counter, and the fever popup. Most tests complete a level with a known amount of money
 * and then tap through the multiplier, or step the coin animation frame by frame. The fever test
 * runs one scenario with several endings and counts the signals that each of them fires.
 */
#include <algorithm>
#include <functional>

#include "common/signals/level_signals.h"
#include "common/signals/reward_signals.h"
#include "framework/save/currency_manager.h"
#include "framework/ui/ui_canvas_main.h"
#include "game/run_test.h"
#include "live/level_end/fever_mode.h"
#include "live/level_end/level_end_multiplier_popup.h"
#include "live/level_end/reward_money_animation.h"
#include "platform/content.h"

using Corvane::CurrencyType;
using Corvane::GameState;
using testing::Contains;
using testing::Not;

namespace {

class LevelEndBonusTest : public RunTest {
protected:
    /// Ends with the multiplier on screen.
    void CompleteLevel(float earned) {
        StartRun();
        Resolve<Corvane::CurrencyManager>()->AddForLevel(CurrencyType::Money, earned);
        Resolve<Corvane::GameManager>()->GameCompleted();
        Run("until \"You earned\"");
    }
};

TEST_F(LevelEndBonusTest, TheMultiplierPaysTheSectionUnderTheArrowOnce) {
    OpenMenu();
    CompleteLevel(200);
    EXPECT_THAT(Labels(), Contains("+200"));
    // Waits for the arrow to reach the section that triples the 200. The balance must end at 600,
    // not 800: the payout includes what the level earned.
    Run("until +600\ntap Accept\nwait 3.3");
    EXPECT_EQ(Money(), 600);

    // Calls the handler directly, so that a second click reaches it whatever the buttons show.
    FindComponent<LevelEndMultiplierPopup>()->OnRewardedClick();
    Run("wait 5");
    EXPECT_EQ(Money(), 600);
    EXPECT_THAT(Labels(), Not(Contains("+200")));
}

TEST_F(LevelEndBonusTest, WithoutAnAdTheMultiplierPaysNothingAndLetsThePlayerGo) {
    OpenMenu();
    float earned = 0;
    for (const std::string ads : {"fail", "closed", "none"}) {
        Run("ads " + ads);
        CompleteLevel(100);
        Run("wait 0.5\ntap Accept\nwait 4\nmenu");
        // Only the level's own 100 is kept each time, so the balance goes 100, 200, 300 over the
        // three kinds of failed ad.
        EXPECT_EQ(Money(), earned += 100) << ads;
    }
    // With nothing earned there is nothing to multiply, so only the way out is offered.
    CompleteLevel(0);
    Run("until NoThanks\nwait 1");
    EXPECT_THAT(Buttons(), Not(Contains("Accept")));
}

TEST_F(LevelEndBonusTest, TheMultiplierOffersItsWayOutOnlyAfterTwoSeconds) {
    OpenMenu();
    CompleteLevel(100);
    Run("wait 1.8");
    EXPECT_THAT(Buttons(), Not(Contains("NoThanks")));
    Run("wait 0.7");
    EXPECT_THAT(Buttons(), Contains("NoThanks"));
}

TEST_F(LevelEndBonusTest, ACoinThatHasLandedDwindlesEveryFrameUntilItGoesAfterSevenTenths) {
    OpenMenu();
    CompleteLevel(100);
    const auto burst = FindComponent<RewardMoneyAnimation>();
    const int before = burst->Object().ChildCount();
    burst->PlayAnimation();
    ASSERT_GT(burst->Object().ChildCount(), before);
    // New coins are added after the existing children, so the index `before` is the first coin of
    // this burst.
    const Ref<SceneObject> coin = burst->Object().Child(before);
    std::vector<float> sizes;
    // The reference turns false once the coin is destroyed, which ends the loop. The limit of 300
    // frames stops a coin that never goes.
    for (int frame = 0; coin && frame < 300; ++frame) {
        sizes.push_back(coin->LocalScale().x);
        Game().Step();
    }
    const auto shrinkStart = std::ranges::find_if(sizes, [&](float size) { return size < sizes.front(); });
    // `adjacent_find` looks for a frame that is not smaller than the one before it. Finding none
    // proves that the coin shrinks strictly, with no pause.
    ASSERT_NE(shrinkStart, sizes.end());
    // At 60 frames a second, 0.7 seconds are 42 frames, with two frames of tolerance.
    EXPECT_NEAR(sizes.end() - shrinkStart, 0.7 * 60, 2);
    EXPECT_TRUE(std::ranges::adjacent_find(shrinkStart, sizes.end(), std::less_equal<>()) == sizes.end())
        << "smaller in every frame it is shown";
}

TEST_F(LevelEndBonusTest, FourCoinsBurstOutAtRightAnglesAndTurnForTheCounterOnce) {
    OpenMenu();
    CompleteLevel(100);
    const auto burst = FindComponent<RewardMoneyAnimation>();
    const int before = burst->Object().ChildCount();
    int frame = 0;
    std::vector<int> turnedAt;
    burst->OnMoneyTransitionComplete.Add(&*burst, [&] { turnedAt.push_back(frame); });
    burst->PlayAnimation();
    ASSERT_EQ(burst->Object().ChildCount() - before, 4);

    // Half a second in, the coins are still on their way out, as they turn at 0.75 seconds, about
    // frame 45. Normalizing then leaves just the angle to compare.
    for (; frame < 30; ++frame) Game().Step();
    const Vec2 directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = Vec2(burst->Object().Child(before + i).LocalPosition());
        EXPECT_NEAR(glm::distance(glm::normalize(at), directions[i]), 0, 0.01) << i;
    }
    // Runs on to two seconds, long enough for a repeated callback to show up in `turnedAt`.
    for (; frame < 120; ++frame) Game().Step();
    ASSERT_EQ(turnedAt.size(), 1u) << "once for the whole burst";
    EXPECT_NEAR(turnedAt[0], 0.75 * 60, 2);
}

// The parameter pairs the script that ends the popup with the number of fever activations expected
// from it.
class FeverTest : public RunTest, public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(FeverTest, TheLevelCompletesOnceHoweverThePopupEnds) {
    const auto [script, activations] = GetParam();
    OpenMenu();
    Instantiate(LoadTemplate("ui/offers/fever_popup"), FindComponent<Corvane::UICanvasMain>()->Object());
    const auto fever = Place("components: {LevelEndFeverMode: {_feverModeData: {FeverBoxStartIndex: 2}}}", 0);
    const auto completed = Record<OnLevelCompletedSignal>();
    const auto activated = Record<FeverModeActivateSignal>();
    StartRun();
    // The index 2 equals FeverBoxStartIndex, so the popup opens and the game pauses.
    fever->GetComponent<LevelEndFeverMode>()->CheckFeverMode(2);
    Run("wait 1.5");
    EXPECT_EQ(State(), GameState::Pause);

    Run(script);
    Run("wait 7");
    EXPECT_EQ(completed->size(), 1);
    EXPECT_EQ(activated->size(), activations);
}

INSTANTIATE_TEST_SUITE_P(Endings, FeverTest,
                         testing::Values(std::pair("wait 1", 0), std::pair("until NoThanks\nwait 0.5\ntap NoThanks", 0),
                                         std::pair("tap Accept", 1),
                                         std::pair("ads closed\ntap Accept\nwait 4\ntap NoThanks", 0)));

}  // namespace
