/*
 * Drives the loading bar from the build signals and closes the popup afterwards. Each built
 * element moves the bar's target, and the bar becoming full, not the last element, fires
 * LevelLoadedEndedSignal, which in turn starts the delayed hide. A pending hide is cancelled when
 * the popup is shown or another build starts.
 */
#include "framework/levels/level_loading_popup.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/level_loading_manager.h"
#include "framework/levels/level_manager.h"
#include "platform/canvas_tweens.h"
#include "platform/signal_bus.h"

namespace {

constexpr float kFillPerSecond = 1;
constexpr float kLingerSeconds = 0.3f;

}  // namespace

void LevelLoadingPopup::Describe(Fields<LevelLoadingPopup>& fields) {
    fields.Add("_fillImage", &LevelLoadingPopup::_fillImage);
}

void LevelLoadingPopup::Construct(Ref<SignalBus> signalBus, Ref<Corvane::LevelManager> levelManager,
                                  Ref<LevelLoadingManager> levelLoadingManager) {
    _signalBus = signalBus;
    _levelManager = levelManager;
    _levelLoadingManager = levelLoadingManager;

    _signalBus->Subscribe<OnNextLevelButtonClickedSignal>(this, [this] { Show(); });
    _signalBus->Subscribe<OnRetryLevelButtonClickedSignal>(this, [this] { Show(); });
    _signalBus->Subscribe<LevelLoadedStartedSignal>(this, &LevelLoadingPopup::onBuildStarted);
    _signalBus->Subscribe<LevelObjectInstantiatedSignal>(
        this, [this] { fillTo(_levelLoadingManager->CheckProgress(elementCount())); });
    _signalBus->Subscribe<LevelLoadedEndedSignal>(this, [this] { hideAfter(kLingerSeconds, _hiding.Renew()); });
    // A failed build need not bring the end signal, so this path closes the popup, without the
    // linger.
    _levelManager->OnBuildFailed.Add(this, [this] { hideAfter(0, _hiding.Renew()); });
}

void LevelLoadingPopup::OnShow() {
    _hiding.Cancel();
    resetBar();
}

int LevelLoadingPopup::elementCount() const {
    return static_cast<int>(_levelManager->LevelLoader()->GetSaveContainer().SaveableObjectList.size());
}

void LevelLoadingPopup::onBuildStarted() {
    _hiding.Cancel();
    // What a build that broke off counted is no part of this one.
    _levelLoadingManager->ResetProgress();
    // Without elements no element signal would come, so the bar is sent to full here; otherwise
    // the load would not end.
    if (elementCount() == 0) fillTo(1);
}

void LevelLoadingPopup::fillTo(float target) {
    // The old tween must stop before another drives the same image. At this speed, going from 0.25
    // to 0.75 takes half a second.
    _fillTween.Kill();
    _fillTween =
        tween::Fill(_fillImage, target, kFillPerSecond).SpeedBased().Ease(Ease::Linear).TiedTo(this).OnComplete([this] {
            // Tweens to a partial target complete too, so the fill is tested before the load is
            // ended.
            if (_fillImage->FillAmount() >= 1) _signalBus->Fire<LevelLoadedEndedSignal>();
        });
}

void LevelLoadingPopup::resetBar() {
    _fillTween.Kill();
    _fillImage->SetFillAmount(0);
    _levelLoadingManager->ResetProgress();
}

Task LevelLoadingPopup::hideAfter(float realSeconds, CancelToken token) {
    co_await RealDelay(realSeconds, token);
    resetBar();
    HideAlpha();
}
