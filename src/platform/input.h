#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Backspace, Tab, Left, Right, Up, Down, LeftControl, LeftShift, LeftAlt,
};
// clang-format on

/// The primary pointer and the keyboard. Positions are render pixels from the bottom left corner.
namespace input {

/// Went down this frame; it counts as held in that frame too.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// The pointer came up because the device took it away, not because the player let go.
bool PointerCancelled();
Vec2 PointerPosition();
bool IsPointerOverUI();
/// Notches turned this frame; away from the player is positive.
float Wheel();

/// Keys read as untouched while a text input has the keyboard.
bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);

/// What was typed this frame, in UTF-8, with "\b" for Backspace and "\n" for Enter.
const std::string& Typed();
bool IsTyping();
void SetTyping(bool typing);

/// What the host or the driver pushes takes effect with the next frame. A button or key changes at most once a
/// frame and later events wait their turn, so that the quickest tap is still seen to go down and come up.
void PushPointerMove(Vec2 position);
void PushPointerDown(Vec2 position);
void PushPointerUp(Vec2 position);
void PushPointerCancel(Vec2 position);
void PushWheel(float notches);
void PushKey(Key key, bool down);
void PushText(std::string text);

/// "a", "7", "space", "enter", "escape", "backspace", "tab", "left", "ctrl", "shift", "alt"; in either case.
std::optional<Key> KeyNamed(std::string_view name);

void BeginFrame();

}  // namespace input
