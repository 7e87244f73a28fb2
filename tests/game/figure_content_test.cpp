/*
 * Puts each player skin on in turn during a run and compares the direction of its arm with that of
 * the swing's arm.
 */
#include "game/character/char_skin.h"
#include "game/character/skin_changer.h"
#include "game/data/data_skin.h"
#include "run_test.h"

using namespace game;

namespace {

using FigureContentTest = RunTest;

/// The skin's arm and the ropes are moved by two animators, which nothing but their timing keeps together.
TEST_F(FigureContentTest, TheArmOfEverySkinKeepsTimeWithTheRopes) {
    OpenMenu();
    StartRun();
    Move()->SetEnabled(false);
    const auto changer = Character()->GetComponent<SkinChanger>();
    const auto swingArm = Character()->Object().Find("Swing/Stance/RopeArm");
    for (const InfoPlayerSkin& skin : changer->Data->Skins) {
        SCOPED_TRACE(skin.Prefab->Name());
        // A fresh recorder for each skin makes the wait end on this skin's own change; CurrSkin()
        // is read only after that.
        const auto changes = Record<OnSkinChanged>();
        changer->SetCurrent(skin.Type);
        WaitUntil([&] { return !changes->empty(); });
        const auto skinArm = changer->CurrSkin()->Object().Find("RopeArm");
        for (int sample = 0; sample < 3; ++sample) {
            // Samples fall 8, 16 and 24 steps after the change. Between unit vectors, a distance
            // of 0.08 is an angle of about 4.6 degrees.
            Game().Step(8);
            EXPECT_LT(glm::distance(skinArm->Up(), swingArm->Up()), 0.08f);
        }
    }
}

}  // namespace
