/*
 * Runs one script command: the first word picks a function from a table, and that function reads
 * the rest of the line, acts on the driver or the platform, and writes its results into the
 * answer. Commands read their arguments before they act, so a malformed line changes nothing.
 * Those that need the running app start the driver themselves, while those that set up saves, ads,
 * reachability or the date do not touch it. Errors travel as exceptions, and an answer may by then
 * hold part of its results.
 */
#include "driver/commands.h"

#include <fmt/ranges.h>

#include <ranges>

#include "driver/bot.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/reports.h"
#include "driver/targets.h"
#include "host/desktop/picture_files.h"
#include "host/desktop/renderer.h"
#include "host/standins/local_ad_mediation.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/sprite.h"
#include "platform/stores.h"

namespace {

constexpr double kDefaultPatience = 30;

void put(Driver&, Arguments& arguments, Node&) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the key must leave the line before the JSON.
    const std::string key = arguments.Word("KEY");
    stores::SaveFile().Save(key, ParseJson(arguments.Rest("JSON")));
}

void get(Driver&, Arguments& arguments, Node& answer) {
    const std::string key = arguments.Word("KEY");
    arguments.End();
    const Node* value = stores::SaveFile().Find(key);
    // A key that is not stored gives an empty node and no error, so a script can ask whether it
    // exists.
    answer.Set("value", value ? *value : Node());
}

void letTimePass(Driver& driver, Arguments& arguments, Node&) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Wait(seconds);
}

void menu(Driver& driver, Arguments& arguments, Node&) {
    arguments.End();
    Bot(driver, {}).ReachMenu();
}

void play(Driver& driver, Arguments& arguments, Node& answer) {
    const int count = arguments.Count("N");
    BotHabits habits;
    // The options may come in any order and may repeat; reading until the line is empty takes the
    // place of End.
    while (!arguments.IsEmpty()) {
        if (arguments.OneOf({"accept", "straight"}) == "accept") {
            habits.AcceptsOffers = true;
        } else {
            habits.Steers = false;
        }
    }
    Bot bot(driver, habits);
    // Listed as they are played, so that a failure shows how far the bot came.
    Node& levels = answer.Set("levels", Node::List());
    // One bot plays all the levels, so the offers it has tried carry over from the menu after one
    // level to the menu before the next.
    for (int i = 0; i < count; ++i) levels.Append(bot.PlayLevel());
}

void until(Driver& driver, Arguments& arguments, Node&) {
    const std::string target = arguments.Word("TARGET");
    const double seconds = arguments.IsEmpty() ? kDefaultPatience : arguments.Seconds();
    arguments.End();
    if (driver.WaitUntil([&] { return targets::Shows(target); }, seconds)) return;
    throw std::runtime_error(fmt::format("'{}' did not show within {} s", target, seconds));
}

void tap(Driver& driver, Arguments& arguments, Node&) {
    const std::string target = arguments.Word("TARGET");
    arguments.End();
    targets::Tap(driver, target);
}

void drag(Driver& driver, Arguments& arguments, Node&) {
    // Only sideways: on a screen 1000 wide, a DX of 200 moves the pointer from x 500 to 700 at
    // half the height.
    const Vec2 offset(arguments.Number("DX"), 0);
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Start();
    const Vec2 middle = screen::Size() / 2.0f;
    driver.Drag(middle, middle + offset, seconds);
}

std::vector<Key> keysOf(const std::string& chord) {
    std::vector<Key> keys;
    // An unknown part fails the whole chord, and the error quotes the chord as it was written.
    for (const auto name : std::views::split(chord, '+')) {
        const std::optional<Key> key = input::KeyNamed({name.begin(), name.end()});
        if (!key) throw std::runtime_error(fmt::format("there is no key '{}'", chord));
        keys.push_back(*key);
    }
    // An empty quoted name splits into no parts at all, so the loop does not catch it.
    if (keys.empty()) throw std::runtime_error("expected NAME");
    return keys;
}

void key(Driver& driver, Arguments& arguments, Node&) {
    const std::string chord = arguments.Word("NAME");
    // Looked up before the driver starts, so a misspelt key fails without any input being pushed.
    const std::vector<Key> keys = keysOf(chord);
    arguments.End();
    driver.Start();
    // Keys go down one per frame and stay down, so the earlier ones are held when the last
    // arrives; then all are released in the same frame.
    for (Key pressed : keys) {
        input::PushKey(pressed, true);
        // Only a lone key with a one-character name also types that character, as written. Chords
        // push no text, apart from the blank that Space adds.
        if (keys.size() == 1 && chord.size() == 1) input::PushText(chord);
        if (pressed == Key::Space) input::PushText(" ");
        driver.Step();
    }
    for (Key pressed : keys) input::PushKey(pressed, false);
    driver.Step();
}

void monkey(Driver& driver, Arguments& arguments, Node&) {
    const double seconds = arguments.Seconds();
    arguments.End();
    RunMonkey(driver, seconds);
}

void ads(Driver&, Arguments& arguments, Node&) {
    static const std::map<std::string, AdBehaviour> kBehaviours{{"ready", AdBehaviour::Ready},
                                                                {"none", AdBehaviour::NotLoaded},
                                                                {"fail", AdBehaviour::FailsToShow},
                                                                {"closed", AdBehaviour::ClosedEarly}};
    // These names must match the table's keys: one that is listed here but missing there would
    // pass OneOf and then make at() throw.
    const std::string name(arguments.OneOf({"ready", "none", "fail", "closed"}));
    arguments.End();
    Seam<LocalAdMediation>().SetBehaviour(kBehaviours.at(name));
}

void online(Driver&, Arguments& arguments, Node&) {
    const bool isOnline = arguments.OneOf({"on", "off"}) == "on";
    arguments.End();
    // Captured by value, since the function is called long after this command has returned.
    device::Current().IsReachable = [isOnline] { return isOnline; };
}

void moveClock(Driver&, Arguments& arguments, Node&) {
    // Unlike SECONDS, this may be negative.
    const double hours = arguments.Number("HOURS");
    arguments.End();
    clocks::MoveDate(TimeSpan::FromHours(hours));
}

void ui(Driver& driver, Arguments& arguments, Node& answer) {
    arguments.End();
    driver.Start();
    ReportUi(answer);
}

void state(Driver& driver, Arguments& arguments, Node& answer) {
    arguments.End();
    driver.Start();
    ReportState(answer);
    // Set gives a reference to the node stored in the answer, so the texts are appended in place.
    Node& toasts = answer.Set("toasts", Node::List());
    for (const std::string& text : driver.Toasts()) toasts.Append(text);
}

Bitmap halved(const Bitmap& full) {
    // Integer division drops the last column or row of an odd size: 5 by 7 becomes 2 by 3.
    Bitmap half{full.Width / 2, full.Height / 2};
    const size_t row = 4 * full.Width;
    for (int y = 0; y < half.Height; ++y) {
        for (int byte = 0; byte < 4 * half.Width; ++byte) {
            // Turns a byte of the half picture into the top left of its 2 by 2 block. One half
            // pixel spans 8 bytes of the full row, so byte 5, pixel 1 and channel 1, reads from
            // offset 8 + 1 = 9.
            const uint8_t* first = &full.Rgba[2 * y * row + byte / 4 * 8 + byte % 4];
            // The same channel of the pixel, its right neighbour and the two below. The sum is an
            // int, at most 1020, so it does not overflow a byte before the division brings it back
            // to 255 or less.
            half.Rgba.push_back((first[0] + first[4] + first[row] + first[row + 4]) / 4);
        }
    }
    return half;
}

void shot(Driver& driver, Arguments& arguments, Node& answer) {
    const std::string file = arguments.Word("FILE");
    // OneOf throws on any other word, so the comparison is true whenever it is reached.
    const bool isHalved = !arguments.IsEmpty() && arguments.OneOf({"half"}) == "half";
    arguments.End();
    const Renderer& renderer = driver.Draw();
    SavePng(isHalved ? halved(renderer.ReadPixels()) : renderer.ReadPixels(), file);
    answer.Set("triangles", renderer.Triangles());
    answer.Set("most_triangles", driver.MostTriangles());
}

void perf(Driver& driver, Arguments& arguments, Node& answer) {
    arguments.End();
    ReportCost(driver.TakeFrameMilliseconds(), answer);
}

using Command = void (*)(Driver&, Arguments&, Node& answer);

// clang-format off
const std::map<std::string, Command> kCommands{
    {"put", put},
    {"get", get},
    {"wait", letTimePass},
    {"menu", menu},
    {"until", until},
    {"tap", tap},
    {"drag", drag},
    {"key", key},
    {"play", play},
    {"monkey", monkey},
    {"ads", ads},
    {"online", online},
    {"clock", moveClock},
    {"ui", ui},
    {"state", state},
    {"shot", shot},
    {"perf", perf},
};
// clang-format on

}  // namespace

void RunCommand(Driver& driver, Arguments& arguments, Node& answer) {
    const std::string name = arguments.Word("a command");
    const auto command = kCommands.find(name);
    // The command's name is already off the line, so the function starts at its own first
    // argument.
    if (command != kCommands.end()) return command->second(driver, arguments, answer);
    throw std::runtime_error(
        fmt::format("there is no command '{}'; there are {}", name, fmt::join(std::views::keys(kCommands), ", ")));
}
