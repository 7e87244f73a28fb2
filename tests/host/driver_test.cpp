/*
 * Exercises the script commands that play the game, such as tap, drag, wait, put and shot. Most
 * tests run a script inside the test process with Run or Failure and then look at the labels, the
 * buttons or a Probe in the scene. Run gives back the answer of the script's last line. Drive
 * starts the built program on a script file instead, for its output, exit code and pictures.
 * Content and options have to be set before the first command that needs the app, because that
 * command starts it.
 */
#include <SDL_image.h>
#include <fmt/format.h>

#include "host/desktop/world/picture_studio.h"
#include "platform/canvas.h"
#include "platform/clocks.h"
#include "platform/input.h"
#include "platform/logging.h"
#include "support/game_test.h"
#include "support/process.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Popup comes last and fills the screen, so once active it covers Open and the list. LastRow lies
// at the end of 2000 units of rows seen through a window of 400, and NextPage is far off to the
// side.
constexpr const char* kScene = R"(
children:
  - name: Screen
    components: {Canvas: {}, CanvasScaler: {}}
    children:
      - name: Open
        rect: {anchor: top, size: [400, 200]}
        components: {Image: {color: "#FF0000"}, Button: {on_click: {target: Popup, call: SetActive, with: true}}}
        children: [{name: Text, rect: {anchor: fill}, components: {Label: {text: "Open #1", size: 40}}}]
      - name: List
        rect: {size: [600, 400]}
        components: {ScrollView: {content: Rows, horizontal: false}, Mask: {}}
        children:
          - name: Rows
            rect: {anchor: top_stretch, size: [0, 2000]}
            children:
              - name: LastRow
                rect: {anchor: bottom_stretch, size: [0, 200]}
                components: {Image: {}, Button: {on_click: {target: Popup, call: SetActive, with: true}}}
      - name: NextPage
        rect: {size: [200, 200], pos: [3000, 0]}
        components: {Image: {}, Button: {}}
      - name: Popup
        active: false
        rect: {anchor: fill}
        components: {Image: {}}
        children:
          - {name: Title, rect: {anchor: bottom, size: [400, 100]}, components: {Label: {text: Close}}}
          - name: Close
            rect: {size: [400, 200]}
            components: {Image: {}, Button: {on_click: {target: Popup, call: SetActive, with: false}}}
)";

// Turns input into numbers that a test can read after the script has run.
class Probe : public Component {
public:
    void OnUpdate() override {
        // Both keys are needed, so a control key that stayed down after `ctrl+x` would make the
        // next plain `x` count as well.
        if (input::KeyHeld(Key::LeftControl) && input::KeyDown(Key::X)) ++Chords;
        if (input::KeyDown(Key::E)) logging::Error("broken on purpose");
        if (input::PointerDown()) _pressedAt = input::PointerPosition();
        if (input::PointerUp()) Dragged = input::PointerPosition() - _pressedAt;
        // Pointer and chance both end up in the object's position, which lets the state hash tell
        // different taps and different seeds apart.
        if (input::PointerHeld()) Object().Move(Vec3(input::PointerPosition(), chance::Value()));
    }

    int Chords = 0;
    Vec2 Dragged;

private:
    Vec2 _pressedAt;
};

class DriverTest : public GameTest {
protected:
    DriverTest() {
        WriteContent("scenes/panel.yaml", kScene);
        Options.Scene = "panel";
    }

    Ref<Probe> AddProbe() {
        // The app has to run first, so that the probe joins the loaded scene and gets its updates.
        Game().Start();
        return CreateObject("Probe")->AddComponent<Probe>();
    }

    Process Drive(const std::string& script) {
        Folder.Write("script", script);
        // An empty DISPLAY keeps the program from finding a screen to open a window on.
        return Process({"env", "DISPLAY=", BuiltProgram("whirlcord-drive"), "--overlay", Folder.Path() / "content",
                        "--scene", "panel", "--size", "400x800", Folder.Path() / "script"});
    }
};

TEST_F(DriverTest, TapsGoThroughTheRealHitTest) {
    EXPECT_THAT(Labels(), ElementsAre("Open #1"));
    EXPECT_THAT(Buttons(), ElementsAre("Open"));
    EXPECT_THAT(Failure("tap Close"), HasSubstr("does not show"));
    EXPECT_THAT(Failure("until NextPage 0.1"), HasSubstr("did not show"));

    // The "#" inside the quotes belongs to the text, and the one after them begins a remark.
    Run("tap \"Open #1\"  # by its text\nuntil Close");
    EXPECT_THAT(Buttons(), ElementsAre("Close"));
    EXPECT_THAT(Failure("tap Open"), HasSubstr("covered by"));

    // Popup's Title also reads "Close", but a tap there would close nothing. The button has to be
    // found by its object name.
    Run("tap Close");
    EXPECT_THAT(Buttons(), ElementsAre("Open"));
}

TEST_F(DriverTest, ATapScrollsToItsTarget) {
    // The row can be hit only after the list has scrolled by 1600, and hitting it opens Popup.
    Run("tap LastRow");
    EXPECT_THAT(Buttons(), ElementsAre("Close"));
}

TEST_F(DriverTest, TextsInTheWorldShowWhileTheyCanBeRead) {
    // This takes the place of the scene from the constructor, which works because nothing has
    // started the app yet. All three texts have the same size; the camera at the origin sees one
    // close by, one too far to read and one not at all.
    WriteContent("scenes/panel.yaml", R"(children:
      - {name: Eye, components: {Camera: {}}}
      - {name: A, at: [0, 0, 10], components: {Label: {text: Near, size: 0.5}}}
      - {name: B, at: [0, 0, 150], components: {Label: {text: Far, size: 0.5}}}
      - {name: C, at: [0, 0, -10], components: {Label: {text: Behind, size: 0.5}}})");
    Run("until Near");
    EXPECT_THAT(Labels(), ElementsAre("Near"));
}

TEST_F(DriverTest, AnUnreadableSaveIsToldInAToast) {
    Folder.Write("data/SaveFile.db", "This is not a database, though it is long enough to be one.");
    Run("wait 0.5");
    EXPECT_THAT(Labels(), testing::Contains(HasSubstr("save")));
}

TEST_F(DriverTest, KeysDragsTimeAndNetworkReachTheGame) {
    const Ref<Probe> probe = AddProbe();
    Run("key x\nkey ctrl+x\nkey x\ndrag -120 0.5\nonline off\nclock -33");
    EXPECT_EQ(probe->Chords, 1);
    EXPECT_EQ(probe->Dragged, Vec2(-120, 0));
    EXPECT_FALSE(device::IsReachable());
    EXPECT_EQ(clocks::Today(), DateTime(2026, 2, 28));
    // The first `perf` starts the count anew, so the second tells the frames of the wait alone:
    // 1.5 seconds at 60 a second.
    EXPECT_EQ(Run("perf\nwait 1.5\nperf").At("frames").AsInt(), 90);
}

TEST_F(DriverTest, SavedValuesOutlastARestartAndDoNotStartTheApp) {
    Run(R"(put Pet {"name": "No. #1", "ages": [1, 2]}  # a record)");
    Restart();
    EXPECT_EQ(Saved("Pet").At("name").AsText(), "No. #1");
    EXPECT_TRUE(Saved("Nothing").IsNull());
    // Storing, restarting and reading back went by without a single frame.
    EXPECT_EQ(clocks::FrameCount(), 0);
}

TEST_F(DriverTest, TheSeedAndTheScriptFixTheHash) {
    // A restart before each script gives it a fresh app, and the seed is set before AddProbe
    // starts that app.
    const auto hashOf = [&](int seed, const std::string& script) {
        Restart();
        Options.App.Seed = seed;
        AddProbe();
        return Run(script + "\nstate").At("hash").AsText();
    };
    const std::string first = hashOf(1, "monkey 5");
    EXPECT_EQ(hashOf(1, "monkey 5"), first);
    EXPECT_NE(hashOf(2, "monkey 5"), first);
    // The extra line changes nothing but a saved value, so saved values are part of the hash too.
    EXPECT_NE(hashOf(1, "monkey 5\nput Money 1"), first);
}

TEST_F(DriverTest, AMalformedLineFailsBeforeItActs) {
    // `wait nan` and `wait -1` are here because they could pass as numbers and still make no sense
    // as a time.
    for (const char* line :
         {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "tap \"Open", "key f99", "key \"\"",
          "put Money", "put Money {", "online maybe", "drag 10", "play 1.5", "play -1", "play 1 fast"}) {
        EXPECT_NE(Failure(line), "") << line;
    }
    EXPECT_EQ(clocks::FrameCount(), 0);
}

TEST_F(DriverTest, ALoggedErrorFailsTheCommandUnlessErrorsAreAllowed) {
    AddProbe();
    EXPECT_THAT(Failure("key E"), HasSubstr("broken on purpose"));

    Restart();
    // With this set the same key press no longer fails the command, and the message is left for
    // TakeErrors to collect.
    Options.AllowsErrors = true;
    AddProbe();
    Run("key E");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre("broken on purpose"));
}

TEST_F(DriverTest, TheProgramAnswersLineByLineAndStopsAtTheFirstFailure) {
    // The remark and the empty line get no answer. Two commands succeed, the tap fails, and the
    // last `get` is never reached, which makes three answers.
    Process driver = Drive("# nothing\n\nput A 1\nget A\ntap Nowhere\nget A\n");
    EXPECT_EQ(driver.Wait(), 1);
    EXPECT_THAT(driver.Output(), testing::MatchesRegex(R"(\{"ok":true\}
\{"ok":true,"value":1\}
\{"ok":false,"error":"[^"]*Nowhere[^"]*"\}
)"));
}

TEST_F(DriverTest, AShotNeedsNoDisplayAndStandsUpright) {
    const std::string file = Folder.Path() / "shot.png";
    Process driver = Drive("shot " + file);
    ASSERT_EQ(driver.Wait(), 0) << driver.Output() << driver.Errors();

    const std::shared_ptr<SDL_Surface> shot(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->h, 2 * shot->w);
    // This is the fifth row from the top, halfway along: for 400 pixels of 4 bytes, half the pitch
    // is 800 bytes, or pixel 200. The red Open button hangs from the top edge there, so a picture
    // that is upside down would not match.
    const auto* top = static_cast<uint8_t*>(shot->pixels) + 4 * shot->pitch + shot->pitch / 2;
    EXPECT_THAT(std::vector(top, top + 4), ElementsAre(255, 0, 0, 255));
}

// The crowd's picture alone is over a frame's allowance, so the ball's waits for the frame after: the shot shows the
// lighter last frame, and tells of the heavier one that took the crowd.
TEST_F(DriverTest, AShotTellsTheMostTrianglesOfTheFramesThatTookItsPictures) {
    std::string crowd = "children:";
    for (int i = 0; i < 100; ++i)
        crowd += fmt::format("\n  - {{at: [{}, 0, 0], components: {{Mesh: {{shape: sphere, size: 3}}}}}}", 3 * i);
    WriteContent("templates/crowd.yaml", crowd);
    WriteContent("templates/ball.yaml", "components: {Mesh: {shape: sphere, size: 3}}");
    WriteContent("scenes/panel.yaml", R"(children:
  - name: Screen
    components: {Canvas: {}}
    children:
      - {name: Crowd, rect: {size: 100, pos: [-100, 0]}, components: {Image: {sprite: "model:templates/crowd"}}}
      - {name: Ball, rect: {size: 100, pos: [100, 0]}, components: {Image: {sprite: "model:templates/ball"}}})");
    const Node first = Run("wait 0.1\nshot " + (Folder.Path() / "first.png").string());
    EXPECT_GT(first.At("most_triangles").AsInt(), PictureStudio::kTrianglesPerFrame);
    EXPECT_LT(first.At("triangles").AsInt(), PictureStudio::kTrianglesPerFrame);

    // The pictures were kept and the maximum began anew after the first shot, so no frame of this
    // one is heavier than the last.
    const Node again = Run("wait 0.1\nshot " + (Folder.Path() / "again.png").string());
    EXPECT_EQ(again.At("most_triangles").AsInt(), again.At("triangles").AsInt());
}

}  // namespace
