#include <fstream>
#include <sstream>
#include <string_view>

#include "faults/fault_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string halfOf(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(GameContentFolder() / file).rdbuf();
    return text.str().substr(0, text.str().size() / 2);
}

// The file without its first line that holds `text`.
std::string without(const std::string& file, const std::string& text) {
    std::ifstream in(GameContentFolder() / file);
    std::string kept, line;
    bool isCut = false;
    while (std::getline(in, line)) {
        if (!isCut && line.find(text) != line.npos) {
            isCut = true;
            continue;
        }
        kept += line + "\n";
    }
    return kept;
}

std::string replaced(const std::string& file, std::string_view text, std::string_view by) {
    std::ostringstream read;
    read << std::ifstream(GameContentFolder() / file).rdbuf();
    std::string kept = read.str();
    kept.replace(kept.find(text), text.size(), by);
    return kept;
}

struct Breakage {
    const char* File;
    std::string Text;
    const char* Scene;
    const char* Told;
};

class BrokenContentTest : public FaultTest, public testing::WithParamInterface<Breakage> {
protected:
    // Broken content must stop the game even where errors are allowed.
    BrokenContentTest() { Options.AllowsErrors = true; }
};

TEST_P(BrokenContentTest, StopsTheGameWithTheFileTheLineAndTheReason) {
    const Breakage& breakage = GetParam();
    if (breakage.File) WriteContent(breakage.File, breakage.Text);
    Options.Scene = breakage.Scene;

    EXPECT_THAT(Failure("menu"), HasSubstr(std::string("broken content: ") + breakage.Told));
    EXPECT_THAT(Failure("wait 1"), HasSubstr(breakage.Told)) << "nothing goes on after it";
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr(breakage.Told)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentTest,
    testing::Values(Breakage{"ui/main_canvas.yaml", halfOf("ui/main_canvas.yaml"), "", "ui/main_canvas.yaml:"},
                    Breakage{"settings/game_settings.yaml", "General: true\nLoadingScreenData: {Fade: true\n", "",
                             "settings/game_settings.yaml:3: the { opened on line 2 is never closed"},
                    // Read by a service as the game scene starts, not with the scene's own files.
                    Breakage{"resources/LevelContainer.yaml", "Levels: [Level_1,\n", "",
                             "resources/LevelContainer.yaml:2: the [ opened on line 1 is never closed"},
                    // Read as the app starts, before any scene: the physics by the engine, the others by hooks.
                    Breakage{"settings/physics.yaml", "Gravity: [0, -9.81, 0]\nUntouchable: [UI, Nowhere]\n", "",
                             "settings/physics.yaml:2: Untouchable: settings/engine lists no such layer"},
                    Breakage{"settings/standins.yaml", "AnswerSeconds: 0.1\nBanner: {View: ui/ads/banner\n", "",
                             "settings/standins.yaml:3: the { opened on line 2 is never closed"},
                    Breakage{"resources/ZentroSettings.yaml", "class: Karvel::ZentroSettings\nadSettings: none\n", "",
                             "resources/ZentroSettings.yaml:2: adSettings: expected a map"},
                    // A file left with nothing but comments has no line to name.
                    Breakage{"settings/shop.yaml", "# Prices\n", "", "settings/shop.yaml: expected a map"},
                    Breakage{nullptr, "", "project", "scenes/project holds the project's installers"},
                    // A reference that a class needs, in an installer and in a panel of the game scene.
                    Breakage{"scenes/project.yaml", without("scenes/project.yaml", "CurrencySettings:"), "",
                             "scenes/project.yaml:7: Corvane::GameSettingsInstaller: needs CurrencySettings to refer"},
                    Breakage{"ui/offers/multiplier.yaml", without("ui/offers/multiplier.yaml", "_glowImage:"), "",
                             "ui/offers/multiplier.yaml:4: LevelEndMultiplierPopup: needs _glowImage to refer"},
                    // A binding that nothing provides, named where a component or a service asks for it.
                    Breakage{"scenes/game.yaml", without("scenes/game.yaml", "race::RaceEventInstaller"), "",
                             "ui/race/menu_button.yaml:5: race::UIRaceEventButton asks for race::RaceEventManager, "
                             "which nothing binds"},
                    Breakage{"scenes/project.yaml", without("scenes/project.yaml", "Corvane::ProjectInstaller"), "",
                             "scenes/project.yaml:16: DailyRewardsManager asks for Corvane::SaveManager"},
                    // Asked for by an element of every level, as the first level is built.
                    Breakage{"scenes/game.yaml", without("scenes/game.yaml", "bind: UpgradeDataChecker"), "",
                             "templates/gates/gate.yaml:19: Corvane::Gate asks for UpgradeDataChecker"},
                    Breakage{"ui/calendar/missions.yaml", without("ui/calendar/missions.yaml", "CanvasGroup: {}"), "",
                             "ui/calendar/missions.yaml:7: MissionTextsPopup: needs canvasGroup, or a CanvasGroup"}));

// Content that would leave the player on a screen that never moves on, or with no way off it.
INSTANTIATE_TEST_SUITE_P(
    NoWayOn, BrokenContentTest,
    testing::Values(Breakage{"scenes/splash.yaml", without("scenes/splash.yaml", "events:"), "",
                             "scenes/splash.yaml:8: Animator: TimelineEvent is bound, but no state"},
                    Breakage{"scenes/splash.yaml", without("scenes/splash.yaml", "TimelineEvent:"), "",
                             "scenes/splash.yaml:7: Karvel::SplashScreen: no animator's TimelineEvent calls"},
                    Breakage{"scenes/loading.yaml", without("scenes/loading.yaml", "LoadingScreenManager"), "",
                             "scenes/loading.yaml:1: nothing in the scene leads on to game"},
                    Breakage{"ui/panels/completed.yaml", without("ui/panels/completed.yaml", "{Id: 1,"), "",
                             "ui/panels/completed.yaml:3: Corvane::UICompleted: _subPanels: expected"},
                    Breakage{"ui/main_canvas.yaml", without("ui/main_canvas.yaml", "UIType: FailedPanel"), "",
                             "ui/main_canvas.yaml:8: Corvane::UICanvasMain: _uiList: expected every panel"},
                    // The plain panel that the completed one should replace stays, and the list names it.
                    Breakage{"ui/panels/completed.yaml", without("ui/panels/completed.yaml", "replaces:"), "",
                             "ui/main_canvas.yaml:8: Corvane::UICanvasMain: _uiList: expected every panel"},
                    // A runner that cannot move, or meets nothing, never reaches the end of a run.
                    Breakage{"templates/player/player.yaml", without("templates/player/player.yaml", "_forwardSpeed"),
                             "", "templates/player/player.yaml:11: PlayerMove: _forwardSpeed: must be above 0"},
                    Breakage{"templates/player/player.yaml", without("templates/player/player.yaml", "CapsuleCollider"),
                             "", "templates/player/player.yaml:6: game::Player: its object has no collider"},
                    Breakage{"settings/game_settings.yaml",
                             replaced("settings/game_settings.yaml", "FadeDuration: 0.35", "FadeDuration: 1e8"), "",
                             "settings/game_settings.yaml:2: LoadingScreenData: FadeDuration: must lie from 0 to 5"},
                    Breakage{"templates/player/player.yaml",
                             replaced("templates/player/player.yaml", "Center: [0, 0.85, 0]", "Center: [0, -1, 0]"), "",
                             "templates/player/player.yaml:16: CapsuleCollider: it must hold the runner's body"},
                    // The audio logo is placed on a canvas, so an anchor off every canvas would never show one.
                    Breakage{"scenes/game.yaml",
                             replaced("scenes/game.yaml", "{UpgradeDataChecker: {}}}\n",
                                      "{UpgradeDataChecker: {}}}\n"
                                      "  - {name: Spot, components: {Karvel::PlayOnAnchor: {_anchor: TopCenter}}}\n"),
                             "", "scenes/game.yaml:27: Karvel::PlayOnAnchor: it must stand on a Canvas"},
                    Breakage{"ui/panels/start.yaml", without("ui/panels/start.yaml", "Corvane::UIStart"), "",
                             "ui/main_canvas.yaml:8: Corvane::UICanvasMain: _uiList: the StartPanel must take a tap"},
                    Breakage{"ui/main_canvas.yaml", without("ui/main_canvas.yaml", "Canvas: {}"), "",
                             "ui/main_canvas.yaml:7: Corvane::UICanvasMain: its object has no Canvas"},
                    // The tab numbers shift, and the start tap works on tab 1 only.
                    Breakage{"ui/menu/tab_bar.yaml", without("ui/menu/tab_bar.yaml", "Button: ShopTab"), "",
                             "ui/menu/tab_bar.yaml:3: game::MainMenu: _tabButtons: the start tap works on tab 1 only"},
                    Breakage{"ui/menu/tab_bar.yaml", without("ui/menu/tab_bar.yaml", "Button: HomeTab"), "",
                             "ui/menu/tab_bar.yaml:3: game::MainMenu: _tabButtons: the start tap works on tab 1 only"},
                    // Not stuck, but the level end would show the leagues where the player's rank belongs.
                    Breakage{"ui/leaderboard/popup.yaml", without("ui/leaderboard/popup.yaml", "Button: PlayersTab"),
                             "",
                             "ui/leaderboard/popup.yaml:11: Corvane::LeaderboardPopupChanger: _tabsUI: the level end "
                             "opens tab 0"},
                    // A way out, or the button that leads on, that is there but has no size to be tapped.
                    Breakage{"ui/widgets/button_text.yaml", without("ui/widgets/button_text.yaml", "rect: {size"), "",
                             "ui/widgets/button_text.yaml:4: Button: it takes taps, but content gives it no size"},
                    Breakage{"ui/offers/card.yaml", without("ui/offers/card.yaml", "use: ui/widgets/button_text"), "",
                             "ui/offers/card.yaml:15: Button: it takes taps, but content gives it no size"},
                    Breakage{"ui/panels/completed.yaml",
                             without("ui/panels/completed.yaml", "use: ui/widgets/button_main"), "",
                             "ui/panels/completed.yaml:26: game::AnimatifButton: it is a button, but content gives it "
                             "no size"},
                    Breakage{"ui/panels/panel.yaml", without("ui/panels/panel.yaml", "rect:"), "",
                             "ui/panels/start.yaml:5: Corvane::UIStart: it takes taps, but content gives it no size"}));

// Content that names a part or an event that is not there: found as it is read, not when it would first play.
INSTANTIATE_TEST_SUITE_P(
    Unheard, BrokenContentTest,
    testing::Values(Breakage{"ui/menu/drag_hint.yaml", without("ui/menu/drag_hint.yaml", "name: Hand"), "",
                             "ui/menu/drag_hint.yaml:7: Hand: the animator of"},
                    Breakage{"ui/loading/backdrop.yaml", without("ui/loading/backdrop.yaml", "name: SparkleLeft"), "",
                             "ui/loading/backdrop.yaml:13: SparkleLeft: the animator of"},
                    // Each event that paces the runner, left out alone.
                    Breakage{"animations/swing.yaml", replaced("animations/swing.yaml", "0.25: shoot, ", ""), "",
                             "templates/figure/swing.yaml:4: Animator: the Controller raises no \"shoot\" event"},
                    Breakage{"animations/swing.yaml", replaced("animations/swing.yaml", "0.01: top1, ", ""), "",
                             "templates/figure/swing.yaml:4: Animator: the Controller raises no \"top1\" event"},
                    Breakage{"animations/swing.yaml", replaced("animations/swing.yaml", ", 0.5: top2", ""), "",
                             "templates/figure/swing.yaml:4: Animator: the Controller raises no \"top2\" event"}));

// What code cannot do without, told as the scene loads rather than when a callback runs into it: a template that the
// scene copies, a component that code fetches beside a class, and what only the code shows to be needed.
INSTANTIATE_TEST_SUITE_P(
    NeededByCode, BrokenContentTest,
    testing::Values(
        Breakage{"ui/menu/upgrade_button.yaml", without("ui/menu/upgrade_button.yaml", "_titleText:"), "",
                 "ui/menu/upgrade_button.yaml:5: Corvane::UpgradeButton: needs _titleText to refer"},
        // Copied by a template that the scene refers to.
        Breakage{"ui/leaderboard/row.yaml", without("ui/leaderboard/row.yaml", "_flagIcon:"), "",
                 "ui/leaderboard/row.yaml:4: Corvane::LeaderboardItem: needs _flagIcon to refer"},
        Breakage{"ui/panels/panel.yaml", without("ui/panels/panel.yaml", "CanvasGroup: {}"), "",
                 "ui/panels/start.yaml:5: Corvane::UIStart: needs CanvasGroup on its object"},
        Breakage{"ui/widgets/toggle.yaml", without("ui/widgets/toggle.yaml", "Image:"), "",
                 "ui/menu/settings_drawer.yaml:19: Corvane::UIToggleSound: needs Image on its object"},
        Breakage{"ui/menu/settings_drawer.yaml", without("ui/menu/settings_drawer.yaml", "anchor: top_right"), "",
                 "ui/menu/settings_drawer.yaml:5: Corvane::UISettings: needs an Image with a rect below it"},
        Breakage{"ui/ads/banner.yaml", without("ui/ads/banner.yaml", "anchor: bottom_stretch"), "",
                 "settings/standins.yaml:2: the banner's view needs a strip with a rect"},
        Breakage{"ui/offers/multiplier.yaml", without("ui/offers/multiplier.yaml", "_multiplierTransforms:"), "",
                 "ui/offers/multiplier.yaml:4: LevelEndMultiplierPopup: needs _multiplierTransforms to refer"},
        Breakage{"ui/offers/revive_popup.yaml", without("ui/offers/revive_popup.yaml", "_rewardOfferData:"), "",
                 "ui/offers/revive_popup.yaml:5: game::PopupRevive: needs _rewardOfferData to refer"},
        Breakage{"scenes/game.yaml", without("scenes/game.yaml", "templates/end_level/end_level"), "",
                 "templates/player/player.yaml:6: game::Player asks for game::EndLevel, which nothing binds"},
        // Not to be found in the copy of the character that the pet and the shop's figure are copies of too.
        Breakage{"templates/figure/swing.yaml", without("templates/figure/swing.yaml", "RopeHolder"), "",
                 "templates/player/character.yaml:8: RopeContainer: there is no object \"RopeContainer\" in "
                 "game/RopeGame/Player/Character, only in another copy of its template"},
        // Templates that code copies for the class it takes from them.
        Breakage{"templates/player/rope.yaml", without("templates/player/rope.yaml", "game::Whirlcord:"), "",
                 "settings/data_game.yaml:11: Ropes: PrefabWhirlcord needs game::Whirlcord on what it refers to"},
        Breakage{"templates/player/bullet.yaml", without("templates/player/bullet.yaml", "game::BulletRope:"), "",
                 "settings/data_game.yaml:21: Items: PrefabBulletRope needs game::Bullet on what it refers to"},
        Breakage{"templates/figure/rig.yaml", without("templates/figure/rig.yaml", "game::CharSkin:"), "",
                 "settings/skins_player.yaml:3: Skins: Prefab needs game::CharSkin on what it refers to"},
        Breakage{"templates/player/player.yaml", without("templates/player/player.yaml", "SkateInfo:"), "",
                 "templates/player/player.yaml:6: game::Player: needs SkateInfo.Skate to refer to something"}));

}  // namespace
