/*
 * Buys upgrades in a running game and checks prices, values, money, the saved state and the look
 * of the buttons. The fixture writes its own upgrade tables before the game starts, so the numbers
 * expected here follow from those tables and not from the shipped content. A purchase is a tap on
 * a button by its title, and its effect is read from the button, the runner's stats or the
 * signals. The ad test swaps in a scripted advertisement, whose result it sets before a tap.
 */
#include "common/signals/level_signals.h"
#include "common/signals/template_runner_signals.h"
#include "framework/facades/sdk_setting_data.h"
#include "framework/gates/gate.h"
#include "framework/save/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/upgrades/upgrade_canvas_main.h"
#include "framework/upgrades/upgrade_data_checker.h"
#include "framework/upgrades/upgrade_manager.h"
#include "game/run_test.h"
#include "live/level_end/ui_completed.h"
#include "platform/canvas.h"
#include "platform/canvas/inspection.h"
#include "support/scripted_advertisement.h"

using namespace Corvane;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class UpgradesTest : public RunTest {
protected:
    UpgradesTest() {
        WriteContent("settings/sdk_settings.yaml", "IsUpgradeButtonRewardedActive: false");
        // The two price ranges overlap at level 2 on purpose, and the ranges end well below the
        // maximum level of 5. So the tables exercise both the adding up of ranges and the levels
        // beyond the last one.
        WriteContent("settings/upgrades/fire_rate.yaml", R"(
UpgradeType: FireRate
Title: Fire Rate
Max: true
MaxValue: 5
UpgradeValueRangeData: {IsAddToExistingValue: true, StartValue: 1, ValueRanges: [{LevelRange: [1, 1], Value: 10}]}
UpgradePriceRangeData: {PriceRanges: [{LevelRange: [1, 2], Cost: 50}, {LevelRange: [2, 2], Cost: 7}]})");
        // Has no IsAddToExistingValue, so a range's value replaces the old one instead of being
        // added to it.
        WriteContent("settings/upgrades/range.yaml", R"(
UpgradeType: Range
Title: Range
UpgradeValueRangeData: {ValueRanges: [{LevelRange: [1, 2], Value: 1}, {LevelRange: [3, 3], Value: 3}]}
UpgradePriceRangeData: {PriceRanges: [{LevelRange: [1, 1], Cost: 1}]})");
    }

    void OpenMenuWith(int money, const std::vector<int>& ropes = {0}) {
        Run("put CurrencyMoney " + std::to_string(money));
        OpenMenu(ropes);
    }
    Ref<UpgradeButton> ButtonOf(UpgradeType type) { return Resolve<UpgradeManager>()->GetButton(type); }
    void Buy(const std::string& title) { Run("tap \"" + title + "\"\nwait 0.3"); }

    // Needs an open menu, since the button comes from the running game. The setting is switched on
    // before Construct hands the button the scripted ads, and the loaded event then tells it that
    // an ad is ready.
    Ref<UpgradeButton> FireRateWithAds() {
        Resolve<SDKSettingData>()->IsUpgradeButtonRewardedActive = true;
        const Ref<UpgradeButton> button = ButtonOf(UpgradeType::FireRate);
        button->Construct(Resolve<SignalBus>(), Resolve<CurrencyManager>(), Resolve<SaveManager>(), Ads,
                          Resolve<SDKSettingData>(), {}, {});
        Ads.OnRewardedLoaded.Invoke();
        return button;
    }

    ScriptedAdvertisement Ads;
};

TEST_F(UpgradesTest, PriceAndValueStepByEveryRangeOfTheLevelUpToTheHighest) {
    OpenMenuWith(1000);
    const Ref<UpgradeButton> button = ButtonOf(UpgradeType::FireRate);
    const float firstRate = Stats()->GetFireRate();
    // The price starts at 50. Leaving level 1 adds 50, leaving level 2 adds 50 + 7 as both ranges
    // hold it, and later levels add the last 7 again: 100, 157, 164, 171. The value starts at 1
    // and gains 10 each time.
    for (const auto& [price, value] : {std::pair(100, 11), {157, 21}, {164, 31}, {171, 41}}) {
        Buy("Fire Rate");
        EXPECT_EQ(button->Price(), price);
        EXPECT_EQ(button->Value(), value);
    }
    // Four purchases lead from level 1 to 5. The last price, 171, is never paid, because level 5
    // is the highest.
    EXPECT_EQ(Money(), 1000 - 50 - 100 - 157 - 164);
    EXPECT_EQ(Stats()->GetFireRate(), firstRate + 40);
    EXPECT_THAT(Labels(), Contains("MAX"));
    EXPECT_THAT(Buttons(), Not(Contains("Fire Rate")));

    Restart();
    Run("wait 1");
    EXPECT_EQ(ButtonOf(UpgradeType::FireRate)->Level(), 5);
    EXPECT_EQ(ButtonOf(UpgradeType::FireRate)->Price(), 171);
    EXPECT_EQ(Stats()->GetFireRate(), firstRate + 40);
}

TEST_F(UpgradesTest, AReplacingValueIsThatOfTheLevelLeftBehind) {
    OpenMenuWith(1000);
    // The values at levels 1 to 5. Level 3 still shows 1, as it was reached by leaving level 2,
    // and 3 first appears at level 4. Level 5 lies past the ranges and keeps 3.
    for (const float value : {1, 1, 1, 3, 3}) {
        EXPECT_EQ(ButtonOf(UpgradeType::Range)->Value(), value);
        Buy("Range");
    }
}

TEST_F(UpgradesTest, AButtonWakesWhenTheMoneyIsThereAndADeadOneStartsNoRun) {
    OpenMenuWith(49);
    const Ref<UpgradeButton> button = ButtonOf(UpgradeType::FireRate);
    // Taps the place on the screen, one coin short of the price of 50. A dead button must swallow
    // the tap, or the start panel beneath it would begin a run.
    Game().Tap(canvas::ScreenArea(button->Object()).Center());
    EXPECT_EQ(button->Level(), 1);
    EXPECT_EQ(State(), GameState::Start);

    Resolve<CurrencyManager>()->Add(CurrencyType::Money, 1);
    Buy("Fire Rate");
    EXPECT_EQ(Money(), 0);
}

TEST_F(UpgradesTest, TheTwoRowsStayInStep) {
    OpenMenuWith(1000);
    Buy("Fire Rate");
    StartRun();
    Resolve<GameManager>()->GameFailed();
    Run("wait 1");
    Buy("Fire Rate");
    // One level was bought in the start row for 50 and one in the end row for 100. Had the end row
    // kept a level of its own, it would have charged 50 again.
    EXPECT_EQ(Money(), 850);
    EXPECT_EQ(ButtonOf(UpgradeType::FireRate)->Level(), 3);
    EXPECT_EQ(Resolve<UpgradeDataChecker>()->ShooterObjectFireSpeed(), 21);
}

TEST_F(UpgradesTest, EachRowKeepsItsOwnSpacingAtEveryShowing) {
    OpenMenuWith(0);
    const std::vector<Ref<UpgradeButton>>& buttons = Resolve<UpgradeCanvasMain>()->UpgradeButtons;
    const auto gapAfter = [&](size_t first) {
        return canvas::ScreenArea(buttons[first + 1]->Object()).Center().x -
               canvas::ScreenArea(buttons[first]->Object()).Center().x;
    };
    // The end row's three buttons come last in the shared list.
    const size_t firstOfEndRow = buttons.size() - 3;
    const auto spacingOf = [](const char* row) { return FindObject(row)->GetComponent<LineLayout>()->Spacing(); };
    const float startSpacing = spacingOf("StartUpgrades"), startGap = gapAfter(0);

    std::vector<float> endSpacings, endGaps;
    // Two showings, so that a spacing carried over from the other row, or changed anew at each
    // showing, is noticed.
    for (int showing = 0; showing < 2; ++showing) {
        StartRun();
        Resolve<GameManager>()->GameCompleted();
        Run("wait 1");
        FindComponent<UICompleted>()->ShowFinalPanel();
        Run("wait 0.5");
        endSpacings.push_back(spacingOf("EndUpgrades"));
        endGaps.push_back(gapAfter(firstOfEndRow));
        NextLevel();
        Run("wait 0.5");
        EXPECT_EQ(spacingOf("StartUpgrades"), startSpacing);
        EXPECT_EQ(gapAfter(0), startGap);
    }
    // With equal spacings the comparisons could not tell the rows apart, so the test stops here
    // instead of passing for nothing.
    ASSERT_NE(endSpacings[0], startSpacing) << "the content gives the rows the same spacing";
    EXPECT_EQ(endSpacings[1], endSpacings[0]);
    EXPECT_EQ(endGaps[1], endGaps[0]);
}

TEST_F(UpgradesTest, AnAdBuysOneLevelBetweenTwoCompletedLevels) {
    // Without money, a gained level can only have been paid for by the ad.
    OpenMenuWith(0);
    const Ref<UpgradeButton> button = FireRateWithAds();
    Ads.Result = RewardedState::OnFail;
    Buy("Fire Rate");
    EXPECT_EQ(Ads.LastShown, "upgrade_button FireRate");
    EXPECT_EQ(button->Level(), 1);

    // A failed ad gives nothing and leaves the button usable; a successful one gives a level and
    // blocks the button until the next level is completed.
    Ads.Result = RewardedState::OnSuccess;
    Buy("Fire Rate");
    EXPECT_EQ(button->Level(), 2);
    EXPECT_FALSE(button->Button()->Interactable);

    StartRun();
    NextLevel();
    EXPECT_TRUE(button->Button()->Interactable);
}

TEST_F(UpgradesTest, RopeButtonsFollowTheStack) {
    OpenMenuWith(100000, {0, 0});
    // Two ropes of level 0 merge into one of level 1, and a single rope leaves nothing to merge.
    Buy("Merge");
    EXPECT_THAT(SavedRopeLevels(), ElementsAre(1));
    EXPECT_THAT(Buttons(), Not(Contains("Merge")));

    // Counting starts at 1 for the merged rope, so MaxCapacity - 1 purchases fill the stack.
    for (int held = 1; held < Tuning()->Ropes.MaxCapacity; ++held) Buy("Add Rope");
    EXPECT_EQ(SavedRopeLevels().size(), Tuning()->Ropes.MaxCapacity);
    EXPECT_THAT(Buttons(), Not(Contains("Add Rope")));
    EXPECT_THAT(Labels(), Contains("MAX"));
    EXPECT_THAT(Buttons(), Contains("Merge"));
}

TEST_F(UpgradesTest, AGatesBonusIsPublishedAndLastsOneRun) {
    OpenMenuWith(0);
    StartRun();
    const auto speeds = Record<OnShooterSpeedChangedSignal>();
    const auto powers = Record<OnShooterPowerChangedSignal>();
    const auto gate =
        Place("components: {Corvane::Gate: {_gateType: Fire_Rate, _value: 40}}", 50)->GetComponent<Gate>();
    // Triggered twice, but the first time alone counts. With the failed level that makes two
    // signals: speed 3 from the gate, and 1 again when the run is over.
    gate->SetTriggered();
    gate->SetTriggered();
    Fire<OnLevelFailedSignal>();

    ASSERT_EQ(speeds->size(), 2);
    EXPECT_EQ(speeds->front().Speed, 3);
    EXPECT_EQ(speeds->back().Speed, 1);
    EXPECT_TRUE(powers->empty()) << "power is not sold";
}

}  // namespace
