/*
 * Fades a panel in and out through its canvas group and switches between its sub-panels.
 * Activation sets the alpha to 0, Open fades it to 1, and Close fades it back and deactivates the
 * object at the end. Open and Close each end the other's running fade first.
 */
#include "framework/ui/ui_panel.h"

#include "platform/canvas_tweens.h"
#include "platform/logging.h"

namespace Corvane {

void UIPanel::InfoSubPanel::Describe(Fields<InfoSubPanel>& fields) {
    fields.Add("Id", &InfoSubPanel::Id).Add("Target", &InfoSubPanel::Target);
}

void UIPanel::Describe(Fields<UIPanel>& fields) {
    fields.Add("_subPanels", &UIPanel::_subPanels).Operation("OpenSub", &UIPanel::OpenSub).Needs<CanvasGroup>();
}

void UIPanel::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
    hideAllSubs();
}

void UIPanel::OnEnable() {
    _canvasGroup->Alpha = 0;
}

void UIPanel::Open(float duration, float delay) {
    // A fade-out still running would deactivate the object when it finished, even though the panel
    // had been opened again.
    tween::Kill(_canvasGroup);
    BeforeOpen();
    tween::Fade(_canvasGroup, 1, duration).Delay(delay).Unscaled().OnStart([this] { AfterOpen(); });
}

void UIPanel::Close(float duration, float delay) {
    tween::Kill(_canvasGroup);
    if (duration == 0 && delay == 0) {
        Object().SetActive(false);
        AfterClose();
        return;
    }
    // AfterClose runs once the delay is over and the fade begins, while the object is still
    // active; deactivation waits for the fade's end.
    tween::Fade(_canvasGroup, 0, duration).Delay(delay).Unscaled().OnStart([this] { AfterClose(); }).OnComplete([this] {
        Object().SetActive(false);
    });
}

void UIPanel::OpenSub(int id) {
    if (!hasSub(id)) return logging::Error("{} has no sub-panel {}", DebugName(), id);
    // The old sub-panel is hidden and reported before the new one shows. Asking for the current
    // one again closes and reopens it, with both reports.
    if (currSub) {
        currSub->SetActive(false);
        OnSubClosed(getIndexSub(currSub));
    }
    currSub = _subPanels[id].Target;
    // A row without a target is allowed: the previous sub-panel closes and none takes its place.
    if (currSub) {
        currSub->SetActive(true);
        OnSubOpened(id);
    }
}

void UIPanel::hideAllSubs() {
    for (int id = 0; hasSub(id); ++id) setActiveSub(id, false);
}

void UIPanel::setActiveSub(int id, bool isActive) {
    if (hasSub(id) && _subPanels[id].Target) _subPanels[id].Target->SetActive(isActive);
}

int UIPanel::getIndexSub(const Ref<SceneObject>& sub) const {
    const auto found = std::ranges::find(_subPanels, sub, &InfoSubPanel::Target);
    return found == _subPanels.end() ? -1 : static_cast<int>(found - _subPanels.begin());
}

}  // namespace Corvane
