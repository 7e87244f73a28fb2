/*
 * Plays a race event through the running game: joining it, winning by loading levels, claiming
 * prizes, restarting and running out of time. Short scripts of tap, wait, clock and put commands
 * drive the screens, and the tests then read labels, buttons, saved values and managers. The
 * settings written by the fixture fix rivals, prizes and round length, so the expected places,
 * sums and countdowns follow from them.
 */
#include <fmt/format.h>

#include "framework/levels/level_manager.h"
#include "framework/save/currency_manager.h"
#include "framework/skip_its/skip_its_manager.h"
#include "game/run_test.h"
#include "live/race/race_event_manager.h"
#include "platform/canvas/rect.h"

using race::RaceEventManager;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Race : public RunTest {
protected:
    /// Rounds of three levels or 26 hours, one level apart: the first pays 70 in cash, the later ones skip-its.
    Race() {
        // User 0 is the player and the other four are rivals. The first round lists two prizes, so
        // second place gets 70 and from third place down there is none.
        WriteContent("settings/race.yaml", R"(
NextRoundAfterLevel: 1
LevelCountOnPerRound: 3
ShowPopupFrequency: 2
EventDurationHours: 26
Users: [{Id: 0, IsPlayer: true}, {Id: 1}, {Id: 2}, {Id: 3}, {Id: 4}]
Rounds:
  - Rewards: [{Resource: settings/race_prizes#cash, Value: 90}, {Resource: settings/race_prizes#cash, Value: 70}]
    Toplist: {Levels: [{Orders: [1, 1, 1, 0]}, {Orders: [4, 4, 4, 4]}, {Orders: [3, 3, 2, 2]}, {Orders: [4, 3, 2, 2]}]}
  - Rewards: [{Resource: settings/race_prizes#skip_its, Value: 4}]
    Toplist: {Levels: [{Orders: [0, 0, 0, 0]}]}
)");
    }

    Ref<RaceEventManager> Manager() { return Resolve<RaceEventManager>(); }
    void Tap(const std::string& target) { Run(fmt::format("tap {}\nwait 0.6", target)); }
    void SkipLevel() {
        Resolve<Corvane::LevelManager>()->LoadLevel();
        Run("wait 1.5");
    }
};

TEST_F(Race, IsJoinedWonAndPaidOnce) {
    OpenMenu();
    EXPECT_THAT(Labels(), Contains("x90"));
    Tap("Join");
    EXPECT_THAT(Labels(), IsSupersetOf({"1 Level", "0 Level", "90", "70"}));
    Tap("Close");

    SkipLevel();
    EXPECT_THAT(Buttons(), Not(Contains("Close"))) << "it comes by itself only after every second level";
    SkipLevel();
    EXPECT_THAT(Labels(), Contains("2 Level"));
    Tap("Close");

    SkipLevel();
    // The offer that comes with this level lets the player go only after its card has settled.
    Run("wait 1.5\ntap NoThanks\nwait 0.6");
    EXPECT_THAT(Labels(), Contains("x70"));
    EXPECT_THAT(Buttons(), Not(Contains("Close"))) << "it would throw the prize away";
    // Both values are read before Claim: the money for the later sum, and the child count so that
    // the children from that index on are the coins the claim added.
    const float before = Money();
    const Ref<SceneObject> prize = FindObject("RacePrizeFlight");
    const int flying = prize->ChildCount();
    Run("tap Claim\nwait 1.4");
    const Vec2 counter = FindObject("CashCounter")->Find("Icon")->GetComponent<Rect>()->WorldArea().Center();
    ASSERT_GT(prize->ChildCount(), flying);
    for (int i = flying; i < prize->ChildCount(); ++i) {
        EXPECT_NEAR(prize->Child(i).Position().x, counter.x, 1) << "the coins land on the counter's icon";
        EXPECT_NEAR(prize->Child(i).Position().y, counter.y, 1) << "the coins land on the counter's icon";
    }
    // The sum is compared only after the coins have landed. TakeRoundReward returning false shows
    // that the claim left nothing to be paid again.
    Run("wait 0.6");
    EXPECT_FALSE(Manager()->TakeRoundReward());
    EXPECT_EQ(Money(), before + 70);
    EXPECT_THAT(Buttons(), Not(Contains("RaceButton")));
    EXPECT_EQ(Saved("RaveEventNextRoundLevel").AsInt(), 5);
}

TEST_F(Race, OutlastsARestartAndAClockSetBackAndEndsWhenTheTimeIsUp) {
    OpenMenu();
    EXPECT_THAT(Labels(), Contains(testing::StartsWith("Ends in 25:59:")));
    Tap("Join");
    Restart();
    // The clock moves by hours: 26 left plus 720 make 746, so the label starts with 745:59. The
    // later step of 1440 goes past the end, and the countdown stops at zero.
    Run("clock -720");
    OpenMenu();
    EXPECT_THAT(Labels(), IsSupersetOf({"0 Level"}));
    EXPECT_THAT(Labels(), Contains(testing::StartsWith("Ends in 745:59:")));

    Run("clock 1440\nwait 1.1");
    EXPECT_THAT(Labels(), Contains("Ends in 00:00:00"));
    Tap("Close");
    Tap("RaceButton");
    EXPECT_THAT(Labels(), IsSupersetOf({"Your place", "4"}));
    Tap("Continue");
    // Fourth place lies beyond the two prizes of the first round, so nothing is waiting.
    EXPECT_FALSE(Manager()->TakeRoundReward());

    SkipLevel();
    Tap("NoThanks");
    const int skipIts = Resolve<SkipItsManager>()->Amount();
    Run("clock 27");
    Tap("RaceButton");
    Tap("Claim");
    EXPECT_EQ(Resolve<SkipItsManager>()->Amount(), skipIts + 4);
}

TEST_F(Race, APrizeLeftUnclaimedWhenTheAppClosesIsPaidOnceAtTheNextStart) {
    // Round counts from zero, so 1 is the second round, which pays 4 skip-its.
    Run(R"(put RaceEventCurrentRound {"State": 1, "StartLevel": 1, "Round": 1})");
    OpenMenu();
    EXPECT_THAT(Buttons(), Contains("Claim"));
    const int before = Resolve<SkipItsManager>()->Amount();
    // The first start adds the 4 and the second must add nothing, so both passes expect the same
    // sum.
    for (int start = 0; start < 2; ++start) {
        Restart();
        OpenMenu();
        EXPECT_EQ(Resolve<SkipItsManager>()->Amount(), before + 4);
    }
}

TEST_F(Race, KeepsOneCountdownAndShowsThePlayerOnceHoweverOftenItIsAsked) {
    OpenMenu();
    SkipLevel();
    std::set<int> places;
    for (int i = 0; i < 40; ++i) {
        Manager()->TryStart();
        places.insert(Manager()->PlayerOrder());
        const auto& orders = Manager()->GetCurrentToplist().Orders;
        EXPECT_EQ(std::ranges::count(orders, 0, &race::DataToplist::OrderInfo::userId), 1);
    }
    EXPECT_THAT(places, ElementsAre(0, 1, 2)) << "a count that the script lacks draws any place but the last";

    const auto ticks = Record<race::EventCountdownUpdate>();
    // One countdown with a tick a second gives 3 updates in 3.5 seconds. Any extra one left
    // running by the 40 TryStart calls would raise the count.
    Run("wait 3.5");
    EXPECT_EQ(ticks->size(), 3u);
}

}  // namespace
