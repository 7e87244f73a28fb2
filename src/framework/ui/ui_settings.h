#pragma once

#include "platform/component.h"
#include "platform/task.h"
#include "platform/tween.h"

class Button;
class Rect;

namespace Corvane {

class SettingsPopup;
class UIToggle;

/// Marks the header panel.
class UIHeader : public Component {};

/// The header's settings button, and a drawer of toggles whose background is the first image on or below this object.
class UISettings : public Component {
public:
    static void Describe(Fields<UISettings>& fields);
    void Construct(Ref<SettingsPopup> settingsPopup) { _settingsPopup = settingsPopup; }

    void SettingOnClicked();
    void Open();
    void Close();

private:
    void OnCreate() override;
    Tween slideTo(float height);
    void setBgHeight(float height);
    Task openToggleButton(CancelToken token);

    Ref<Button> _uiButtonSettings;
    float _bgEndRectHeight = 425;

    Ref<SettingsPopup> _settingsPopup;
    std::vector<Ref<UIToggle>> _uiToggles;
    Ref<Rect> _bg;
    float _bgStartRectHeight = 0;
    float _bgCurrentHeight = 0;
    Tween _bgTween;
    CancelSource _reveal;
};

}  // namespace Corvane
