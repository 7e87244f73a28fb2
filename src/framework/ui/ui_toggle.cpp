/*
 * Keeps an on or off setting in the save under _key and shows the matching picture. The saved
 * value is the only record of the state: a click reads it, flips it and writes it back, and
 * loadData shows it again after another toggle has changed it. Toggles that should agree therefore
 * need the same key.
 */
#include "framework/ui/ui_toggle.h"

#include "framework/save/save_manager.h"
#include "framework/sound/haptic_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/canvas.h"
#include "platform/scene.h"

namespace Corvane {

void UIToggle::Describe(Fields<UIToggle>& fields) {
    fields.Add("_key", &UIToggle::_key)
        .Add("OnToggleImage", &UIToggle::OnToggleImage)
        .Add("OffToggleImage", &UIToggle::OffToggleImage)
        .Needs<Button>()
        .Needs<Image>();
}

void UIToggle::Construct(Ref<SaveManager> saveManager, Ref<HapticManager> hapticManager,
                         Ref<SoundManager> soundManager) {
    _saveManager = saveManager;
    _hapticManager = hapticManager;
    _soundManager = soundManager;
}

// loadData goes through ChangeState, so the first frame also writes the state back: with nothing
// saved yet, true is stored.
void UIToggle::OnFirstFrame() {
    GetComponent<Button>()->OnClick.Add(this, &UIToggle::Clicked);
    loadData();
}

bool UIToggle::GetToggleState() const {
    return _saveManager->Load(_key, true);
}

void UIToggle::ChangeState(bool isOn) {
    GetComponent<Image>()->Picture = isOn ? OnToggleImage : OffToggleImage;
    _saveManager->Save(_key, isOn);
}

void UIToggle::Clicked() {
    // The new state must be saved before OnClicked, because signalling toggles answer the signal
    // by reading the save again; fired earlier, it would show them the old state.
    ChangeState(!GetToggleState());
    AcknowledgeTap(*_soundManager, *_hapticManager);
    OnClicked();
}

}  // namespace Corvane
