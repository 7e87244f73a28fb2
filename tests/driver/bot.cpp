/*
 * Plays the app through its buttons and start screen, with a driver that taps, waits and steps
 * frames. A level goes from a free menu through purchases and a tap on the start panel into the
 * run, then back to the menu to count earnings and buy again. One routine picks and taps a single
 * button; both the wait for the menu and a held-up run use it to get past popups. The loops that
 * wait for the app set a real-time deadline and throw once it has passed, and offers already tried
 * are remembered between calls.
 */
#include "driver/bot.h"

#include <fmt/ranges.h>

#include <optional>

#include "driver/driver.h"
#include "driver/steering.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/save/currency_manager.h"
#include "framework/ui/ui_panel.h"
#include "framework/upgrades/upgrade_button.h"
#include "game/character/player_char.h"
#include "game/end_level/end_level.h"
#include "game/end_level/end_level_box_group.h"
#include "game/player/player.h"
#include "game/ropes/ropes.h"
#include "platform/canvas/hit_test.h"
#include "platform/canvas/inspection.h"
#include "platform/clocks.h"
#include "platform/container.h"
#include "platform/scenes.h"

using namespace Corvane;
using Buttons = std::vector<targets::Button>;

namespace {

constexpr std::string_view kStartButton = "StartPanel";
constexpr std::string_view kOfferButton = "Accept";
// The debug options' way out has a name of its own, since one of the options is called Close.
constexpr std::string_view kWaysOn[] = {"Claim",      "Continue",    "NoThanks", "Close", "CloseDebugOptions",
                                        "NextButton", "RetryButton", "HomeTab"};

constexpr double kGlanceSeconds = 0.1;
constexpr double kPauseAfterTap = 0.3;
/// Long enough for a popup that comes with a delay, and for the loading popup to fade.
constexpr double kSettleSeconds = 1;
constexpr double kPatienceSeconds = 180;
constexpr int kFramesPerLook = 4;
constexpr int kMostPurchases = 200;

template <class T>
Ref<T> find() {
    return scenes::Scope().TryResolve<T>();
}

bool isIn(GameState state) {
    return find<GameManager>() && find<GameManager>()->GetState() == state;
}

float money() {
    return find<CurrencyManager>()->Get(CurrencyType::Money);
}

const targets::Button* named(const Buttons& buttons, std::string_view name) {
    const auto found =
        std::ranges::find_if(buttons, [&](const targets::Button& button) { return button.Object->Name() == name; });
    return found != buttons.end() ? &*found : nullptr;
}

void giveUpAt(double deadline, std::string_view goal) {
    if (clocks::RealTime() < deadline) return;
    std::vector<std::string> names;
    // Looks at the buttons afresh, since the caller's list may be from before its last tap or
    // wait.
    for (const targets::Button& button : targets::Buttons()) names.push_back(button.Object->Name());
    throw std::runtime_error(fmt::format("stuck on the way to {}; the buttons are [{}]", goal, fmt::join(names, ", ")));
}

int rowsPassed() {
    const float runnerZ = find<game::Player>()->Object().Position().z;
    const auto isPassed = [&](const Ref<game::EndLevelBoxGroup>& row) { return row->Object().Position().z < runnerZ; };
    return static_cast<int>(std::ranges::count_if(FindComponents<game::EndLevelBoxGroup>(), isPassed));
}

// The player goes without end rows where the scene has none.
int finishesReached() {
    const Ref<game::EndLevel> endLevel = find<game::EndLevel>();
    return endLevel ? endLevel->CurrLevelOfDataSet() : 0;
}

/// Where a tap would start a run: like a player, anywhere on the start screen that nothing covers, not only its middle.
std::optional<Vec2> startSpot() {
    constexpr int kSpotsAcross = 6;
    for (const Ref<UIPanel>& panel : FindComponents<UIPanel>()) {
        const SceneObject& object = panel->Object();
        if (object.Name() != kStartButton || !canvas::IsShown(object)) continue;
        const Area area = canvas::VisibleArea(object);
        if (area.IsEmpty()) continue;
        // The target must be the panel itself; anything else that would take the click counts as
        // covering it.
        if (canvas::ClickTargetAt(area.Center()).Get() == &object) return area.Center();
        for (int row = 0; row < kSpotsAcross; ++row) {
            for (int column = 0; column < kSpotsAcross; ++column) {
                // The centre of each cell in a 6 by 6 grid, so the shares run from 0.5/6, about
                // 0.08, to 5.5/6, about 0.92, and no spot lies on the edge.
                const Vec2 share((column + 0.5f) / kSpotsAcross, (row + 0.5f) / kSpotsAcross);
                const Vec2 spot = area.Min + (area.Max - area.Min) * share;
                if (canvas::ClickTargetAt(spot).Get() == &object) return spot;
            }
        }
    }
    return std::nullopt;
}

double rounded(double value) {
    return std::round(value * 10) / 10;
}

}  // namespace

void Bot::ReachMenu() {
    _driver.Start();
    const double deadline = clocks::RealTime() + kPatienceSeconds;
    for (double freeSince = clocks::RealTime(); clocks::RealTime() - freeSince < kSettleSeconds;) {
        const Buttons buttons = targets::Buttons();
        // Each tap or covered moment starts the settle time again, so the loop ends only after a
        // full second without either. If the screen is free at 5.0 s and a popup is answered at
        // 5.6 s, the second counts from after that tap and its pause.
        if (answer(buttons) || !isMenuFree()) freeSince = clocks::RealTime();
        _driver.Wait(kGlanceSeconds);
        giveUpAt(deadline, "the start screen");
    }
}

Node Bot::PlayLevel() {
    int bought = 0;
    // If a run is already under way, it is played from where it stands, with no purchases before
    // it.
    if (!isIn(GameState::Game)) {
        ReachMenu();
        bought += buyUpgrades();
        startRun();
    }
    // Cleared only once the run has begun, so the purchases before it still skip the offers that
    // were tried on the menu after the last level.
    _triedOffers.clear();
    Node report = Node::Map();
    report.Set("level", find<LevelManager>()->GetEndlessLevelIndex());
    // Differs from the level's number when another level stands in for one that could not be built.
    const Ref<SceneObject> built = find<LevelManager>()->GetActiveLevelObject();
    report.Set("built", built ? Node(built->Name()) : Node());
    const double startTime = clocks::RealTime();
    const float startMoney = money();
    const int finishes = finishesReached();

    const int ropes = Run();
    report.Set("seconds", rounded(clocks::RealTime() - startTime));
    // Rows and finishes are read before the taps that lead back to the menu, while the runner is
    // still where the run left it.
    const int rows = rowsPassed();
    const bool hasFinished = finishesReached() > finishes;

    ReachMenu();
    // Read after the popups, so what they pay counts, and before the purchases, so they do not
    // lower it: 50 at the start and 80 here gives 30, even if 40 is spent next.
    report.Set("earned", rounded(money() - startMoney));
    report.Set("bought", bought + buyUpgrades());
    report.Set("ropes", ropes);
    report.Set("rows", rows);
    report.Set("finish", hasFinished);
    ReachMenu();
    return report;
}

int Bot::Run() {
    const Ref<game::Player> runner = find<game::Player>();
    const Ref<game::Ropes> stack = find<game::PlayerChar>()->Ropes();
    const double deadline = clocks::RealTime() + kPatienceSeconds;
    Steering steering;
    size_t mostRopes = 0;
    while (isIn(GameState::Game)) {
        // A stopped runner or a time scale of zero means that something may be waiting for a tap,
        // so the bot answers buttons in place of steering.
        const bool isHeldUp = runner->GetPlayerState() == game::EPlayerState::STOP || clocks::TimeScale() == 0;
        if (isHeldUp) {
            steering.Lift();
            // Puts a frame between lifting the pointer and tapping with it.
            _driver.Step();
            answer(targets::Buttons());
        } else if (_habits.Steers) {
            steering.Steer();
        }
        _driver.Step(kFramesPerLook);
        // Keeps the peak, not the final count, as ropes may be lost again before the end. It is
        // sampled once per look.
        mostRopes = std::max(mostRopes, stack->GetRopes().size());
        giveUpAt(deadline, "the end of the run");
    }
    return static_cast<int>(mostRopes);
}

bool Bot::isMenuFree() const {
    // The spot is missing while something covers the whole start panel, so a popup over it makes
    // the menu not free.
    return isIn(GameState::Start) && find<LevelManager>()->GetActiveLevelPrefab() && startSpot();
}

bool Bot::answer(const Buttons& buttons) {
    // Marks an offer as tried while testing it. The search stops at the first match, so only the
    // offer about to be tapped is marked; the checks on habit and name come first to keep other
    // buttons out of the set.
    const auto isNewOffer = [&](const targets::Button& button) {
        return _habits.AcceptsOffers && button.Object->Name() == kOfferButton &&
               _triedOffers.insert(button.Object->Id()).second;
    };
    const auto offer = std::ranges::find_if(buttons, isNewOffer);
    const targets::Button* choice = offer != buttons.end() ? &*offer : nullptr;
    // The order of the names decides, not the order on screen: with Close and Claim both showing,
    // Claim is tapped.
    for (size_t i = 0; !choice && i < std::size(kWaysOn); ++i) choice = named(buttons, kWaysOn[i]);
    if (!choice) return false;
    _driver.Tap(choice->Point);
    _driver.Wait(kPauseAfterTap);
    return true;
}

void Bot::startRun() {
    const double deadline = clocks::RealTime() + kPatienceSeconds;
    // A tap may fail to start the run, so each round clears the menu again and looks for a new
    // spot.
    while (!isIn(GameState::Game)) {
        ReachMenu();
        if (const std::optional<Vec2> spot = startSpot()) _driver.Tap(*spot);
        giveUpAt(deadline, "a run");
    }
}

// The cheapest first. One that it cannot pay for is tappable only as an ad offer.
int Bot::buyUpgrades() {
    int bought = 0;
    // The limit ends the loop if a button stays affordable but its taps change nothing.
    for (int tries = 0; tries < kMostPurchases; ++tries) {
        Ref<UpgradeButton> cheapest;
        Vec2 point;
        for (const targets::Button& button : targets::Buttons()) {
            const auto upgrade = button.Object->GetComponentInParent<UpgradeButton>();
            // An equal price does not replace the earlier find. As the cheapest wins, an offer
            // comes up only when nothing affordable is left: with 50 in hand and prices of 40 and
            // 60, the 40 goes first.
            if (!upgrade || (cheapest && cheapest->Price() <= upgrade->Price())) continue;
            if (upgrade->Price() > money() && (!_habits.AcceptsOffers || _triedOffers.contains(upgrade->Object().Id())))
                continue;
            cheapest = upgrade;
            point = button.Point;
        }
        if (!cheapest) break;
        // Marked before the tap, so an ad that fails is not asked for again in the next round.
        if (cheapest->Price() > money()) _triedOffers.insert(cheapest->Object().Id());
        const int level = cheapest->Level();
        _driver.Tap(point);
        ReachMenu();
        // Counts the levels gained, not the taps, so a failed ad or a tap without effect adds
        // nothing.
        bought += cheapest->Level() - level;
    }
    return bought;
}
