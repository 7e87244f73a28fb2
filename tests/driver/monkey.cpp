/*
 * Plays at random until the given time is up: pick a point, tap or drag there, rest, repeat, with
 * each choice drawn from the driver's own dice.
 */
#include "driver/monkey.h"

#include "driver/driver.h"
#include "driver/targets.h"
#include "platform/clocks.h"
#include "platform/screen.h"

namespace {

constexpr float kShareOnButtons = 0.8f;
constexpr float kShareOfDrags = 0.2f;
constexpr float kShareOfDoubleTaps = 0.25f;
constexpr float kLongestDrag = 0.6f;
constexpr float kLongestRest = 0.4f;

Vec2 anywhere(Dice& dice) {
    return Vec2{dice.Value(), dice.Value()} * screen::Size();
}

Vec2 choosePoint(Dice& dice) {
    const std::vector<targets::Button> buttons = targets::Buttons();
    if (buttons.empty() || dice.Value() >= kShareOnButtons) return anywhere(dice);
    return buttons[dice.Int(0, static_cast<int>(buttons.size()))].Point;
}

void act(Driver& driver) {
    Dice& dice = driver.Chance();
    const Vec2 point = choosePoint(dice);
    if (dice.Value() < kShareOfDrags) {
        const Vec2 end = anywhere(dice);
        return driver.Drag(point, end, dice.Between(0, kLongestDrag));
    }
    driver.Tap(point);
    if (dice.Value() < kShareOfDoubleTaps) driver.Tap(point);
}

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    driver.Start();
    const double end = clocks::RealTime() + seconds;
    while (clocks::RealTime() < end) {
        act(driver);
        // The rest is cut to the time left: 0.3 s with 0.1 s to go becomes 0.1 s. When the action
        // overran the end it is negative, and Step runs no frame.
        driver.Wait(std::min<double>(driver.Chance().Between(0, kLongestRest), end - clocks::RealTime()));
    }
}
