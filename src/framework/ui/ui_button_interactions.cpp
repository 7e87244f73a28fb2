/*
 * Turns button presses into signals on the bus, so that the buttons need not know who answers
 * them. Next, retry and the three toggles share acknowledgeAndFire, which acknowledges the tap
 * through the sound and haptic managers and then fires the signal. The settings button goes its
 * own way, firing a general signal and then one for opening or closing. Construct must have run
 * before any press.
 */
#include "framework/ui/ui_button_interactions.h"

#include "common/signals/button_signals.h"
#include "framework/sound/haptic_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/signal_bus.h"

namespace Corvane {

void UIButtonInteractions::Describe(Fields<UIButtonInteractions>& fields) {
    fields.Operation("SettingsButtonClicked", &UIButtonInteractions::SettingsButtonClicked)
        .Operation("NextLevel", &UIButtonInteractions::NextLevel)
        .Operation("RetryLevel", &UIButtonInteractions::RetryLevel)
        .Operation("ToggleMusic", &UIButtonInteractions::ToggleMusic)
        .Operation("ToggleSound", &UIButtonInteractions::ToggleSound)
        .Operation("ToggleHaptic", &UIButtonInteractions::ToggleHaptic);
}

void UIButtonInteractions::Construct(Ref<SignalBus> signalBus, Ref<SoundManager> soundManager,
                                     Ref<HapticManager> hapticManager) {
    _signalBus = signalBus;
    _soundManager = soundManager;
    _hapticManager = hapticManager;
}

void UIButtonInteractions::SettingsButtonClicked() {
    _signalBus->Fire<OnButtonSettingsClickedSignal>();
    // The flag starts true, so the first press fires the open signal, the second the close signal,
    // and so on. It follows presses of this button only: a drawer opened or closed by other means
    // does not change it.
    if (_settingButtonState) {
        _signalBus->Fire<OnButtonSettingsOpenSignal>();
    } else {
        _signalBus->Fire<OnButtonSettingsCloseSignal>();
    }
    _settingButtonState = !_settingButtonState;
}

template <class Signal>
void UIButtonInteractions::acknowledgeAndFire() {
    // The tap is acknowledged before the signal goes out, and so before subscribers act on the
    // press.
    AcknowledgeTap(*_soundManager, *_hapticManager);
    _signalBus->Fire<Signal>();
}

void UIButtonInteractions::NextLevel() {
    acknowledgeAndFire<OnNextLevelButtonClickedSignal>();
}
void UIButtonInteractions::RetryLevel() {
    acknowledgeAndFire<OnRetryLevelButtonClickedSignal>();
}
void UIButtonInteractions::ToggleMusic() {
    acknowledgeAndFire<OnButtonMusicClickedSignal>();
}
void UIButtonInteractions::ToggleSound() {
    acknowledgeAndFire<OnButtonSoundClickedSignal>();
}
void UIButtonInteractions::ToggleHaptic() {
    acknowledgeAndFire<OnButtonHapticClickedSignal>();
}

}  // namespace Corvane
