/*
 * Swaps the runner's skin in the middle of a run, and has the pet act beside a stack that it must
 * leave alone. Both tests open the menu, start a run and read the results from the scene's
 * components.
 */
#include "game/character/char_skin.h"
#include "game/character/pet_char.h"
#include "game/character/skin_changer.h"
#include "game/shooting/bullet_rope.h"
#include "platform/animator.h"
#include "run_test.h"

using namespace game;

namespace {

using CharacterTest = RunTest;

TEST_F(CharacterTest, ANewSkinWaitsForTheTopOfTheSwingAndTakesUpTheRun) {
    WriteContent("settings/skins_player.yaml",
                 "Skins: [{Type: NONE, Prefab: templates/skins/plain}, {Type: SKIN1, Prefab: templates/giant}]");
    WriteContent("templates/giant.yaml", R"(
use: templates/skins/plain
components: {game::CharSkin: {ScaleRopeHolder: true, RopeTransformReference: Marker}}
children: [{name: Marker, scale: 2}])");
    OpenMenu();
    StartRun();
    const auto changer = Character()->GetComponent<SkinChanger>();
    const auto changes = Record<OnSkinChanged>();
    // The Skins list above has no SKIN2, so even 1.5 seconds of swinging bring no change. The
    // check for no signals covers both requests: this one never took, and the next doesn't take at
    // once.
    changer->SetCurrent(ESkinType::SKIN2);
    Game().Wait(1.5);
    changer->SetCurrent(ESkinType::SKIN1);
    EXPECT_TRUE(changes->empty());

    Game().Wait(1.5);
    EXPECT_EQ(changes->size(), 1u);
    EXPECT_EQ(changer->SkinContainer->ChildCount(), 1);
    EXPECT_EQ(changer->CurrSkin()->Anim->GetFloat("Idle"), 1);
    EXPECT_FLOAT_EQ(changer->CurrSkin()->Anim->GetFloat("Speed"), Stats()->GetFireRate() / 100);
    // The scale of 2 comes from Marker, the new skin's RopeTransformReference.
    EXPECT_EQ(Stack()->RopeContainer->Parent()->LocalScale(), Vec3(2));
}

TEST_F(CharacterTest, APetShootsButItsStackNeverChanges) {
    OpenMenu({1, 1});
    Runner()->SetPetEnable(true);
    const auto pet = Resolve<PetChar>();
    const size_t ropes = pet->Ropes()->GetRopes().size();
    Fire(CapacityEvent{2, 2});
    // On the runner's own stack a merge could join the two ropes of level 1; here both stay.
    pet->Ropes()->TryMerge(1);
    EXPECT_EQ(pet->Ropes()->GetRopes().size(), ropes);
    EXPECT_THAT(SavedRopeLevels(), testing::UnorderedElementsAre(2, 2, 1, 1));

    StartRun();
    pet->Shoot();
    EXPECT_EQ(FindComponent<BulletRope>()->GetLevel(), 0);
}

}  // namespace
