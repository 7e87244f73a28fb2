/*
 * Declares the panel with the retry button, which hooks into UIPanel through BeforeOpen and gets
 * its signal bus, sound and haptics through Construct, where the click is also wired.
 */
#pragma once

#include "framework/ui/ui_panel.h"

class Button;
class SignalBus;

namespace Corvane {

class HapticManager;
class SoundManager;

class UIFailed : public UIPanel {
public:
    static void Describe(Fields<UIFailed>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<SoundManager> soundManager, Ref<HapticManager> hapticManager);

private:
    void BeforeOpen() override;
    void onRetryClick();

    Ref<Button> _buttonRetry;

    Ref<SignalBus> _signalBus;
    Ref<SoundManager> _soundManager;
    Ref<HapticManager> _hapticManager;
};

}  // namespace Corvane
