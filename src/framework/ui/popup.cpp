#include "framework/ui/popup.h"

#include "platform/canvas_tweens.h"

namespace Corvane {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void IPopup::Describe(Fields<IPopup>& fields) {
    fields.AddOptional("canvasGroup", &IPopup::canvasGroup)
        .Require([](const IPopup& popup) { return popup.canvasGroup || popup.GetComponent<CanvasGroup>(); },
                 "needs canvasGroup, or a CanvasGroup of its own, to fade")
        .Operation("Hide", &IPopup::Hide)
        .Operation("HideAlpha", &IPopup::HideAlpha)
        .Operation("HideWithoutAnim", &IPopup::HideWithoutAnim);
}

void IPopup::Init() {
    if (std::exchange(_isInit, true)) return;
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    OnInit();
}

void IPopup::Show(std::function<void()> onHide) {
    Init();
    _isShow = true;
    _onHide = std::move(onHide);
    Object().SetActive(true);
    tween::Kill(canvasGroup);
    canvasGroup->Alpha = 1;
    setTakesInput(true);
    OnShow();
}

void IPopup::Hide(float delay) {
    _isShow = false;
    beginHiding();
    tween::Fade(canvasGroup, 0, kFadeSeconds).Delay(delay).Unscaled().TiedTo(this).OnComplete([this] {
        Object().SetActive(false);
        reportHidden();
    });
}

void IPopup::HideAlpha() {
    beginHiding();
    tween::Fade(canvasGroup, 0, kFadeSeconds).TiedTo(this).OnComplete([this] { reportHidden(); });
}

void IPopup::HideWithoutAnim() {
    _isShow = false;
    beginHiding();
    canvasGroup->Alpha = 0;
    Object().SetActive(false);
    reportHidden();
}

void IPopup::beginHiding() {
    Init();
    // A fade left running would report the same hiding a second time.
    tween::Kill(canvasGroup);
    setTakesInput(false);
}

void IPopup::setTakesInput(bool takesInput) {
    canvasGroup->Interactable = takesInput;
    canvasGroup->BlocksRaycasts = takesInput;
}

void IPopup::reportHidden() {
    // A copy, since the callback may show the popup again and so replace itself.
    if (const std::function<void()> onHide = _onHide) onHide();
    OnHide();
}

}  // namespace Corvane
