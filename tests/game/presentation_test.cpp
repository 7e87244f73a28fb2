/*
 * Covers components that show, hide or animate objects, each placed in the running game from a
 * piece of YAML. Level signals and played levels drive the showing and hiding, while the
 * animations are sampled at set moments. Those moments lie well inside a phase, so that a frame
 * more or less does not change the result.
 */
#include "common/signals/level_signals.h"
#include "game/menu/fx_highlight.h"
#include "platform/canvas/image.h"
#include "platform/mesh.h"
#include "run_test.h"

namespace {

using PresentationTest = RunTest;

TEST_F(PresentationTest, LevelRulesApplyAtEveryNewLevel) {
    WriteContent("settings/test_themes.yaml",
                 "Levels: [{Level: 1, ThemeChildObjectIndex: 1}, {Level: 3, ThemeChildObjectIndex: 7}]");
    OpenMenu();
    const Ref<SceneObject> root = Place(R"(
components: {game::ThemeManager: {Data: settings/test_themes, ThmeChildObjects: [A, B]}}
children:
  - {name: A}
  - {name: B}
  - {name: F, components: {game::ShowByLevelRange: {StartLevel: 3}}}
  - {name: R, components: {game::ShowByLevelRange: {StartLevel: 2, EndLevel: 3}}}
  - {name: N, components: {game::ShowByLevelRange: {StartLevel: 3, DontShowHideObject: true}}})",
                                        500);
    // The passes reach levels 2, 3 and 4. At 2 the theme of level 1 still holds, index 1 being B,
    // and R's range begins. At 3 the theme index 7 has no child, so A is shown, and F joins. At 4
    // R's range is over. N reaches its start level at 3 too, but its flag keeps it from being
    // shown.
    for (const char* expected : {"BR", "AFR", "AF"}) {
        StartRun();
        NextLevel();
        std::string shown;
        for (const char* name : {"A", "B", "F", "R", "N"}) shown += root->FindDescendant(name)->IsActive() ? name : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(PresentationTest, AnObjectCanSitOutCalendarLevelsOrTheEndOfARun) {
    OpenMenu();
    const auto calendar = Place("components: {game::HideOnCalendarLevel: {HideOnCalendar: true}}", 5);
    const auto end = Place("components: {game::HideOnCalendarLevel: {HideOnEndLevel: true}}", 5);
    // Reads both objects together, so each step below also proves that the other one was left
    // alone.
    const auto shown = [&] { return std::pair(calendar->IsActive(), end->IsActive()); };

    StartRun();
    Resolve<Corvane::GameManager>()->GameCompleted();
    Run("wait 0.1");
    EXPECT_EQ(shown(), std::pair(true, false));
    // A new level brings back what the end of the run had hidden, even as the calendar hides the
    // other object.
    Fire(OnLevelCreatedSignal{.isCalendarLevel = true});
    EXPECT_EQ(shown(), std::pair(false, true));
    Fire(OnLevelCreatedSignal{.isCalendarLevel = false});
    EXPECT_EQ(shown(), std::pair(true, true));
}

TEST_F(PresentationTest, ALateObjectComesAtItsOwnSizeWithOrWithoutAnimation) {
    OpenMenu();
    for (const std::string isAnimated : {"true", "false"}) {
        const auto late =
            Place("{scale: 2, components: {game::LateShown: {Delay: 1, EnableStartAnim: " + isAnimated + "}}}", 5);
        Game().Wait(0.9);
        // Until its delay of 1 s is over the object is kept at scale zero. At 1.5 s it must have
        // its own scale of 2, not 1, with the animation finished or skipped.
        EXPECT_EQ(late->LocalScale(), Vec3(0));
        Game().Wait(0.6);
        EXPECT_EQ(late->LocalScale(), Vec3(2));
    }
}

TEST_F(PresentationTest, AButtonsShineKeepsItsFirstTimingsUntilItIsShownAgain) {
    OpenMenu();
    const auto button = Place(
        "{rect: {size: [200, 100]}, components: {Image: {}, game::AnimatifButton: {EnableShineEffect: true}}}", 5);
    const auto image = button->GetComponent<Image>();
    // Where the gleam is, or -1 while none shows.
    const auto gleamAfter = [&](double seconds) {
        // The waits add up: a sample is taken this long after the one before it, not after the
        // start.
        Game().Wait(seconds);
        return image->ShineWidth > 0 ? image->ShineLocation : -1.f;
    };
    // At first: a sweep of 5 s, again and again, without a rest.
    EXPECT_NEAR(gleamAfter(2.5), 0.5f, 0.05f);
    EXPECT_NEAR(gleamAfter(5), 0.5f, 0.05f);

    // Showing the button again restarts its shine. The samples then fall at 0.25 s (still
    // waiting), 1 s (halfway through a sweep), 2 s (resting) and 3 s (halfway through the next
    // sweep).
    button->SetActive(false);
    button->SetActive(true);
    // From then on: half a second's wait, then sweeps of 1 s that rest for 1 s.
    for (const auto& [seconds, gleam] : {std::pair(0.25, -1.f), {0.75, 0.5f}, {1, -1.f}, {1, 0.5f}})
        EXPECT_NEAR(gleamAfter(seconds), gleam, 0.05f);
}

TEST_F(PresentationTest, AFlashAlternatesAndEndsOnTheOwnMaterials) {
    OpenMenu();
    const auto flash = Place(R"(
components:
  Mesh: {shape: box, material: {color: white}}
  game::FxHighlight: {RenderObject: ., RandomRanges: [1, 1], Colors: [{color: red}, {color: green}, {color: blue}]})",
                             5)
                           ->GetComponent<game::FxHighlight>();
    // Taken before the flash begins, while the object still wears its own material.
    const Ref<Material> own = flash->RenderObject->Materials()[0];
    flash->Play(4.5f);
    // A range of 1 to 1 makes each phase last 1 s, so starting at 0.5 s puts the samples in the
    // middle of the phases.
    Game().Wait(0.5);
    // The object's own material comes between the colours, which appear as 0, 2 and 0; Colors[1]
    // has no turn. By the last sample, at 5.5 s, the 4.5 s flash is over.
    for (const Ref<Material>& expected : {flash->Colors[0], own, flash->Colors[2], own, flash->Colors[0], own}) {
        EXPECT_EQ(flash->RenderObject->Materials()[0], expected);
        Game().Wait(1);
    }
}

}  // namespace
