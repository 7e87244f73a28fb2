#include <fmt/format.h>

#include "framework/flow/game_manager.h"
#include "framework/save/currency_manager.h"
#include "framework/ui/ui_settings.h"
#include "game/run_test.h"
#include "live/battle_pass/battle_pass_key_collect_animation.h"
#include "live/battle_pass/battle_pass_shop_button.h"
#include "live/level_end/reward_money_animation.h"
#include "platform/canvas/rect.h"

namespace {

/// On a tall phone and on a squat tablet, whose canvases scale differently.
class BurstFlightTest : public RunTest, public testing::WithParamInterface<IVec2> {
protected:
    BurstFlightTest() { Options.Size = GetParam(); }

    /// Lets `seconds` pass and expects every icon that `flight` has sent out since it had `before` children to sit
    /// on the middle of `target`.
    void ExpectLandingsOn(const SceneObject& flight, int before, float seconds, const SceneObject& target) {
        Game().Wait(seconds);
        const Vec2 middle = target.GetComponent<Rect>()->WorldArea().Center();
        ASSERT_GT(flight.ChildCount(), before) << "nothing is in flight";
        for (int i = before; i < flight.ChildCount(); ++i) {
            const Vec2 landing = flight.Child(i).Position();
            EXPECT_NEAR(landing.x, middle.x, 1) << "icon " << i - before;
            EXPECT_NEAR(landing.y, middle.y, 1) << "icon " << i - before;
        }
    }
};

TEST_P(BurstFlightTest, TheMultipliersCoinsLandOnTheMoneyCountersIcon) {
    OpenMenu();
    StartRun();
    Resolve<Corvane::CurrencyManager>()->AddForLevel(Corvane::CurrencyType::Money, 100);
    Resolve<Corvane::GameManager>()->GameCompleted();
    Run("until \"You earned\"");

    const auto coins = FindComponent<RewardMoneyAnimation>();
    const int before = coins->Object().ChildCount();
    coins->PlayAnimation();
    // After the burst and the flight, while the coins shrink away.
    ExpectLandingsOn(coins->Object(), before, 1.4f, *FindComponent<Corvane::UIHeader>()->Object().Find("Money/Icon"));
}

TEST_P(BurstFlightTest, TheKeysLandOnThePassButtonsKeyIcon) {
    Run("put EndlessLevel 3");
    OpenMenu();
    Game().Wait(3);

    const auto keys = FindComponent<BattlePassKeyCollectAnimation>();
    const int before = keys->Object().ChildCount();
    keys->PlayAnimation(5);
    // The longest burst and the flight are over, and the shortest shrink is not.
    ExpectLandingsOn(keys->Object(), before, 1.8f, *FindComponent<BattlePassShopButton>()->Object().Find("Icon"));
}

INSTANTIATE_TEST_SUITE_P(Screens, BurstFlightTest, testing::Values(IVec2(800, 1733), IVec2(800, 1067)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
