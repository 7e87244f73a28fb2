/*
 * Tests the rewarded offers: the popup before a run, the offer buttons in the menu and in the run,
 * and the revive after a crash. One plain test checks the rule that maps a level to an offer's
 * value. The others write the offer settings, open the menu at a chosen level, tap through the
 * offers with a scripted ad result, and then look at the stats, the signals or the save.
 */
#include <fstream>

#include "common/signals/reward_signals.h"
#include "framework/skip_its/skip_its_manager.h"
#include "game/run_test.h"
#include "live/offers/reward_offer_data.h"
#include "live/offers/reward_offer_manager.h"
#include "live/offers/reward_offer_popup.h"
#include "platform/canvas/label.h"

using Corvane::GameState;
using testing::Contains;
using testing::Not;

namespace {

TEST(OfferRuleTest, FindsTheEntryOfALevel) {
    // Both texts stop inside the inner object, so that a case can append members to it. The loop
    // below adds the two closing braces.
    const std::string levels = R"("LevelOption": "BY_SPECIFIC_LEVELS",
        "OptionSpec": {"Levels": [{"Level": 3, "Value": 2}, {"Level": 10, "Value": 3}])";
    const std::string frequency = R"("LevelOption": "BY_LEVEL_FREQUENCY", "OptionFreq": {"Start": 3, "Frequency": )";
    constexpr float kNone = -1;
    // Indexes count from 0 and levels from 1, so index 2 is level 3. By default an entry also
    // covers the levels up to the next one, and index 14, past the last entry, gives 2 again.
    // Without UseLevelRange only the listed levels match. A frequency of 2 from level 3 hits
    // levels 3 and 5, and 0 hits level 3 alone.
    const std::pair<std::string, std::map<int, float>> cases[] = {
        {levels, {{1, kNone}, {2, 2}, {9, 3}, {14, 2}}},
        {levels + R"(, "IncludeLastElementToRange": false)", {{5, 2}, {9, 3}, {14, kNone}}},
        {levels + R"(, "UseLevelRange": false)", {{2, 2}, {5, kNone}}},
        {frequency + "2", {{0, kNone}, {2, 0}, {3, kNone}, {4, 0}}},
        {frequency + "0", {{2, 0}, {3, kNone}}},
        {frequency + "-1", {{1, kNone}, {3, 0}}},
    };
    for (const auto& [members, valueByIndex] : cases) {
        const auto rule = FromNode<game::RewardOverrideClass>(ParseJson("{" + members + "}}"));
        for (const auto& [index, value] : valueByIndex) {
            const game::OfferLevelData entry = rule.GetItemByLevel(index);
            // Frequency entries carry the value 0, so a missing entry needs a different number,
            // -1, to be told apart.
            EXPECT_EQ(entry ? entry->Value : kNone, value) << members << " at " << index;
        }
    }
}

class OffersTest : public RunTest {
protected:
    /// `settings` is the text of the offer settings.
    void OpenLevel(int endlessLevel, const std::string& settings) {
        WriteContent("settings/rewarded_offers.yaml", settings);
        // Puts this value far above the levels that these tests play.
        Run("put RaveEventNextRoundLevel 1000");
        Run("put EndlessLevel " + std::to_string(endlessLevel));
        OpenMenu();
        Run("wait 1");
    }

    bool PopupShows() { return Resolve<RewardOfferPopup>()->IsShown(); }

    void RunIntoABox() {
        Place(
            "tag: EndLevelBox\nlayer: Element\ncomponents:\n  quelbo::runner::LevelElement: {}\n"
            "  BoxCollider: {Size: [4, 2, 1.4], Center: [0, 1, 0], IsTrigger: true}",
            3);
        WaitUntil([&] { return Runner()->GetPlayerState() == game::EPlayerState::STOP; });
    }
};

TEST_F(OffersTest, ThePopupTakesItsOffersInTurnAndGrantsEach) {
    OpenLevel(2, R"(_popupOffers:
      - {use: settings/offers#rope, PanelTitle: "<ropecount> and <ropecount>",
         PopupOverride: {OptionSpec: {Levels: [{Level: 3, Value: 3}]}}}
      - settings/offers#double_shot
      - settings/offers#range)");
    // Both placeholders in the title are filled. EndlessLevel 2 is an index, so it meets the
    // override for level 3 and its value of 3.
    EXPECT_THAT(Labels(), Contains("3 and 3"));
    Run("tap Accept\nwait 5");
    // The three ropes granted come on top of the one the player already has.
    EXPECT_EQ(SavedRopeLevels().size(), 4);
    EXPECT_FALSE(PopupShows());

    NextLevel();
    Run("wait 2\ntap Accept\nwait 4");
    EXPECT_EQ(Character()->GetShootType(), game::EShootType::DOUBLE);

    // The third offer appears only if the turn was saved, because the restart drops everything
    // held in memory.
    Restart();
    Run("wait 3");
    const float range = Stats()->GetRange();
    Run("tap Accept\nwait 4");
    EXPECT_FLOAT_EQ(Stats()->GetRange(), range + Tuning()->RewardOffers.RewardRange);
    EXPECT_EQ(FromNode<int>(Saved("RewardOfferDataIndex")), 3);
}

TEST_F(OffersTest, ThePopupComesOnlyOnItsLevelsAndOnlyOnline) {
    OpenLevel(1, "PopupOfferFrequency: 2\n_popupOffers: [settings/offers#speed]");
    // With a frequency of 2 the popup is due at 2 and 4 but not at 1 and 3. The three passes end
    // at 4, where it has to show again.
    for (const bool isDue : {false, true, false}) {
        EXPECT_EQ(PopupShows(), isDue);
        if (isDue) Run("wait 3\ntap NoThanks");
        NextLevel();
    }
    EXPECT_TRUE(PopupShows());
    Run("online off");
    EXPECT_FALSE(Resolve<RewardOfferPopup>()->IsReady());
}

TEST_F(OffersTest, ThePopupHoldsItsWayOutBackAtEveryShowingUnlessToldNotTo) {
    for (const bool isHeldBack : {true, false}) {
        SCOPED_TRACE(isHeldBack);
        if (!isHeldBack) {
            std::ifstream file(GameContentFolder() / "ui/offers/offer_popup.yaml");
            std::string popup{std::istreambuf_iterator<char>(file), {}};
            // Replacing zero characters inserts the new line before the marker. If the popup file
            // loses that marker, `find` gives npos and `replace` throws.
            popup.replace(popup.find("    _popup: Card\n"), 0, "    _delayedNoThanks: false\n");
            WriteContent("ui/offers/offer_popup.yaml", popup);
        }
        OpenLevel(2, "_popupOffers: [settings/offers#speed]");
        Run("wait 2\ntap NoThanks");
        for (int showing = 0; showing < 2; ++showing) {
            NextLevel();
            ASSERT_TRUE(PopupShows());
            // 2.2 seconds is just before a delayed button comes and 2.8 just after. Two further
            // showings are checked because the delay must start afresh each time.
            Run("wait 2.2");
            EXPECT_EQ(testing::Value(Buttons(), Contains("NoThanks")), !isHeldBack) << showing;
            Run("wait 0.6\ntap NoThanks\nwait 1");
            EXPECT_FALSE(PopupShows());
        }
        Restart();
    }
}

TEST_F(OffersTest, ThePopupOffersAHeldSkipItInPlaceOfTheAd) {
    Run("put CurrencySkipIts 1");
    OpenLevel(2, "_popupOffers: [settings/offers#speed]");
    const Ref<SceneObject> accept = Resolve<RewardOfferPopup>()->Object().FindDescendant("Accept");
    const Ref<Label> text = accept->Find("Text")->GetComponent<Label>();
    EXPECT_EQ(text->Text(), "USE");

    const auto boosts = Record<OnSpeedActivatedSignal>();
    // One second is enough, since a skip-it grants the offer without playing an ad.
    Run("tap Accept\nwait 1");
    EXPECT_EQ(boosts->size(), 1);
    EXPECT_EQ(FromNode<int>(Saved("CurrencySkipIts")), 0);
    EXPECT_EQ(text->Text(), "Get it");
}

TEST_F(OffersTest, TheOfferButtonsReadUseWhileASkipItIsHeldAndTheirOwnCaptionsAfter) {
    Run("put CurrencySkipIts 1\nput RaveEventNextRoundLevel 1000\nput EndlessLevel 6");
    OpenMenu();
    const auto caption = [](const char* button) {
        return FindObject(button)->Find("Text")->GetComponent<Label>()->Text();
    };
    for (const char* button : {"IncomeOffer", "SpeedOffer", "MoneyboxOffer"})
        EXPECT_EQ(caption(button), "USE") << button;

    // Using the one skip-it here must also change the captions of the other buttons, which were
    // not tapped.
    Run("tap IncomeOffer\nwait 1");
    EXPECT_EQ(FromNode<int>(Saved("CurrencySkipIts")), 0);
    EXPECT_EQ(caption("SpeedOffer"), "Speed");
    EXPECT_EQ(caption("MoneyboxOffer"), "Collect");

    Resolve<SkipItsManager>()->Add(1);
    StartRun();
    EXPECT_EQ(caption("RunOffer"), "USE");
}

TEST_F(OffersTest, AnOfferThatSkipsThisLevelKeepsItsTurn) {
    OpenLevel(2, "_popupOffers: [{use: settings/offers#speed, PopupOverride: {HideWhenLevelDataNotFound: true}}]");
    EXPECT_FALSE(PopupShows());
    // The turn is saved only when an offer is taken, so a hidden one comes up again later.
    EXPECT_TRUE(Saved("RewardOfferDataIndex").IsNull());
}

TEST_F(OffersTest, OnlyAnAdThatIsWatchedToItsEndGrantsAnything) {
    OpenLevel(5, "PopupOfferStartLevel: 5\n_popupOffers: []\n_startOffers: [settings/offers#speed]");
    EXPECT_FALSE(PopupShows());
    const auto boosts = Record<OnSpeedActivatedSignal>();
    // The label checked next belongs to the last pass, in which there is no ad at all.
    for (const std::string ads : {"fail", "closed", "none"}) Run("ads " + ads + "\nwait 3\ntap SpeedOffer\nwait 1");
    EXPECT_THAT(Labels(), Contains("Rewarded is not ready"));
    EXPECT_TRUE(boosts->empty());

    Run("ads ready\nwait 5\ntap SpeedOffer\nwait 4");
    EXPECT_EQ(boosts->size(), 1);
    EXPECT_THAT(Buttons(), Not(Contains("SpeedOffer")));
}

TEST_F(OffersTest, TheButtonInTheRunGivesTheRopesOfItsOwnRule) {
    OpenLevel(12, R"(
      PopupOfferStartLevel: 20
      _inGameOffers:
        - use: settings/offers#rope
          ButtonOverride: {LevelOption: BY_SPECIFIC_LEVELS, OptionSpec: {Levels: [{Level: 2, Value: 4}]}}
        - settings/offers#speed)");
    StartRun();
    Run("wait 1\ntap RunOffer\nwait 6");
    // Four ropes from the button's own rule plus the one at the start.
    EXPECT_EQ(RopeLevels().size(), 5);

    const auto offers = Resolve<RewardOfferManager>();
    // The settings are changed in place on the live manager. With the popup's start level now
    // below the current level, the button's next offer is Speed.
    offers->Settings->PopupOfferStartLevel = 2;
    EXPECT_EQ(offers->GetInGameOffer()->RewardOfferType, RewardOfferTypes::Speed);
}

TEST_F(OffersTest, ARunIsRevivedOnce) {
    OpenLevel(1, "{}");
    StartRun();
    RunIntoABox();
    Run("wait 0.5\ntap Accept\nwait 3.5");
    EXPECT_EQ(Runner()->GetPlayerState(), game::EPlayerState::WHIRLING);
    Run("wait 1");
    RunIntoABox();
    // The second crash ends the run at once, with no card. A revive also leaves the popup's turn
    // alone, hence the missing save entry.
    EXPECT_EQ(State(), GameState::End);
    EXPECT_THAT(Labels(), Not(Contains("Revive")));
    EXPECT_TRUE(Saved("RewardOfferDataIndex").IsNull());
}

TEST_F(OffersTest, TheReviveRunsOutUnlessItsAdWasTried) {
    OpenLevel(1, "{}");
    const float patience = Tuning()->Revive.UIPopupDuration;
    StartRun();
    RunIntoABox();
    Game().Wait(2);
    EXPECT_THAT(Buttons(), Not(Contains("NoThanks"))) << "its way out comes once the card has been read";
    // The waits add up to 0.2 seconds before the limit, and the 0.4 that follow pass it by 0.2.
    Game().Wait(patience - 2.2);
    EXPECT_EQ(State(), GameState::Game);
    Game().Wait(0.4);
    EXPECT_EQ(State(), GameState::End);

    NextLevel();
    Run("ads closed\nwait 2");
    StartRun();
    RunIntoABox();
    Run("wait 0.5\ntap Accept");
    // Trying the ad stops the countdown even though the ad was closed early. Well past the limit
    // the run is still open, until the player declines.
    Game().Wait(patience + 4);
    EXPECT_EQ(State(), GameState::Game);
    Run("tap NoThanks");
    EXPECT_EQ(State(), GameState::End);
}

TEST_F(OffersTest, TheLeaderboardComesInOnceTheRefusedReviveHasGone) {
    OpenLevel(1, "{}");
    StartRun();
    RunIntoABox();
    Run("until NoThanks\ntap NoThanks");
    bool isLeaderboardIn = false;
    for (int frame = 0; frame < 90 && !isLeaderboardIn; ++frame) {
        // Single steps are needed because the two cards could overlap for only a few frames.
        Game().Step(1);
        const std::vector<std::string> labels = Labels();
        isLeaderboardIn = std::ranges::count(labels, "Continue") > 0;
        EXPECT_FALSE(isLeaderboardIn && std::ranges::count(labels, "Keep going?") > 0) << "frame " << frame;
    }
    // Without this check the test would also pass if the leaderboard never came.
    EXPECT_TRUE(isLeaderboardIn);
}

}  // namespace
