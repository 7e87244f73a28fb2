/*
 * Shows a popup at once and hides it with a fade, holding a new popup back while another is still
 * fading out under Hide. The popups share one list of those on their way out, which setFadingOut
 * edits and othersFadeOut reads. Show and the three ways of hiding each call off the running fade
 * and any pending appearance before they set alpha, input and activity afresh. Hiding ends in
 * reportHidden, which runs the callback and then OnHide.
 */
#include "framework/ui/popup.h"

#include <algorithm>
#include <vector>

#include "platform/app_state.h"
#include "platform/canvas_tweens.h"
#include "platform/scene.h"

namespace Corvane {
namespace {

constexpr float kFadeSeconds = 0.5f;

struct FadingPopups {
    std::vector<Ref<IPopup>> Popups;
};

std::vector<Ref<IPopup>>& fadingPopups() {
    return AppState<FadingPopups>().Popups;
}

bool othersFadeOut(const IPopup& popup) {
    // An entry counts only while IsFadingOut holds, so a popup whose object was switched off in
    // mid-fade holds nobody up.
    return std::ranges::any_of(fadingPopups(), [&popup](const Ref<IPopup>& other) {
        return other && other.Get() != &popup && other->IsFadingOut();
    });
}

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
    // The flag is set before OnInit runs, so an Init reached from inside OnInit returns at once.
    if (std::exchange(_isInit, true)) return;
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    OnInit();
}

void IPopup::Show(std::function<void()> onHide) {
    Init();
    _isShow = true;
    _onHide = std::move(onHide);
    Object().SetActive(true);
    // Left alone, the fade of an earlier Hide would end by deactivating the popup that has just
    // been shown.
    tween::Kill(canvasGroup);
    setFadingOut(false);
    _pendingAppearance.Cancel();
    if (othersFadeOut(*this)) {
        canvasGroup->Alpha = 0;
        setTakesInput(false);
        appearWhenOthersHaveGone(_pendingAppearance.Token());
    } else {
        appear();
    }
    OnShow();
}

void IPopup::appear() {
    canvasGroup->Alpha = 1;
    setTakesInput(true);
}

// Two cards that cross while one fades would lay their texts and buttons over each other.
Task IPopup::appearWhenOthersHaveGone(CancelToken token) {
    co_await Until([this] { return !othersFadeOut(*this); }, token);
    appear();
}

void IPopup::Hide(float delay) {
    _isShow = false;
    beginHiding();
    // A popup that cannot be seen keeps nobody waiting.
    setFadingOut(canvasGroup->Alpha > 0);
    // Hide(1) waits 1 second and then fades for 0.5, so a popup shown right after it appears about
    // 1.5 seconds later.
    tween::Fade(canvasGroup, 0, kFadeSeconds).Delay(delay).Unscaled().TiedTo(this).OnComplete([this] {
        // Leaving the list and going inactive come before the report, so a callback that shows
        // this popup or another is not held up or undone by this fade.
        setFadingOut(false);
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
    setFadingOut(false);
    _pendingAppearance.Cancel();
    setTakesInput(false);
}

bool IPopup::IsFadingOut() const {
    return _isFadingOut && Object().IsActiveInHierarchy();
}

void IPopup::setFadingOut(bool isFadingOut) {
    _isFadingOut = isFadingOut;
    std::vector<Ref<IPopup>>& fading = fadingPopups();
    // Removing before adding keeps a popup from standing in the list twice, and drops references
    // to popups that are gone.
    std::erase_if(fading, [this](const Ref<IPopup>& popup) { return !popup || popup.Get() == this; });
    if (isFadingOut) fading.emplace_back(this);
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
