#pragma once

#include "platform/component.h"

class SignalBus;

namespace Corvane {

class HapticManager;
class SoundManager;

/// Operations for content to bind buttons to; each fires one of the framework's signals.
class UIButtonInteractions : public Component {
public:
    static void Describe(Fields<UIButtonInteractions>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<SoundManager> soundManager, Ref<HapticManager> hapticManager);

    /// Opens and closes the settings drawer by turns.
    void SettingsButtonClicked();
    void NextLevel();
    void RetryLevel();
    void ToggleMusic();
    void ToggleSound();
    void ToggleHaptic();

private:
    template <class Signal>
    void acknowledgeAndFire();

    /// The next press opens.
    bool _settingButtonState = true;

    Ref<SignalBus> _signalBus;
    Ref<SoundManager> _soundManager;
    Ref<HapticManager> _hapticManager;
};

}  // namespace Corvane
