/*
 * Gates each pulse by the build's setting and the player's toggle, and repeats pulses in a task
 * that counts physics steps.
 */
#include "framework/sound/haptic_manager.h"

#include "framework/sound/feedback_toggles.h"
#include "framework/startup/game_setting_data.h"
#include "platform/clocks.h"

namespace Corvane {

void HapticManager::Construct(Ref<GameSettingData> gameSettingData, Optional<IFeedbackToggles> settingsPopup) {
    _gameSettingData = gameSettingData;
    _settingsPopup = settingsPopup;
}

void HapticManager::Vibrate(HapticType hapticType) {
    if (!_gameSettingData->Haptics || (_settingsPopup && !_settingsPopup->IsHapticOn())) return;
    device::Vibrate(hapticType);
}

void HapticManager::Vibrate(HapticType hapticType, float time, float rate) {
    vibrateAsync(hapticType, time, rate, _cancellationTokenSource.Renew());
}

Task HapticManager::vibrateAsync(HapticType hapticType, float time, float rate, CancelToken token) {
    float currentRate = 0;
    for (float timer = 0; timer < time; timer += clocks::kPhysicsStep) {
        // With a step of 0.25 and a rate of 0.5, two steps fill the pause and the third pulses, so
        // a time of 1.5 gives two pulses.
        if (currentRate < rate) {
            currentRate += clocks::kPhysicsStep;
        } else {
            currentRate = 0;
            // Passes the gate again, so switching haptics off silences a running repetition.
            Vibrate(hapticType);
        }
        co_await NextPhysicsStep(token);
    }
}

}  // namespace Corvane
