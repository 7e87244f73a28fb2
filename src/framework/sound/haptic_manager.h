#pragma once

#include "platform/device.h"
#include "platform/service.h"
#include "platform/task.h"

namespace Corvane {

class GameSettingData;
class IFeedbackToggles;

/// Vibrates the device while both the game settings and the player's toggle allow it.
class HapticManager : public Service {
public:
    void Construct(Ref<GameSettingData> gameSettingData, Optional<IFeedbackToggles> settingsPopup);

    void Vibrate(HapticType hapticType);
    /// Repeats the pattern for `time` seconds with pauses of `rate` seconds, in place of any earlier repetition.
    void Vibrate(HapticType hapticType, float time, float rate);
    void StopVibrate() { _cancellationTokenSource.Cancel(); }

private:
    Task vibrateAsync(HapticType hapticType, float time, float rate, CancelToken token);

    Ref<GameSettingData> _gameSettingData;
    Ref<IFeedbackToggles> _settingsPopup;
    CancelSource _cancellationTokenSource;
};

}  // namespace Corvane
