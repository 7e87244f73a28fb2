#pragma once

#include "common/signals/button_signals.h"
#include "platform/component.h"
#include "platform/signal_bus.h"
#include "platform/sprite.h"

namespace Corvane {

class HapticManager;
class SaveManager;
class SoundManager;

/// A saved switch, on unless saved otherwise. Its object needs a Button and an Image.
class UIToggle : public Component {
public:
    static void Describe(Fields<UIToggle>& fields);
    void Construct(Ref<SaveManager> saveManager, Ref<HapticManager> hapticManager, Ref<SoundManager> soundManager);

    bool GetToggleState() const;
    /// Saves and shows.
    void ChangeState(bool isOn);
    void Clicked();

    /// The settings drawer has revealed it, or is about to hide it.
    virtual void Open() {}
    virtual void Close() {}

    Sprite OnToggleImage, OffToggleImage;

protected:
    virtual void OnClicked() {}
    void loadData() { ChangeState(GetToggleState()); }

private:
    void OnFirstFrame() override;

    std::string _key;

    Ref<SaveManager> _saveManager;
    Ref<HapticManager> _hapticManager;
    Ref<SoundManager> _soundManager;
};

/// Announces its clicks, and so keeps in step with the other toggles of its kind.
template <class Signal>
class SignallingToggle : public UIToggle {
public:
    void Construct(Ref<SignalBus> signalBus) {
        _signalBus = signalBus;
        signalBus->Subscribe<Signal>(this, [this] { loadData(); });
    }

private:
    void OnClicked() override { _signalBus->Fire<Signal>(); }

    Ref<SignalBus> _signalBus;
};

class UIToggleSound : public SignallingToggle<OnButtonSoundClickedSignal> {};
class UIToggleMusic : public SignallingToggle<OnButtonMusicClickedSignal> {};
class UIToggleHaptic : public SignallingToggle<OnButtonHapticClickedSignal> {};

}  // namespace Corvane
