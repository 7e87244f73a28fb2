/*
 * Message types for menu actions. The empty ones say everything by their type, while the two with
 * an int start at 0, so a sender has to fill in the real number.
 */
#pragma once

// What the player taps in the menus.

struct OnButtonStartClickedSignal {};
struct OnNextLevelButtonClickedSignal {};
struct OnRetryLevelButtonClickedSignal {};

struct OnButtonSettingsClickedSignal {};
struct OnButtonSettingsOpenSignal {};
struct OnButtonSettingsCloseSignal {};
struct OnButtonMusicClickedSignal {};
struct OnButtonSoundClickedSignal {};
struct OnButtonHapticClickedSignal {};

struct OnRateUsStartClickedSignal {
    int StarIndex = 0;
};

namespace game {

struct EventOnTabOpened {
    int CurrentTab = 0;
};

}  // namespace game
