/*
 * Runs the built game as a process of its own on a virtual display and drives its window with
 * xdotool. What the game did is judged from outside: by its error output, its exit status, the
 * files in its data folder and its processor time. A test that needs a window calls StartDisplay
 * before it starts a program, because Start passes on the display's name as it is at that moment.
 * Most waits also end when the game has quit, so that a crash shows at once; the checks after them
 * tell which of the two it was.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "support/virtual_display.h"

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

// A click shows in the log: each button plays a file that is no video.
constexpr const char* kCorners = R"(
children:
  - name: Screen
    components: {Canvas: {}, CanvasScaler: {}}
    children:
      - name: TopLeft
        rect: {anchor: top_left, size: [300, 300]}
        components: {Image: {}, VideoPlayer: {clip: top_left.gif}, Button: {on_click: {target: ., call: Play}}}
      - name: BottomRight
        rect: {anchor: bottom_right, size: [300, 300]}
        components: {Image: {}, VideoPlayer: {clip: bottom_right.gif}, Button: {on_click: {target: ., call: Play}}}
)";

class WindowTest : public testing::Test {
protected:
    // The content is a copy, so a test can add a scene or break a settings file without touching
    // what other tests read.
    WindowTest() {
        fs::copy(GameContentFolder(), Folder.Path() / "content", fs::copy_options::recursive);
        Folder.Write("content/scenes/corners.yaml", kCorners);
        Folder.Write("content/top_left.gif", "?");
        Folder.Write("content/bottom_right.gif", "?");
    }

    // Without this call Display stays empty and a program finds no display, which the tests of a
    // failing start count on.
    void StartDisplay() { Display = _server.emplace().Name(); }

    /// In a folder far from the checkout, with no loudspeaker.
    Process Start(const std::string& program, const std::vector<std::string>& arguments) const {
        // The emptied variables keep SDL from choosing another display or driver. env then
        // replaces itself with the program, so the process id is the program's own, as
        // processorTicks needs it.
        std::vector<std::string> command{"env", "--chdir=/",
                                         "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "DISPLAY=" + Display};
        // The settings have to stand before the program, since env takes the first word without an
        // equals sign as the command. Programs started by one test share a data folder, because
        // they get the same data home.
        command.insert(command.end(), {"SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + Folder.Path().string(), program});
        command.insert(command.end(), arguments.begin(), arguments.end());
        return Process(command);
    }

    Process StartGame(const std::vector<std::string>& options) const {
        return Start(BuiltProgram("whirlcord"), options);
    }

    Process StartCorners() const {
        return StartGame({"--content", Folder.Path() / "content", "--scene", "corners", "--size", "300x600"});
    }

    /// Chained xdotool commands; "%1" is the game's window.
    bool WithWindow(std::vector<std::string> commands) const {
        // The search leaves the window on xdotool's stack, where "%1" finds it. Only visible
        // windows count, so the whole chain fails while the window is hidden or not yet open.
        commands.insert(commands.begin(), {"search", "--onlyvisible", "--name", "^Whirlcord$"});
        return Start("xdotool", commands).Wait() == 0;
    }

    // Clicks again and again, since the window may not be open yet or not have taken on its new
    // size; a click that fails is ignored. The button may therefore be hit more than once before
    // the text is seen.
    bool ClickUntilLogged(Process& game, int x, int y, const std::string& text) const {
        Eventually([&] {
            WithWindow({"mousemove", "--window", "%1", std::to_string(x), std::to_string(y), "click", "1"});
            return game.Errors().find(text) != std::string::npos || !game.IsRunning();
        });
        return game.Errors().find(text) != std::string::npos;
    }

    TemporaryFolder Folder;
    std::string Display;

private:
    // Lives as long as the fixture, and so longer than the processes that a test body holds.
    std::optional<VirtualDisplay> _server;
};

TEST_F(WindowTest, ClicksReachTheirButtonsAlsoWhenTheWindowIsLetterboxed) {
    StartDisplay();
    Process game = StartCorners();
    ASSERT_TRUE(ClickUntilLogged(game, 20, 20, "top_left.gif")) << game.Errors();
    EXPECT_THAT(game.Errors(), Not(HasSubstr("bottom_right.gif")));

    // The picture is now 450 wide, from 225 to 675.
    ASSERT_TRUE(WithWindow({"windowmove", "%1", "0", "0", "windowsize", "%1", "900", "600"}));
    // 20 pixels inside the picture's right and bottom edges: 675 - 655 and 600 - 580. The black
    // bar begins at 675, so the place is found only if the bars are taken into account.
    ASSERT_TRUE(ClickUntilLogged(game, 655, 580, "bottom_right.gif")) << game.Errors();

    EXPECT_EQ(game.Stop(), 0) << game.Errors();
    EXPECT_THAT(game.Errors(), Not(HasSubstr("error: ")));
    // The game made its folder under XDG_DATA_HOME.
    EXPECT_TRUE(fs::is_directory(Folder.Path() / "whirlcord"));
}

TEST_F(WindowTest, LosingFocusReleasesThePointerWithoutAClick) {
    StartDisplay();
    Process game = StartCorners();
    ASSERT_TRUE(ClickUntilLogged(game, 280, 580, "bottom_right.gif")) << game.Errors();
    // Counts how often the log names the clip, going on one character after each find until there
    // is none left.
    const auto plays = [&](const std::string& clip) {
        const std::string errors = game.Errors();
        int count = 0;
        for (size_t at = errors.find(clip); at != errors.npos; at = errors.find(clip, at + 1)) ++count;
        return count;
    };
    // ClickUntilLogged may have clicked several times, so the later click is recognised by a count
    // above this one, not by the name alone.
    const int bottomRightPlays = plays("bottom_right.gif");

    // The button goes down over the top left button and is held for a moment, so that the game
    // sees the press before the focus leaves.
    ASSERT_TRUE(WithWindow({"mousemove", "--window", "%1", "20", "20", "mousedown", "1", "sleep", "0.3"}));
    // Focus goes to the root window.
    ASSERT_EQ(Start("xdotool", {"windowfocus", "--sync", "0"}).Wait(), 0);
    ASSERT_TRUE(
        WithWindow({"sleep", "0.5", "mouseup", "1", "mousemove", "--window", "%1", "280", "580", "click", "1"}));
    // Events come in order: once the later click has played, the release before it is handled too.
    ASSERT_TRUE(Eventually([&] { return plays("bottom_right.gif") > bottomRightPlays || !game.IsRunning(); }));
    // The mouse button came up where it had gone down, which would have been a click if the press
    // had outlived the focus.
    EXPECT_EQ(plays("top_left.gif"), 0) << game.Errors();
    EXPECT_EQ(game.Stop(), 0) << game.Errors();
}

/// Of the user and the system together, in clock ticks.
long processorTicks(int process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    std::string text(std::istreambuf_iterator<char>(file), {});
    // The program's name stands in parentheses and may itself hold spaces or parentheses. The
    // split therefore starts two characters after the last one, at the state.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
    // After the name come the state and ten more fields before the user's and the system's time.
    return std::stol(field.at(11)) + std::stol(field.at(12));
}

TEST_F(WindowTest, AHiddenWindowUsesNoProcessorUntilItShowsAgain) {
    StartDisplay();
    Process game = StartCorners();
    ASSERT_TRUE(ClickUntilLogged(game, 20, 20, "top_left.gif")) << game.Errors();

    ASSERT_TRUE(WithWindow({"windowunmap", "--sync", "%1", "sleep", "0.5"}));
    // The ticks are a running total, so only the growth over the second counts. At the usual 100
    // ticks a second, 5 of them are 0.05 s of work.
    const long hidden = processorTicks(game.Id());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // A few ticks allow for a frame that a loaded machine was still finishing; a running game takes dozens.
    EXPECT_LE(processorTicks(game.Id()), hidden + 5);

    // WithWindow would not find a hidden window, so this search goes without its limit to visible
    // ones.
    ASSERT_EQ(Start("xdotool", {"search", "--name", "^Whirlcord$", "windowmap", "--sync", "%1"}).Wait(), 0);
    EXPECT_TRUE(ClickUntilLogged(game, 280, 580, "bottom_right.gif")) << game.Errors();
    EXPECT_EQ(game.Stop(), 0) << game.Errors();
}

TEST_F(WindowTest, ALevelIsPlayedByMouseToItsEnd) {
    StartDisplay();
    Process game = StartGame({"--size", "300x650"});
    // The file is read afresh at each call, because the game adds to it while it runs.
    const auto hasReported = [&](const char* step) {
        std::ifstream events(Folder.Path() / "whirlcord/events.jsonl");
        return std::string(std::istreambuf_iterator<char>(events), {}).find(step) != std::string::npos;
    };

    // Clicks the middle of the window until the level has begun, as the start screen may take a
    // while to appear.
    ASSERT_TRUE(Eventually([&] {
        WithWindow({"mousemove", "--window", "%1", "150", "300", "click", "1"});
        return hasReported(R"("kind":"Started")") || !game.IsRunning();
    }));
    // The pointer still rests at 150, 300 from the clicks before, so the press starts there and
    // the drag goes 40 pixels to the left.
    ASSERT_TRUE(WithWindow({"mousedown", "1", "sleep", "0.3", "mousemove", "--window", "%1", "110", "300", "sleep",
                            "0.5", "mouseup", "1"}));
    // This wait is also over when the game quits; the check after Stop is the one that insists on
    // the event.
    EXPECT_TRUE(Eventually([&] { return hasReported(R"("kind":"Completed")") || !game.IsRunning(); }));

    EXPECT_EQ(game.Stop(), 0) << game.Errors();
    EXPECT_TRUE(hasReported(R"("kind":"Completed")"));
    // Without a loudspeaker the game plays on silently and says so once.
    EXPECT_EQ(game.Errors(), "warning: There is no audio device, so the game runs without sound.\n");
}

TEST_F(WindowTest, AVeryTallWindowIsLetterboxedToo) {
    StartDisplay();
    // 190 is 10 pixels below the picture's top edge at 180, so the click hits the button only if
    // the bar above is taken off.
    Process game = StartGame({"--content", Folder.Path() / "content", "--scene", "corners", "--size", "180x780"});
    // The picture is 420 high, from 180 to 600.
    EXPECT_TRUE(ClickUntilLogged(game, 20, 190, "top_left.gif")) << game.Errors();
}

/// Over a second, after a while to settle. A few ticks allow for a frame that a loaded machine was still finishing.
bool staysIdle(int process) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long before = processorTicks(process);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return processorTicks(process) <= before + 5;
}

TEST_F(WindowTest, ASecondCopyOnTheSameDataSaysSoInItsWindowTooAndEndsWithStatus1) {
    StartDisplay();
    Process first = StartCorners();
    ASSERT_TRUE(ClickUntilLogged(first, 20, 20, "top_left.gif")) << first.Errors();

    Process second = StartCorners();
    // xdotool prints one window id to a line, so the newlines count the windows.
    const auto windows = [&] {
        Process search = Start("xdotool", {"search", "--onlyvisible", "--name", "^Whirlcord$"});
        search.Wait();
        return std::ranges::count(search.Output(), '\n');
    };
    // Its window opens before it finds the data in use.
    ASSERT_TRUE(Eventually([&] { return second.Errors().ends_with('\n') || !second.IsRunning(); }));
    EXPECT_TRUE(Eventually([&] { return windows() == 2; }));
    EXPECT_EQ(second.Errors(), "The game is already running with the data in " +
                                   (Folder.Path() / "whirlcord").string() + "; close it first.\n");
    // The second copy keeps its window open with the message but does not go on drawing. It ends,
    // with status 1, only when it is stopped, and the first copy plays on.
    EXPECT_TRUE(staysIdle(second.Id()));
    EXPECT_EQ(second.Stop(), 1);
    EXPECT_TRUE(first.IsRunning());
}

TEST_F(WindowTest, BrokenContentStaysInTheWindowUntilItIsClosedAndEndsWithStatus1) {
    StartDisplay();
    Folder.Write("content/settings/game_settings.yaml", "General: true\nLoadingScreenData: {Fade: true\n");
    const std::pair<const char*, const char*> cases[] = {
        {"loading", "settings/game_settings.yaml:3: the { opened on line 2 is never closed"},
        {"project", "scenes/project holds the project's installers"},
    };
    for (const auto& [scene, told] : cases) {
        Process game = StartGame({"--content", Folder.Path() / "content", "--scene", scene, "--size", "300x650"});
        ASSERT_TRUE(Eventually([&] { return game.Errors().find(told) != std::string::npos || !game.IsRunning(); }))
            << game.Errors();
        EXPECT_TRUE(staysIdle(game.Id())) << scene << ": the message is drawn once";
        // Without commands of its own, WithWindow only searches, and so tells whether the window
        // is visible.
        EXPECT_TRUE(game.IsRunning() && WithWindow({})) << scene << ": the window shows the message";
        ASSERT_TRUE(WithWindow({"windowsize", "--sync", "%1", "400", "500"}));
        EXPECT_TRUE(game.IsRunning() && staysIdle(game.Id())) << scene << ": and again at its new size";
        EXPECT_EQ(game.Stop(), 1) << game.Errors();
        EXPECT_THAT(game.Errors(), HasSubstr(told));
    }
}

// No display is started here, which is all the first case needs to fail. The other two have no
// display either but must name their option, so the folders are looked at before a window is
// opened.
TEST_F(WindowTest, WhatKeepsTheGameFromStartingIsToldInOneSentence) {
    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the test
    // has.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "no display"},
        {{"--content", "/nowhere"}, "--content DIR"},
        {{"--data", "/dev/null/saves"}, "--data DIR"},
    };
    for (const auto& [options, advice] : cases) {
        Process game = StartGame(options);
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(advice));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
}

// Status 2 sets a wrong command line apart from a start that failed, which ends with 1.
TEST_F(WindowTest, ABadOptionPrintsTheUsage) {
    for (const char* option : {"--fast", "--size=800", "--size=0x0", "--size=800x600x2"}) {
        Process game = StartGame({option});
        EXPECT_EQ(game.Wait(), 2) << option;
        EXPECT_THAT(game.Errors(), HasSubstr("Usage:")) << option;
    }
}

}  // namespace
