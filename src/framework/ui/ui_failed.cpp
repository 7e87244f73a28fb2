/*
 * Lets the player retry a failed level, once for each time the panel opens. A click locks the
 * button, acknowledges the tap and fires the retry signal; the next BeforeOpen unlocks it.
 */
#include "framework/ui/ui_failed.h"

#include "common/signals/button_signals.h"
#include "framework/sound/haptic_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/canvas/button.h"
#include "platform/signal_bus.h"

namespace Corvane {

void UIFailed::Describe(Fields<UIFailed>& fields) {
    fields.Add("_buttonRetry", &UIFailed::_buttonRetry);
}

void UIFailed::Construct(Ref<SignalBus> signalBus, Ref<SoundManager> soundManager, Ref<HapticManager> hapticManager) {
    _signalBus = signalBus;
    _soundManager = soundManager;
    _hapticManager = hapticManager;
    _buttonRetry->OnClick.Add(this, &UIFailed::onRetryClick);
}

void UIFailed::BeforeOpen() {
    UIPanel::BeforeOpen();
    // The last click left the button locked, and nothing else here unlocks it.
    _buttonRetry->Interactable = true;
}

void UIFailed::onRetryClick() {
    // The panel stays until the level has been rebuilt.
    _buttonRetry->Interactable = false;
    AcknowledgeTap(*_soundManager, *_hapticManager);
    _signalBus->Fire<OnRetryLevelButtonClickedSignal>();
}

}  // namespace Corvane
