/*
 * Runs a developer overlay that picks levels and shows and changes the game's time scale. OnCreate
 * finds the parts and connects the button and the slider, OpenPanel and ClosePanel show and fade
 * the canvas, and setTimeScale writes the clock and the label together so that the two agree. The
 * level picker fills its own entries on its first frame and then reaches the level button through
 * the panel, so the panel's OnCreate has to have run by then.
 */
#include "devtools/development_panel.h"

#include "devtools/development_buttons.h"
#include "framework/levels/level_manager.h"
#include "framework/ui/ui_canvas_main.h"
#include "platform/canvas.h"
#include "platform/canvas_tweens.h"
#include "platform/clocks.h"
#include "platform/locale.h"

namespace Corvane {
namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

// The level picker, the level button and the money field are not registered here because OnCreate
// looks them up.
void DevelopmentPanel::Describe(Fields<DevelopmentPanel>& fields) {
    fields.Add("_timeScaleSlider", &DevelopmentPanel::_timeScaleSlider)
        .Add("_timeScaleText", &DevelopmentPanel::_timeScaleText)
        .Add("_closeButton", &DevelopmentPanel::_closeButton)
        .Add("_canvas", &DevelopmentPanel::_canvas)
        .Operation("OpenPanel", &DevelopmentPanel::OpenPanel)
        .Operation("ClosePanel", &DevelopmentPanel::ClosePanel);
}

void DevelopmentPanel::OnCreate() {
    // Read before outliveScene, which may replace it: if an earlier panel started at 1 and left
    // the clock at 3, this reads 3 and the handover puts back 1.
    _defaultTimeScale = clocks::TimeScale();
    // Inactive objects are searched too, since a hidden canvas must not keep these parts from
    // being found.
    _dropdownLevelAdd = Object().GetComponentInChildren<DropdownLevelAdd>(Include::Inactive);
    _developmentButtonLevel = Object().GetComponentInChildren<DevelopmentButtonLevel>(Include::Inactive);
    _inputFieldMoney = Object().GetComponentInChildren<TextInput>(Include::Inactive);
    // Without a main canvas in the scene _canvasMain stays null, and showMainCanvas then does
    // nothing.
    if (const auto main = FindComponent<UICanvasMain>(Include::Inactive)) _canvasMain = main->Object();
    _closeButton->OnClick.Add(this, &DevelopmentPanel::ClosePanel);
    _timeScaleSlider->OnValueChanged.Add(this, &DevelopmentPanel::setTimeScale);
    outliveScene();
}

// The panel of an earlier scene has lost its services, so the newer one takes its place.
void DevelopmentPanel::outliveScene() {
    for (const Ref<DevelopmentPanel>& panel : FindComponents<DevelopmentPanel>()) {
        if (panel.Get() == this) continue;
        _defaultTimeScale = panel->_defaultTimeScale;
        Destroy(panel->Object());
    }
    KeepAcrossScenes(Object());
}

void DevelopmentPanel::OpenPanel() {
    // A closing fade that is still running would go on lowering Alpha and then deactivate the
    // canvas just opened.
    tween::Kill(_canvas);
    _canvas->Alpha = 1;
    _canvas->Object().SetActive(true);

    // Other tools change the time scale too, also to values beyond the slider's end.
    const float timeScale = clocks::TimeScale();
    _timeScaleSlider->SetValue(timeScale);
    // Called directly so that clock and label end on the value read above, whatever the slider
    // made of it. With a slider that ends at 2 and a scale of 5, the clock stays at 5.
    setTimeScale(timeScale);
}

void DevelopmentPanel::ClosePanel() {
    tween::Kill(_canvas);
    // Real time: the slider may have stopped the game.
    tween::Fade(_canvas, 0, kFadeSeconds).Unscaled().OnComplete([this] {
        showMainCanvas();
        _canvas->Object().SetActive(false);
    });
}

void DevelopmentPanel::showMainCanvas() const {
    if (!_canvasMain) return;
    _canvasMain->SetActive(true);
    // Only active children that carry a CanvasGroup are made opaque; inactive ones stay as they
    // are.
    for (const Ref<SceneObject>& child : _canvasMain->Children()) {
        const Ref<CanvasGroup> group = child->GetComponent<CanvasGroup>();
        if (group && child->IsActive()) group->Alpha = 1;
    }
}

float DevelopmentPanel::GetDefaultTimeScale() {
    ResetTimeScaleSlider();
    return _defaultTimeScale;
}

void DevelopmentPanel::ResetTimeScaleSlider() {
    _timeScaleSlider->SetValue(_defaultTimeScale);
}

void DevelopmentPanel::setTimeScale(float timeScale) {
    clocks::SetTimeScale(timeScale);
    _timeScaleText->SetText("x" + locale::Fixed(timeScale, 2));
}

// The order matters: the entries are complete before InitData runs on the level button.
void DropdownLevelAdd::OnFirstFrame() {
    _dropdown = GetComponent<Dropdown>();
    AddLevelsToDropdownMenu();
    Object().GetComponentInParent<DevelopmentPanel>()->GetDropDownLevelButton()->InitData();
}

void DropdownLevelAdd::AddLevelsToDropdownMenu() {
    // Position 0 is taken by the entry before the first level, so the last level's number equals
    // the level count. With 3 levels and one entry the loop adds "Level 1" to "Level 3"; a second
    // call adds nothing.
    const size_t lastLevel = _levelManager->GetLevelContainer()->Levels.size();
    std::vector<std::string> entries = _dropdown->Options();
    while (entries.size() <= lastLevel) entries.push_back(fmt::format("Level {}", entries.size()));
    _dropdown->SetOptions(std::move(entries));
}

void DevelopmentContainer::Describe(Fields<DevelopmentContainer>& fields) {
    fields.Add("DevelopmentCanvas", &DevelopmentContainer::DevelopmentCanvas);
}

void DevelopmentSettings::Describe(Fields<DevelopmentSettings>& fields) {
    fields.Add("DevelopmentContainer", &DevelopmentSettings::DevelopmentContainer);
}

}  // namespace Corvane
