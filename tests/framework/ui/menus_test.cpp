/*
 * Plays the menus of a real game and checks what the player sees and what the rest of the game is
 * told. Scripts given to Run tap objects by name and let time pass, after which the tests read
 * labels, buttons, positions, game state and recorded signals. Where the shipped menu would be
 * awkward to measure, a small scene is placed instead, with tabs or themed panels of known
 * content. Waits are chosen around the animations, so changing a duration in the menus can break a
 * test here.
 */
#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "common/signals/reward_signals.h"
#include "framework/sound/feedback_toggles.h"
#include "framework/ui/main_menu.h"
#include "framework/ui/ui_start.h"
#include "framework/ui/ui_theme_loaders.h"
#include "game/run_test.h"
#include "live/level_end/ui_completed.h"
#include "platform/canvas.h"
#include "runner/core/core_game_manager.h"
#include "support/scripted_advertisement.h"

using namespace Corvane;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using MenusTest = RunTest;

TEST_F(MenusTest, OnlyTheHomeTabSellsUpgradesAndStartsARun) {
    OpenMenu();
    const Ref<TabsUI> tabs = FindObject("TabBar")->GetComponent<TabsUI>();
    tabs->SelectTab(2);
    // Tap is called on the component itself, so it is the start handler that must refuse on
    // another tab, and not merely a panel that is out of reach.
    FindComponent<UIStart>()->Tap();
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_THAT(Labels(), Not(Contains("Add Rope")));

    Run("tap HomeTab");
    EXPECT_THAT(Labels(), Contains("Add Rope"));
    Run("tap StartPanel");
    EXPECT_EQ(State(), GameState::Game);
}

// Tab 1 is the default, so B starts raised by 42 and PageA is hidden. After the change to tab 0, B
// is back at height 0 and the pages have traded places.
TEST_F(MenusTest, ATabRisesAndItsChangeIsAnnouncedBeforeItIsMade) {
    OpenMenu();
    const Ref<SceneObject> bar = Place(R"(
components: {TabsUI: {_defaultTab: 1, _tabButtons: [{Button: A, Contents: [PageA]}, {Button: B, Contents: [PageB]}]}}
children:
  - {name: A, rect: {size: [100, 100]}, components: {Button: {}, TabButtonUI: {uiButton: .}}}
  - {name: B, rect: {size: [100, 100]}, components: {Button: {}, TabButtonUI: {uiButton: .}}}
  - {name: PageA}
  - {name: PageB})",
                                       0);
    const Ref<TabsUI> tabs = bar->GetComponent<TabsUI>();
    const auto height = [&](const char* tab) { return bar->Find(tab)->GetComponent<Rect>()->AnchoredPosition().y; };
    std::vector<int> fromAndTo;
    // Notes the current tab next to the announced one. The pair 1, 0 proves that CurrentTab still
    // gives the old tab while listeners run; announcing after the change would give 0, 0.
    tabs->OnTabChange.Add(tabs.Get(), [&](int tab) { fromAndTo.insert(fromAndTo.end(), {tabs->CurrentTab(), tab}); });
    Run("wait 0.3");
    EXPECT_FALSE(bar->Find("PageA")->IsActive());
    EXPECT_NEAR(height("B"), 42, 0.01);

    bar->Find("A")->GetComponent<Button>()->OnClick.Invoke();
    // Selects the tab that the click has just chosen. The single pair noted shows that a repeated
    // choice is not announced again.
    tabs->SelectTab(0);
    Run("wait 0.3");
    EXPECT_THAT(fromAndTo, ElementsAre(1, 0));
    EXPECT_TRUE(bar->Find("PageA")->IsActive());
    EXPECT_FALSE(bar->Find("PageB")->IsActive());
    EXPECT_NEAR(height("B"), 0, 0.01);
}

TEST_F(MenusTest, TheMenuTakesTheBannersRoomWhenAdsAreOff) {
    OpenMenu();
    ScriptedAdvertisement ads;
    // Hands the menu a scripted advertisement, so that the test decides whether ads are off.
    FindComponent<MainMenu>()->Construct(Resolve<SignalBus>(), ads);
    const auto bottom = [] { return FindObject("Pages")->GetComponent<Rect>()->OffsetMin().y; };
    EXPECT_NEAR(bottom(), 325, 0.01);
    // The flag is set before the signal, so that whoever answers the signal already finds the new
    // state. The pages then reach 325 - 155 = 170 units further down.
    ads.IsAdFree = true;
    Fire<NoAdsStateSignal>();
    EXPECT_NEAR(bottom(), 155, 0.01);
}

// The runner must stand at exactly the same place 0.3 seconds after the tap on Close, while the
// popup is still fading, and must have moved on by 0.8 seconds.
TEST_F(MenusTest, SettingsHoldTheRunUntilTheyHaveFaded) {
    OpenMenu();
    Run("tap StartPanel\nwait 0.5\ntap SettingsButton");
    const Vec3 heldAt = RunnerAt();
    Run("wait 1\ntap Close\nwait 0.3");
    EXPECT_EQ(RunnerAt(), heldAt);
    Run("wait 0.5");
    EXPECT_GT(RunnerAt().z, heldAt.z);
}

TEST_F(MenusTest, TogglesAreSavedAndAgreeBetweenThePopupAndTheDrawer) {
    OpenMenu();
    EXPECT_THAT(Buttons(), Not(Contains("QuickSound")));
    // Opens the drawer and switches the sound off there, then opens the popup, whose switch must
    // show the same state.
    Run("tap Handle\nwait 0.3\ntap QuickSound\ntap SettingsButton\nwait 0.1");
    const Ref<Image> popupSwitch = FindObject("SoundToggle")->GetComponent<Image>();
    EXPECT_EQ(popupSwitch->Picture, Sprite::Named("ui/toggle_off"));
    // Sound has now been switched twice and is on again, vibration once and is off. These are the
    // states that must survive the restart below.
    Run("tap SoundToggle\ntap VibrationToggle\ntap Close\nwait 0.6");
    EXPECT_EQ(FindObject("QuickSound")->GetComponent<Image>()->Picture, Sprite::Named("ui/sound_on"));
    // The second tap on the handle closes the drawer, so its button can no longer be tapped.
    Run("tap Handle\nwait 0.3");
    EXPECT_THAT(Buttons(), Not(Contains("QuickSound")));

    Restart();
    Run("wait 0.1");
    EXPECT_TRUE(Resolve<IFeedbackToggles>()->IsSoundOn());
    EXPECT_FALSE(Resolve<IFeedbackToggles>()->IsHapticOn());
}

// Three runs end in turn, two left by retry and one by next, so the recorded signals must number
// two and one. A button that reported twice, or reported as the other, would upset the counts.
TEST_F(MenusTest, NextAndRetryCountOnceAndTakeTheEndRowAway) {
    OpenMenu();
    const auto nexts = Record<OnNextLevelButtonClickedSignal>();
    const auto retries = Record<OnRetryLevelButtonClickedSignal>();
    for (const std::string button : {"RetryButton", "RetryButton", "NextButton"}) {
        SCOPED_TRACE(button);
        StartRun();
        // Only the round that leaves by the next button is ended with true.
        Resolve<quelbo::runner::CoreGameManager>()->SetGameOver(button == "NextButton");
        Run("wait 1");
        // Past whatever offers come first.
        if (button == "NextButton") FindComponent<UICompleted>()->ShowFinalPanel();
        EXPECT_THAT(Labels(), Contains("Income"));
        // The button is fetched before the tap, because it is asked right afterwards whether it
        // has gone dead; two seconds later the whole row must be gone.
        const Ref<Button> leave = FindObject(button)->GetComponent<Button>();
        Run("until " + button + "\ntap " + button);
        EXPECT_FALSE(leave->Interactable);
        Run("wait 2");
        EXPECT_FALSE(FindObject("EndUpgrades"));
    }
    EXPECT_EQ(retries->size(), 2);
    EXPECT_EQ(nexts->size(), 1);
}

TEST_F(MenusTest, ACanvasThemeReachesItsPanels) {
    OpenMenu();
    const Ref<SceneObject> canvas = Place(R"(
components:
  Corvane::UICanvasThemeLoader:
    _uiThemeLoaders: [Start, Header]
    _uiThemeData: {Start: {StartText: {Text: Go, Font: plain}}, Upgrade: {Upgrade: ui/card, UpgradeDisable: ui/lock}}
children:
  - {name: Start, components: {CanvasGroup: {}, Label: {}, Corvane::UIStartThemeLoader: {_startText: .}}}
  - name: Header
    rect: {size: [300, 100]}
    components: {CanvasGroup: {}, Image: {}, Button: {}, Corvane::UIHeaderThemeLoader: {_upgradeButtons: [.]}})",
                                          0);
    canvas->GetComponent<UICanvasThemeLoader>()->SetThemeData();
    canvas->GetComponent<UICanvasThemeLoader>()->SetTheme();
    const Ref<SceneObject> start = canvas->Find("Start"), header = canvas->Find("Header");
    EXPECT_FALSE(start->IsActive());

    DrawList drawn;
    // Draw is called on the label directly, so its themed text and font can be read although
    // SetTheme has left its object inactive.
    start->GetComponent<Label>()->Draw({}, drawn);
    // The header is drawn twice, first taking clicks and then not, which puts the card picture at
    // index 1 of the draw list and the lock at index 2, after the text.
    for (const bool takesClicks : {true, false}) {
        header->GetComponent<Button>()->Interactable = takesClicks;
        header->GetComponent<Image>()->Draw({.Size = Vec2(1)}, drawn);
    }
    EXPECT_EQ(std::get<TextDraw>(drawn.at(0)).Text, "Go");
    EXPECT_EQ(std::get<TextDraw>(drawn.at(0)).Format.Font, Font::plain);
    EXPECT_EQ(std::get<ImageDraw>(drawn.at(1)).Picture.Name(), "ui/card");
    EXPECT_EQ(std::get<ImageDraw>(drawn.at(2)).Picture.Name(), "ui/lock");
}

}  // namespace
