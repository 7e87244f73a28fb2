#pragma once

#include "platform/component.h"

class Button;
class CanvasGroup;
class Dropdown;
class Label;
class Slider;
class TextInput;

namespace Corvane {

class DevelopmentButtonLevel;
class DropdownLevelAdd;
class LevelManager;

/// A level picker, a money field and a time-scale slider. It stays active; `_canvas`, below it, is what comes and goes.
class DevelopmentPanel : public Component {
public:
    static void Describe(Fields<DevelopmentPanel>& fields);
    void OnCreate() override;

    void OpenPanel();
    /// Fades out and hands the screen back to the main canvas.
    void ClosePanel();

    /// Also puts the slider back to it.
    float GetDefaultTimeScale();
    void ResetTimeScaleSlider();

    Ref<DropdownLevelAdd> GetDropDownLevelAdd() const { return _dropdownLevelAdd; }
    Ref<DevelopmentButtonLevel> GetDropDownLevelButton() const { return _developmentButtonLevel; }
    Ref<TextInput> GetInputFieldMoney() const { return _inputFieldMoney; }
    Ref<CanvasGroup> GetDevelopmentPanelCanvas() const { return _canvas; }

private:
    void outliveScene();
    void setTimeScale(float timeScale);
    void showMainCanvas() const;

    Ref<Slider> _timeScaleSlider;
    Ref<Label> _timeScaleText;
    Ref<Button> _closeButton;
    Ref<CanvasGroup> _canvas;

    Ref<DropdownLevelAdd> _dropdownLevelAdd;
    Ref<DevelopmentButtonLevel> _developmentButtonLevel;
    Ref<TextInput> _inputFieldMoney;
    Ref<SceneObject> _canvasMain;
    float _defaultTimeScale = 1;
};

/// On the level picker, whose entry at position N stands for level N. Content gives the entry before the first level.
class DropdownLevelAdd : public Component {
public:
    void Construct(Ref<LevelManager> levelManager) { _levelManager = levelManager; }
    void OnFirstFrame() override;

    /// Lists the regular levels that the picker does not have yet.
    void AddLevelsToDropdownMenu();
    Ref<Dropdown> GetDropdown() const { return _dropdown; }

private:
    Ref<Dropdown> _dropdown;
    Ref<LevelManager> _levelManager;
};

/// On the root of the development panel's template.
class DevelopmentContainer : public Component {
public:
    static void Describe(Fields<DevelopmentContainer>& fields);

    Ref<SceneObject> DevelopmentCanvas;
};

class DevelopmentSettings : public Asset {
public:
    static void Describe(Fields<DevelopmentSettings>& fields);

    Ref<Corvane::DevelopmentContainer> DevelopmentContainer;
};

}  // namespace Corvane
