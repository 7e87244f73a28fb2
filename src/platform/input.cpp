/*
 * Queues what the host reports about pointer, wheel, keys and text, and turns it into a state that
 * stays the same for a whole frame. The Push functions only append to the queue. BeginFrame clears
 * what belonged to the last frame and then applies events in order until one has to wait. The
 * queries read the result, so they show nothing new before the next BeginFrame.
 */
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <variant>

#include "platform/app_state.h"
#include "platform/canvas/hit_test.h"

namespace input {
namespace {

// In the order of Key from Space on, because KeyNamed turns a position here into a key. An entry
// added to one must be added to the other at the same place.
constexpr std::array kNamesFromSpace = {"space", "enter", "escape", "backspace", "tab",   "left",
                                        "right", "up",    "down",   "ctrl",      "shift", "alt"};
// 26 letters and 10 digits put Space at 36, and the 12 names make 48.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Space) + kNamesFromSpace.size();

struct Switch {
    bool Held = false;
    bool Changed = false;

    bool WentDown() const { return Held && Changed; }
    bool WentUp() const { return !Held && Changed; }

    /// False when the change has to wait for the next frame.
    bool TrySet(bool held) {
        // A repeat of the current state is used up without counting as a change.
        if (held == Held) return true;
        if (Changed) return false;
        Held = held;
        Changed = true;
        return true;
    }
};

struct PointerChange {
    Vec2 Position;
    // Empty for a mere move, which leaves the button as it is.
    std::optional<bool> Held;
    bool IsCancel = false;
};

struct WheelTurn {
    float Notches;
};

struct KeyChange {
    Key Which;
    bool Held;
};

struct Devices {
    std::deque<std::variant<PointerChange, WheelTurn, KeyChange, std::string>> Queue;
    Switch Button;
    bool IsCancelled = false;
    Vec2 Position;
    float Wheel = 0;
    std::array<Switch, kKeyCount> Keys;
    std::string Typed;
    bool Typing = false;

    bool TryApply(const PointerChange& change) {
        // A press or a release is handled where it happened, not where the pointer went afterwards.
        if (Button.Changed) return false;
        if (change.Held) Button.TrySet(*change.Held);
        // After a release no other pointer event is applied in that frame, so the flag still
        // belongs to that release when PointerCancelled reads it.
        IsCancelled = change.IsCancel;
        Position = change.Position;
        return true;
    }

    bool TryApply(const WheelTurn& turn) {
        Wheel += turn.Notches;
        return true;
    }

    bool TryApply(const KeyChange& change) {
        if (!Keys[static_cast<size_t>(change.Which)].TrySet(change.Held)) return false;
        // This is reached for repeated presses of a held key too, so holding Backspace goes on
        // deleting.
        if (change.Held && change.Which == Key::Backspace) Typed += '\b';
        if (change.Held && change.Which == Key::Enter) Typed += '\n';
        return true;
    }

    bool TryApply(const std::string& text) {
        Typed += text;
        return true;
    }
};

Devices& devices() {
    return AppState<Devices>();
}

// Typing only hides the keys: their real state is still kept up to date, and a key that is held
// when typing ends reads as held again without a new KeyDown.
Switch stateOf(Key key) {
    return devices().Typing ? Switch{} : devices().Keys[static_cast<size_t>(key)];
}

Key keyAfter(Key first, std::ptrdiff_t steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

}  // namespace

bool PointerDown() {
    return devices().Button.WentDown();
}
bool PointerHeld() {
    return devices().Button.Held;
}
bool PointerUp() {
    return devices().Button.WentUp();
}
bool PointerCancelled() {
    return PointerUp() && devices().IsCancelled;
}
Vec2 PointerPosition() {
    return devices().Position;
}
bool IsPointerOverUI() {
    return static_cast<bool>(canvas::HitAt(PointerPosition()));
}
float Wheel() {
    return devices().Wheel;
}

bool KeyDown(Key key) {
    return stateOf(key).WentDown();
}
bool KeyHeld(Key key) {
    return stateOf(key).Held;
}
bool KeyUp(Key key) {
    return stateOf(key).WentUp();
}

const std::string& Typed() {
    return devices().Typed;
}
bool IsTyping() {
    return devices().Typing;
}
void SetTyping(bool typing) {
    devices().Typing = typing;
}

void PushPointerMove(Vec2 position) {
    devices().Queue.push_back(PointerChange{position, std::nullopt});
}
void PushPointerDown(Vec2 position) {
    devices().Queue.push_back(PointerChange{position, true});
}
void PushPointerUp(Vec2 position) {
    devices().Queue.push_back(PointerChange{position, false});
}
void PushPointerCancel(Vec2 position) {
    devices().Queue.push_back(PointerChange{position, false, true});
}
void PushWheel(float notches) {
    devices().Queue.push_back(WheelTurn{notches});
}
void PushKey(Key key, bool down) {
    devices().Queue.push_back(KeyChange{key, down});
}
void PushText(std::string text) {
    devices().Queue.push_back(std::move(text));
}

// "C" is two steps after A and gives Key::C; "left" is at position 5 and gives 36 + 5 = 41,
// Key::Left. An unknown name gives nothing.
std::optional<Key> KeyNamed(std::string_view name) {
    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return keyAfter(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return keyAfter(Key::Digit0, lower[0] - '0');
    const auto found = std::ranges::find(kNamesFromSpace, lower);
    if (found == kNamesFromSpace.end()) return std::nullopt;
    return keyAfter(Key::Space, found - kNamesFromSpace.begin());
}

// Held outlasts the frame, and only the marks of change are cleared. When a press and a release
// are both queued, this frame takes the press and stops at the release, which the next frame
// takes. Whatever stands behind a waiting event waits as well, which keeps the order of all
// devices.
void BeginFrame() {
    Devices& state = devices();
    state.Button.Changed = false;
    for (Switch& key : state.Keys) key.Changed = false;
    state.Wheel = 0;
    state.Typed.clear();

    const auto tryApply = [&](const auto& event) { return state.TryApply(event); };
    while (!state.Queue.empty() && std::visit(tryApply, state.Queue.front())) state.Queue.pop_front();
}

}  // namespace input
