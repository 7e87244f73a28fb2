/*
 * Tests the shop from its menu button to what the player ends up wearing, owning and saving.
 * Scripts tap through the skins, pets and daily tabs, while the fixture's helpers turn worn skins
 * and cell states into strings that one comparison can check. The skin and pet managers hold what
 * is claimed and active, and the cells, the preview and the characters in the run must agree with
 * them. Several tests restart the game to show that the result comes from the save. Ads and the
 * clock are set by commands, so grants and daily cycles can be forced.
 */
#include "framework/save/currency_manager.h"
#include "game/character/char_skin.h"
#include "game/character/pet_char.h"
#include "game/character/player_char.h"
#include "game/character/skin_changer.h"
#include "game/data/data_capacity.h"
#include "game/moneybox/moneybox.h"
#include "live/pets/pet_manager.h"
#include "live/shop/daily_rewards_manager.h"
#include "live/shop/daily_rewards_view.h"
#include "live/shop/shop_panel.h"
#include "live/skins/progressive_reward_manager.h"
#include "support/game_test.h"

using Corvane::CurrencyManager;
using Corvane::CurrencyType;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class ShopTest : public GameTest {
protected:
    // Puts the shop within reach from the first level. A test that needs other settings writes the
    // file again before it opens the menu.
    ShopTest() { WriteContent("settings/shop.yaml", "_startLevel: 1"); }

    void OpenShop() { Run("menu\ntap ShopButton\nwait 2"); }

    static std::string WornBy(const Ref<Component>& character) {
        return character->GetComponent<game::SkinChanger>()->CurrSkin()->prefabName;
    }
    /// The skin of the one figure on the preview's stage.
    static std::string Previewed() {
        // Names are joined rather than returned at the first match, so a second selected figure
        // would spoil the comparison, and no figure gives an empty string.
        std::string worn;
        for (const Ref<game::SkinChanger>& changer : FindComponents<game::SkinChanger>()) {
            if (changer->ShowSelected) worn += WornBy(changer);
        }
        return worn;
    }
    static bool HasDot() { return FindComponent<ShopButton>()->Object().FindDescendant("Dot")->IsActive(); }
    /// Which of its buttons, its frame or its lock a cell holds out, hidden or not.
    static std::string CellState(const char* cell) {
        // Inactive objects are included because the tests also read cells while the shop is
        // closed. Parts are joined in the order listed below, and a part the cell lacks is
        // skipped.
        const Ref<SceneObject> object = FindObject(cell, Include::Inactive);
        std::string shown;
        for (const char* part : {"Equip", "Chosen", "Unlock", "Locked"}) {
            const Ref<SceneObject> found = object->Find(part);
            if (found && found->IsActive()) shown += part;
        }
        return shown;
    }
};

TEST_F(ShopTest, TheButtonWaitsForItsLevel) {
    WriteContent("settings/shop.yaml", "_startLevel: 2");
    Run("menu");
    EXPECT_THAT(Buttons(), Not(Contains("ShopButton")));
    // The level is put in the save, and the restart makes the game start from it, now at the
    // required 2.
    Run("put EndlessLevel 2");
    Restart();
    Run("menu");
    EXPECT_THAT(Buttons(), Contains("ShopButton"));
}

TEST_F(ShopTest, APreviewedSkinIsNotWornUntilItIsClaimed) {
    // Reward 1 is unlocked but not yet claimed, so Get has something to grant. Tapping the locked
    // chef changes the preview alone; Get then claims the wrangler, and the preview moves on to
    // it.
    Run("put UnlockedProgressiveRewards [1]");
    OpenShop();
    Run("tap ChefCell\nwait 1");
    const ProgressiveReward& chef = *Resolve<ProgressiveRewardManager>()->GetSelected();
    EXPECT_THAT(Labels(), Contains(chef.LockWarning));
    EXPECT_EQ(Previewed(), "chef");
    EXPECT_EQ(WornBy(Resolve<game::PlayerChar>()), "plain");

    Run("tap Get\nwait 5");
    EXPECT_THAT(Labels(), Not(Contains(chef.LockWarning)));
    EXPECT_EQ(Previewed(), "wrangler");
    EXPECT_EQ(WornBy(Resolve<game::PlayerChar>()), "wrangler");

    // The worn skin must come back from the save, where the claimed list now holds the same 1 that
    // was put in as unlocked.
    Restart();
    Run("menu");
    EXPECT_EQ(WornBy(Resolve<game::PlayerChar>()), "wrangler");
    EXPECT_EQ(ToJson(Saved("ClaimedProgressiveReward")), "[1]");
}

TEST_F(ShopTest, AClaimedPetRunsAlongAlsoAfterARestart) {
    // With a single pet in the settings, the claim can have just one outcome.
    WriteContent("settings/pets.yaml", "_pets: [{type: Pet1, title: Pup}]");
    OpenShop();
    Run("tap PetsTab\nwait 1");
    EXPECT_EQ(Previewed(), "puppy");
    EXPECT_FALSE(Resolve<game::PetChar>()->GetPetEnable());

    Run("tap Get\nwait 5");
    const PetType claimed = Resolve<PetManager>()->ActivePet();
    EXPECT_NE(claimed, PetType::None);
    // The look is taken from the preview and then expected on the running pet, both now and after
    // the restart.
    const std::string look = Previewed();
    EXPECT_EQ(WornBy(Resolve<game::PetChar>()), look);

    Restart();
    Run("menu\ntap StartPanel\nwait 1");
    EXPECT_TRUE(Resolve<PetManager>()->IsClaimed(claimed));
    EXPECT_EQ(WornBy(Resolve<game::PetChar>()), look);
}

TEST_F(ShopTest, PetCellsFollowTheActivePetWhileTheyShowAndCatchUpWhenTheyShowAgain) {
    OpenShop();
    Run("tap PetsTab\nwait 1\ntap Select");
    EXPECT_EQ(CellState("PuppyCell"), "Chosen");
    EXPECT_EQ(CellState("UnicornCell"), "Unlock");

    Run("tap Get\nwait 5");
    ASSERT_EQ(Resolve<PetManager>()->ActivePet(), PetType::Pet6);
    EXPECT_EQ(CellState("PuppyCell"), "Equip");
    EXPECT_EQ(CellState("UnicornCell"), "Chosen");

    Run("tap Close\nwait 1");
    // The pet changes while the shop is closed. The cells are expected to keep their earlier state
    // until the shop opens again, which is when they catch up.
    Resolve<PetManager>()->Activate(PetType::Pet1);
    EXPECT_EQ(CellState("PuppyCell"), "Equip");
    EXPECT_EQ(CellState("UnicornCell"), "Chosen");

    Run("tap ShopButton\nwait 2\ntap PetsTab");
    EXPECT_EQ(CellState("PuppyCell"), "Chosen");
    EXPECT_EQ(CellState("UnicornCell"), "Equip");
}

TEST_F(ShopTest, SkinCellsFollowTheWornSkinWhileTheyShowAndCatchUpWhenTheyShowAgain) {
    OpenShop();
    const auto skins = Resolve<ProgressiveRewardManager>();
    // The joined text reads cell by cell: Rookie is Chosen, Frog can be Equipped and Wrangler is
    // Locked.
    EXPECT_EQ(CellState("RookieCell") + CellState("FrogCell") + CellState("WranglerCell"), "ChosenEquipLocked");

    skins->Equip(ProgressiveRewardType::Owned_Skin1);
    EXPECT_EQ(CellState("RookieCell") + CellState("FrogCell"), "EquipChosen");

    Run("tap Close\nwait 1");
    // Here too the change happens behind a closed shop, so Frog still reads Chosen and Firefighter
    // Equip until the next opening.
    skins->Equip(ProgressiveRewardType::Owned_Skin2);
    EXPECT_EQ(CellState("FrogCell") + CellState("FirefighterCell"), "ChosenEquip");

    Run("tap ShopButton\nwait 2");
    EXPECT_EQ(CellState("FrogCell") + CellState("FirefighterCell"), "EquipChosen");
}

TEST_F(ShopTest, NothingIsGrantedWithoutAWatchedAd) {
    Run("put UnlockedProgressiveRewards [1]");
    // Covers no ad at all, one that fails and one closed early. A null saved value means the key
    // was not written, so neither a claim nor an equip got through. The restart gives each case a
    // fresh session.
    for (const std::string ads : {"none", "fail", "closed"}) {
        SCOPED_TRACE(ads);
        Run("ads " + ads);
        OpenShop();
        Run("tap Get\nwait 4\ntap PetsTab\ntap Get\nwait 4\ntap Close\nmenu");
        for (const char* key : {"ClaimedProgressiveReward", "EquippedProgressiveReward", "ClaimedPets", "ActivePet"})
            EXPECT_TRUE(Saved(key).IsNull()) << key;
        Restart();
    }
}

TEST_F(ShopTest, ASkipItStandsInOnlyForAnAdThatIsReady) {
    Run("put UnlockedProgressiveRewards [1]\nput CurrencySkipIts 2\nads none");
    OpenShop();
    // A cell's button says so while a skip-it would pay for it.
    const std::string claimBoth = "tap SkinsTab\ntap USE\ntap PetsTab\ntap USE";
    // No ad is ready, so both taps must leave the 2 skip-its unspent.
    Run(claimBoth);
    EXPECT_EQ(Resolve<CurrencyManager>()->Get(CurrencyType::SkipIts), 2);

    // The same taps now succeed, once an ad has had time to become ready.
    Run("ads ready\nwait 10\n" + claimBoth);
    EXPECT_TRUE(Resolve<ProgressiveRewardManager>()->IsEquipped(ProgressiveRewardType::Skin1));
    EXPECT_NE(Resolve<PetManager>()->ActivePet(), PetType::None);
}

TEST_F(ShopTest, ThePreviewNeitherEarnsNorSavesRopes) {
    const std::string ropes = ToJson(ToNode(std::vector<game::CapacityItem>{{2}, {1}}));
    Run("put DataCapacity " + ropes);
    OpenShop();
    // The runner's own swing is what fills the box.
    Resolve<game::PlayerChar>()->StopWhirling();
    // The amount is read only after a second in which the stopped swing can settle. From then on
    // it must stay exactly the same through four seconds on each of two tabs.
    Run("wait 1");
    const float amount = Resolve<game::Moneybox>()->Amount();

    Run("wait 4\ntap PetsTab\nwait 4");
    EXPECT_EQ(Resolve<game::Moneybox>()->Amount(), amount);
    EXPECT_EQ(ToJson(Saved("DataCapacity")), ropes);
}

TEST_F(ShopTest, EachOfSevenDaysPaysOnceAndTheCycleStartsOverAtALaterStart) {
    // The six cash amounts are powers of two, so 1+2+4+8+16+32 gives 63, and a single day missed
    // or paid twice would change the sum. The seventh day pays in skip-its and is counted apart.
    WriteContent("settings/daily_rewards.yaml", R"(
_rewardResources: [{type: Money, icon: ui/cash}, {type: SkipIts, icon: ui/ticket}]
_rewards: [{type: Money, amount: 1}, {type: Money, amount: 2}, {type: Money, amount: 4}, {type: Money, amount: 8},
           {type: Money, amount: 16}, {type: Money, amount: 32}, {type: SkipIts, amount: 3}])");
    Run("menu");
    EXPECT_TRUE(HasDot());
    // Day 2 is tapped before and after day 1 is claimed, and must pay neither time. The short wait
    // keeps the countdown within its first second.
    Run("tap ShopButton\nwait 0.1\ntap DailyTab\ntap Day2\ntap Day1\ntap Day2");
    EXPECT_THAT(Labels(), IsSupersetOf({"23:59:59", "Day 7", "32x"}));
    Run("tap Close\nwait 1");
    EXPECT_FALSE(HasDot());

    const auto currencies = Resolve<CurrencyManager>();
    for (int day = 2; day <= 7; ++day) {
        // A step of 30 hours is longer than a day, so each pass reaches the next reward.
        Run("clock 30\ntap ShopButton\nwait 0.1");
        for (const auto& card : FindComponents<DailyRewardsItemView>()) {
            // Claims for the other six days go straight to the manager, past the buttons, and must
            // not pay either.
            if (card->Day != day) Resolve<DailyRewardsManager>()->Claim(*card);
        }
        Run("tap Day" + std::to_string(day) + "\ntap Close\nwait 0.6");
    }
    EXPECT_EQ(currencies->Get(CurrencyType::Money), 63);
    EXPECT_EQ(currencies->Get(CurrencyType::SkipIts), 3);

    // At 23 hours after the last claim the day stands at 8, past the end, with no dot. Two hours
    // more make 25, and the start after that is back at day 1.
    for (const auto& [hours, day] : {std::pair{"23", 8}, {"2", 1}}) {
        Restart();
        Run(std::string("clock ") + hours + "\nmenu");
        EXPECT_EQ(Resolve<DailyRewardsManager>()->CurrentDay(), day);
        EXPECT_EQ(HasDot(), day == 1);
    }
}

}  // namespace
