/*
 * Plays the runner scene and checks its upgrades, gates, obstacles, mini games and level end.
 * Script lines tap and wait as a player would, while direct calls on the scene's objects set up or
 * force what would take long to reach by play. The first script line also starts the app, so it
 * has to come before anything is resolved or found. StartBefore puts the player just ahead of a
 * named object, and the run then carries it there.
 */
#include "framework/flow/game_manager.h"
#include "framework/upgrades/upgrade_button.h"
#include "framework/upgrades/upgrade_data_checker.h"
#include "framework/upgrades/upgrade_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/stores.h"
#include "platform/virtual_camera.h"
#include "support/game_test.h"
#include "template_runner/camera_manager.h"
#include "template_runner/evolver.h"
#include "template_runner/level_end/level_end.h"
#include "template_runner/level_end/level_end_object.h"
#include "template_runner/level_end/money.h"
#include "template_runner/mini_games/mini_game_gate_column.h"
#include "template_runner/mini_games/progress_bar.h"
#include "template_runner/player/player_manager.h"
#include "template_runner/props/level_end_boss_controller.h"
#include "template_runner/shooter/object_pooler.h"
#include "template_runner/shooter/player_shooter.h"
#include "template_runner/shooter/sound_fx_manager.h"

namespace {

using Corvane::GameState;

class TemplateRunner : public GameTest {
protected:
    TemplateRunner() { Options.Scene = "template_runner"; }

    PlayerBase& Player() { return *Resolve<PlayerManager>()->Player(); }
    Vec3 Place() { return Player().Object().Position(); }
    GameState State() { return Resolve<Corvane::GameManager>()->GetState(); }

    /// Starts the run that far before the named object, in its lane.
    void StartBefore(const char* name, float distance) {
        Run("wait 0.5\ntap StartPanel");
        const Vec3 target = FindObject(name)->Position();
        // The run goes toward greater z, so the player stands at a smaller one. Only the lane, x,
        // is the object's; the height is the ground's.
        Player().Object().SetPosition({target.x, 0, target.z - distance});
    }

    // ASSERT_TRUE needs a function that returns void, and it leaves only this one: after a timeout
    // the test has failed but still runs on.
    void Until(const std::function<bool()>& holds) { ASSERT_TRUE(Game().WaitUntil(holds, 10)); }
};

TEST_F(TemplateRunner, PlaysToCompletionAndARestartShowsTheHighScoreAndTheStage) {
    Run("put CurrencyMoney 1000\nwait 0.5");
    EXPECT_FALSE(FindObject("HighScore"));
    // Four purchases bring the Evolve button to level 5, which is checked after the restart.
    for (int i = 0; i < 4; ++i) Run("tap Evolve\nwait 0.4");
    // Read after the purchases, so that a greater balance at the end can only come from the run.
    const float balance = Money();

    Run("tap StartPanel\nuntil NoThanks 60\nwait 1\ntap NoThanks\nuntil NextButton");
    EXPECT_EQ(State(), GameState::End);
    EXPECT_GT(Money(), balance);
    const int record = Resolve<LevelEnd>()->GetHighScoreIndex();
    EXPECT_GE(record, 2);
    Run("wait 0.5\ntap NextButton\nuntil StartPanel");
    EXPECT_EQ(Place(), Vec3(0));

    Restart();
    Run("wait 1");
    // Everything is resolved again, since the objects of the first app ended with it. What matches
    // now has come from the data folder.
    EXPECT_EQ(Resolve<LevelEnd>()->GetHighScoreIndex(), record);
    EXPECT_TRUE(FindObject("HighScore"));
    EXPECT_EQ(FindComponent<Evolver>()->ActiveEvolveItemIndex(), 1);
    EXPECT_TRUE(FindObject("Wrangler"));
    EXPECT_EQ(Resolve<Corvane::UpgradeManager>()->GetButton(Corvane::UpgradeType::Evolve)->Level(), 5);
    EXPECT_FALSE(FindObject("Rookie"));
}

TEST_F(TemplateRunner, LeavesTheRopeGamesProgressAlone) {
    Run("put CurrencyMoney 1000\nwait 0.5");
    std::set<std::string> before;
    // Key and value go in as one string, so a changed value stands out below just as a new key
    // does.
    for (const auto& [key, value] : stores::SaveFile().All()) before.insert(key + ToJson(value));

    Run("tap \"Fire Rate\"\ntap Range\ntap Income\ntap StartPanel");
    // Ends the run at once, without playing through it.
    Player().ChangeState(PlayerStates::End);
    Run("until NextButton\nwait 0.5\ntap NextButton\nwait 0.5");
    for (const auto& [key, value] : stores::SaveFile().All()) {
        // Only keys that start with Template, and the balance, may differ from before.
        EXPECT_TRUE(before.contains(key + ToJson(value)) || key.starts_with("Template") || key == "CurrencyMoney")
            << key;
    }
}

TEST_F(TemplateRunner, AStagesBonusOutlastsWhatGatesAndTheStartPublish) {
    Run("put ActiveEvolveItemIndex 1\nwait 0.1");
    const PlayerShooter& shooter = *Player().PlayerShooter();
    // Read so early that the stage's bonus is not in the values yet. With it inside, the sums
    // below would count it twice.
    const float bareSpeed = shooter.FireSpeed(), bareRange = shooter.Range();
    const EvolveItemValue bonus = FindComponent<EvolveItem>()->EvolveItemValue();
    // Without a bonus above zero the test could not tell a kept bonus from a lost one.
    ASSERT_GT(bonus.Speed, 0);

    Run("wait 0.4\ntap StartPanel");
    Resolve<UpgradeDataChecker>()->AddGateFireRate(0.5f);
    // The gate scales the bare speed alone and the bonus is added after that. A bare speed of 2
    // with a bonus of 1 gives 2 * 1.5 + 1 = 4, where scaling both would give 4.5.
    EXPECT_FLOAT_EQ(shooter.FireSpeed(), bareSpeed * 1.5f + bonus.Speed);
    EXPECT_FLOAT_EQ(shooter.Range(), bareRange + bonus.Range);
}

TEST_F(TemplateRunner, APoolThatMayNotGrowRunsDryAndRefills) {
    Run("wait 0.5");
    ShooterObjectPool& pool = *Pooler::Instance()->ShooterObjectPool();
    pool.itemsToPool[0].shouldExpand = false;
    const size_t size = pool.pooledObjects.size();
    // Each shot now takes three objects from the pool.
    Resolve<UpgradeDataChecker>()->AddGateTriple();
    // Asks for more than the pool has: with 20 objects, 20 / 3 + 1 = 7 shots want 21. No script
    // line runs between the shots, so no game time passes in which an object could come back.
    for (size_t i = 0; i < size / 3 + 1; ++i) Player().PlayerShooter()->Shoot();
    EXPECT_FALSE(pool.GetPooledObject("ShooterObject"));
    // An unchanged size shows that the pool ran dry and did not grow.
    EXPECT_EQ(pool.pooledObjects.size(), size);
    Run("wait 2");
    // As many children as there are objects means that all of them are back under the pool.
    EXPECT_EQ(pool.Object().ChildCount(), size);
}

TEST_F(TemplateRunner, OnlyOneGateOfARowCountsAndOnlyForTheRun) {
    StartBefore("GateRow", 1);
    const auto stats = Resolve<UpgradeDataChecker>();
    const float bareSpeed = stats->ShooterObjectFireSpeed(), barePower = stats->ShooterObjectPower();
    Run("wait 0.5");
    // Two truth values that differ mean that exactly one of speed and power rose. Had both gates
    // of the row counted, or neither, the two would be equal.
    EXPECT_NE(stats->ShooterObjectFireSpeed() > bareSpeed, stats->ShooterObjectPower() > barePower);

    Player().ChangeState(PlayerStates::End);
    Run("until NextButton");
    EXPECT_EQ(stats->ShooterObjectFireSpeed(), bareSpeed);
    EXPECT_EQ(stats->ShooterObjectPower(), barePower);
    // The shooter's damage is the power plus one. Reading it from the shooter shows that the reset
    // got beyond the stats object.
    EXPECT_EQ(Player().PlayerShooter()->Damage(), barePower + 1) << "the shooter heard the reset";
}

TEST_F(TemplateRunner, AnObstacleKnocksBackAndASecondHitInTheAirStillLands) {
    StartBefore("Saw", 3);
    Until([&] { return Player().State() == PlayerStates::Obstacle; });
    const float hitAt = Place().z;
    Run("wait 0.1");
    EXPECT_FALSE(FindObject("Saw"));
    // Another state in between makes the second Obstacle a change of state and not a repeat. Only
    // a tenth of a second has passed, so the player is still in the air from the first hit.
    Player().ChangeState(PlayerStates::Slower);
    Player().ChangeState(PlayerStates::Obstacle);
    Until([&] { return Player().State() == PlayerStates::None; });
    // The player ends more than 5 behind the place of the hit, and back on the ground although the
    // second hit cut into the first flight.
    EXPECT_LT(Place().z, hitAt - 5);
    EXPECT_NEAR(Place().y, 0, 1e-4);
}

TEST_F(TemplateRunner, ASlowerHalvesTheSpeedUntilItIsLeft) {
    StartBefore("Goo", 4);
    // Read before the player gets to the goo, as the full speed to compare with.
    const float speed = Player().MovementSpeed();
    Until([&] { return Player().State() == PlayerStates::Slower; });
    const float from = Place().z;
    Run("wait 1");
    // Over one second the distance equals the speed, so a speed of 6 should give 3 here. The
    // margin allows for a frame more or less.
    EXPECT_NEAR(Place().z - from, speed / 2, 0.1);
    Until([&] { return Player().State() == PlayerStates::Move; });
    EXPECT_EQ(Player().MovementSpeed(), speed);
}

TEST_F(TemplateRunner, TheBossRoundsAndClampsItsHitsAndFailsWhoeverMeetsIt) {
    StartBefore("Boss", 1.5f);
    const auto boss = FindComponent<LevelEndBossController>();
    const int health = boss->CurrentHP();
    // A negative hit counts as zero; otherwise it would add health.
    boss->Hit(-3, {});
    EXPECT_EQ(boss->CurrentHP(), health);
    boss->Hit(2.5f, {});
    // 2.5 takes off 2 and not 3: the half does not round up.
    EXPECT_EQ(boss->CurrentHP(), health - 2);

    // The boss still has health when the player gets to it, so the run fails and offers a retry.
    Run("until RetryButton 5\nwait 0.5\ntap RetryButton\nuntil StartPanel");
    EXPECT_EQ(State(), GameState::Start);
}

TEST_F(TemplateRunner, TheStaticMiniGameHoldsThePlayerWhileItsGateFills) {
    StartBefore("DoorPuzzle", 1);
    Until([&] { return Player().State() == PlayerStates::Mini; });
    const auto gate = FindComponent<MiniGameGate>();
    gate->FillGate(4.5f);
    // Taken once the player is in the Mini state, so a second later it must not have moved at all.
    const Vec3 heldAt = Place();
    Run("wait 1");
    EXPECT_EQ(Place(), heldAt);
    EXPECT_FALSE(FindObject("Rookie"));
    EXPECT_EQ(VirtualCamera::Live()->Object().Name(), "MiniGameView");
    std::vector<bool> doors;
    for (const auto& column : FindComponents<MiniGameGateColumn>()) doors.push_back(column->IsDoorOpened());
    // A fill of 4.5 opens the first two doors and is not enough for the third.
    EXPECT_THAT(doors, testing::ElementsAre(true, true, false));

    // The player is let go without further help and passes the gate, after which its figure can be
    // found again.
    Until([&] { return Place().z > gate->Object().Position().z; });
    EXPECT_TRUE(FindObject("Rookie"));
    EXPECT_EQ(FindObject("FirstBlock")->ChildCount(), 2);
}

TEST_F(TemplateRunner, TheStaticMiniGameLetsThePlayerGoInTheLaneItCameIn) {
    StartBefore("DoorPuzzle", 5);
    // The start is 5 ahead of the puzzle and not 1, which leaves time for the drag before the
    // player is held.
    Run("drag 300 0.4");
    const float lane = Place().x;
    // Makes sure that the drag has left the middle; from there, a player put back in the middle
    // would pass unnoticed.
    ASSERT_GT(lane, 0.5f);
    Until([&] { return Player().State() == PlayerStates::Mini; });
    Until([&] { return Player().State() == PlayerStates::Move; });
    EXPECT_FLOAT_EQ(Place().x, lane);
}

TEST_F(TemplateRunner, TheBarCarriesAnOverflowAndLosesNothingOfQuickFills) {
    Run("wait 1");
    const auto bar = FindComponent<ProgressBar>();
    bar->Fill(0.8f);
    Run("wait 0.1");
    // Comes a tenth of a second after the first fill. Together they give 0.8 + 0.5 = 1.3: one full
    // bar, which raises the level to 2, and 0.3 carried over, shown as %30.
    bar->Fill(0.5f);
    Run("wait 2");
    EXPECT_EQ(bar->Level(), 2);
    EXPECT_NEAR(bar->Object().Find("Fill")->GetComponent<Image>()->FillAmount(), 0.3, 1e-4);
    EXPECT_EQ(bar->Object().Find("Needle/Text")->GetComponent<Label>()->Text(), "%30");
}

TEST_F(TemplateRunner, ABoxOfTheFirstRowEndsTheRunWithoutRecordOrFever) {
    StartBefore("BoxRun", 1);
    Run("until NextButton 2");
    // -1 means that there is no record yet.
    EXPECT_EQ(Resolve<LevelEnd>()->GetHighScoreIndex(), -1);
    EXPECT_TRUE(Resolve<LevelEnd>()->CheckHighScore(1));
    // Index 0 is no record even when none is held, while index 1 is.
    EXPECT_FALSE(Resolve<LevelEnd>()->CheckHighScore(0));
}

TEST_F(TemplateRunner, ABrokenBoxDropsMoneyThatPaysItsFirstPriceOnce) {
    Run("wait 0.5");
    const auto box = FindComponent<LevelEndObject>();
    const auto money = box->Object().GetComponentInChildren<LevelEndMoney>();
    // The label shows how many shots the box takes.
    const int count = std::stoi(box->Object().GetComponentInChildren<Label>()->Text());
    const float income = Resolve<Corvane::UpgradeManager>()->GetButton(Corvane::UpgradeType::Income)->Value();
    // Counts from 1 and so stops one shot short: a box of 3 gets two here and must still hold its
    // money.
    for (int shot = 1; shot < count; ++shot) box->TakeShot();
    // The parent tells whether the money has dropped: it hangs on the box until the last shot and
    // on nothing afterwards.
    EXPECT_TRUE(money->Object().Parent());
    box->TakeShot();
    EXPECT_FALSE(money->Object().Parent());

    // Neither loading the broken box again nor destroying the money twice may change the sum or
    // pay it a second time.
    box->LoadData();
    money->Destroy();
    money->Destroy();
    Run("wait 0.5");
    // A box of 3 shots at an income of 1 pays 3 * 5 * 1 = 15. The data folder is fresh, so the
    // balance holds nothing else.
    EXPECT_FLOAT_EQ(Money(), static_cast<float>(count) * 5 * income);
}

TEST_F(TemplateRunner, IncomeBoughtBeforeOrAfterABoxBreaksLeavesItsMoneyAtItsFirstPrice) {
    Run("put CurrencyMoney 1000\nwait 0.5");
    const auto box = FindComponent<LevelEndObject>();
    const auto money = box->Object().GetComponentInChildren<LevelEndMoney>();
    const int count = std::stoi(box->Object().GetComponentInChildren<Label>()->Text());
    const auto income = [this] {
        return Resolve<Corvane::UpgradeManager>()->GetButton(Corvane::UpgradeType::Income)->Value();
    };
    // The price at the income from before both purchases, which the money has to keep.
    const float price = static_cast<float>(count) * 5 * income();

    Run("tap Income");
    // The purchase must really raise the income, or an unchanged price would prove nothing.
    ASSERT_GT(income() * count * 5, price);
    for (int shot = 0; shot < count; ++shot) box->TakeShot();
    Run("wait 0.5");
    ASSERT_FALSE(box->Object().IsActive());
    Run("tap Income");
    // Read after the second purchase, so that its cost stays out of the difference below.
    const float balance = Money();
    money->Destroy();
    Run("wait 0.5");
    EXPECT_FLOAT_EQ(Money() - balance, price);
}

TEST_F(TemplateRunner, TheShotSoundFollowsTheSoundSwitchAlsoAfterARestart) {
    // Finds the component at each call, because the restart replaces the objects.
    const auto isMuted = [] { return FindComponent<SoundFXManager>()->GetComponent<AudioSource>()->Mute(); };
    Run("wait 0.5");
    EXPECT_FALSE(isMuted());
    Run("tap SettingsButton\nwait 0.5\ntap SoundToggle\nwait 0.5");
    EXPECT_TRUE(isMuted());
    Restart();
    Run("wait 0.5");
    EXPECT_TRUE(isMuted());
}

TEST_F(TemplateRunner, TheCameraFollowsItsOffsetAndATimedShakeEndsOnItsOwnCamera) {
    Run("wait 0.5\ntap StartPanel");
    const auto cameras = Resolve<CameraManager>();
    cameras->SetCameraPosition(0, 3, -4);
    Run("wait 1");
    // One second is enough for the camera to settle at the offset from the player, who is running
    // all the while.
    EXPECT_NEAR(glm::distance(cameras->Main()->Object().Position(), Place() + Vec3(0, 3, -4)), 0, 1e-3);

    // Held from before Init, so that the last check reads this camera whichever one is active by
    // then.
    const auto shaken = cameras->ActiveCamera();
    cameras->SetShake(2, 5, 0.2f);
    EXPECT_EQ(shaken->Shake->Amplitude, 2);
    // Comes while the shake of 0.2 seconds is still on. The wait of 0.3 then outlasts it, and the
    // amplitude must be back at zero.
    cameras->Init();
    Run("wait 0.3");
    EXPECT_EQ(shaken->Shake->Amplitude, 0);
}

}  // namespace
