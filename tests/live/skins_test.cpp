/*
 * Follows skins from the end of a run to being worn: a progress bar that fills run by run, an
 * offer paid for with an ad, and finish skins handed out at the finish line. CompleteRun ends a
 * run and WatchProgress steps past the other popups until the bar has been shown. Two further
 * tests place small object trees to check the bonus labels and the charm holder by themselves.
 */
#include "game/end_level/finish_reward.h"
#include "game/run_test.h"
#include "live/pets/charms.h"
#include "live/skins/progressive_reward_manager.h"
#include "live/skins/progressive_reward_offer_item_show.h"
#include "live/skins/progressive_reward_popup.h"
#include "platform/canvas/label.h"
#include "runner/core/core_game_manager.h"

using testing::Contains;
using enum ProgressiveRewardType;

namespace {

class SkinsTest : public RunTest {
protected:
    SkinsTest() {
        // A run adds 60, and Skin1 is the one progressive skin, so two runs fill it and leave
        // nothing further to fill. The two finish skins are told apart by their pose prefabs.
        WriteContent("settings/skin_rewards.yaml", R"(
IncreaseValue: 60
ProgressiveRewards:
  - {Type: Skin1, Category: PROGRESSIVE, TypeSkin: SKIN1, FireRate: 7, FireRange: 3}
  - {Type: Finish_Skin_1, Category: FINISH, TypeSkin: ENDLEVEL_SKIN_1, PrefabFinishRewardPose: templates/skins/poses/knight}
  - {Type: Finish_Skin_2, Category: FINISH, TypeSkin: ENDLEVEL_SKIN_2, PrefabFinishRewardPose: templates/skins/poses/wizard})");
    }

    Ref<ProgressiveRewardManager> Skins() { return Resolve<ProgressiveRewardManager>(); }

    void CompleteRun(bool reachesFinish = false) {
        Run("menu");
        StartRun();
        // The finish must be hit before the game over, or the run would end without reaching it.
        if (reachesFinish) FindComponent<game::FinishReward>()->HitFromPlayer();
        Resolve<quelbo::runner::CoreGameManager>()->SetGameOver();
    }

    /// Declines whatever comes before the progress view, and watches that to its end.
    void WatchProgress() {
        WaitUntil([this] {
            for (const std::string& button : Buttons()) {
                // The result of the tap is dropped, so a button that cannot be tapped yet does not
                // end the test; the next poll tries again.
                if (button == "Continue" || button == "Close") Failure("tap " + button);
            }
            return bool(FindComponent<ProgressiveRewardPopup>());
        });
        Run("wait 2.5");
    }
};

TEST_F(SkinsTest, AFilledSkinIsOfferedOnce) {
    OpenMenu();
    CompleteRun();
    WatchProgress();
    EXPECT_THAT(Labels(), Contains("60%"));
    EXPECT_FALSE(Skins()->IsUnlocked(Skin1));

    Run("menu");
    // The first 60 must survive the restart: 60 and 60 make 120, which is shown as 100%.
    Restart();
    CompleteRun();
    WatchProgress();
    EXPECT_THAT(Labels(), Contains("100%"));
    Run("tap NoThanks\nuntil SkinOfferPopup\nwait 1");

    // An ad closed early claims nothing and leaves the offer open, so Accept can be tapped again.
    Run("ads closed\ntap Accept\nwait 4");
    EXPECT_FALSE(Skins()->IsClaimed(Skin1));
    Run("ads ready\nwait 1\ntap Accept\nuntil NextButton");
    EXPECT_TRUE(Skins()->IsEquipped(Skin1));

    bool hasGoneOn = false;
    // With nothing left to offer, the callback must run before ShowOfferPopup returns, since the
    // flag is checked right after. Otherwise the flow after a run would wait on a popup that does
    // not come.
    Skins()->Process();
    Skins()->ShowOfferPopup([&] { hasGoneOn = true; });
    EXPECT_TRUE(hasGoneOn);
    EXPECT_EQ(Skins()->GetProgress(), 0) << "there is no skin left to fill";
}

TEST_F(SkinsTest, EachBonusLabelShowsItsOwnValue) {
    OpenMenu();
    const Ref<SceneObject> panel = Place(R"(
components:
  ProgressiveRewardOfferItemShow: {_claimFireRate: A, _claimFireRange: B, _currentFireRate: C, _currentFireRange: D}
children:
  - {name: A, components: {Label: {}}}
  - {name: B, components: {Label: {}}}
  - {name: C, components: {Label: {}}}
  - {name: D, components: {Label: {}}})",
                                         5);
    // The four bonuses differ, so swapped labels would show: A and B take 7 and 3 from Skin1, C
    // and D take 2 and 1 from the worn one.
    ProgressiveReward worn;
    worn.FireRate = 2;
    worn.FireRange = 1;
    panel->GetComponent<ProgressiveRewardOfferItemShow>()->SetItemTexts(&worn, *Skins()->GetReward(Skin1));

    std::string texts;
    for (const Ref<Label>& label : panel->GetComponentsInChildren<Label>()) texts += label->Text();
    EXPECT_EQ(texts, "+7+3+2+1");
}

TEST_F(SkinsTest, EachFinishSkinIsPresentedOnce) {
    OpenMenu();
    // The first popup is left with Claim and the second with Close, and either way the skin ends
    // up equipped.
    for (const auto& [skin, pose, button] :
         {std::tuple{Finish_Skin_1, "knight", "Claim"}, {Finish_Skin_2, "wizard", "Close"}}) {
        Run("menu");
        // The pose standing at the finish already belongs to the skin that this run will give.
        EXPECT_TRUE(FindComponent<game::FinishReward>()->Object().FindDescendant(pose));
        CompleteRun(true);
        Run(std::string("until FinishRewardPopup\nwait 1\ntap ") + button + "\nuntil NextButton 2");
        EXPECT_TRUE(Skins()->IsEquipped(skin));
    }
    // Taking the skin off first makes a repeated presentation visible, because it would equip one
    // again.
    Skins()->Equip(None);
    CompleteRun(true);
    WatchProgress();
    Run("menu");
    EXPECT_TRUE(Skins()->IsEquipped(None));
}

TEST_F(SkinsTest, AHolderShowsOneCharmAtATime) {
    OpenMenu();
    const Ref<SceneObject> object = Place(R"(
components: {CharmHolder: {_charmList: [A, B], _charmBase: Base}}
children:
  - {name: Base, active: false}
  - {name: A, active: false, components: {Charm: {_charmType: Skin1}}}
  - {name: B, active: false, components: {Charm: {_charmType: Skin2}}})",
                                          5);
    const auto holder = object->GetComponent<CharmHolder>();
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Base", "A", "B"}) names += object->FindDescendant(name)->IsActive() ? name : "";
        return names;
    };
    // One holder goes through the types in turn, so each step must also hide the charm before it.
    // Skin3 has no charm in the list and shows the base alone, while None hides the base too.
    for (const auto& [type, expected] : {std::pair{None, ""}, {Skin1, "BaseA"}, {Skin2, "BaseB"}, {Skin3, "Base"}}) {
        holder->SetCharm(type);
        EXPECT_EQ(shown(), expected);
    }
}

}  // namespace
