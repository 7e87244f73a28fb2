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
                             "ui/main_canvas.yaml:8: Corvane::UICanvasMain: _uiList: expected every panel"}));

}  // namespace
