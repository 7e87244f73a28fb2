/*
 * Leads the player through the sub-panels that follow a completed level. AfterOpen picks one of
 * two routes: an unlocked finish reward goes to its popup and then to the final panel, otherwise
 * the leaderboard, the multiplier offer and the skin offer come first. Each step hands the next
 * one over as a callback, so control moves on only when the current popup calls back. The next
 * button then fires the signal for the next level, after an interstitial if one is ready.
 */
#include "live/level_end/ui_completed.h"

#include "common/signals/button_signals.h"
#include "framework/facades/advertisement.h"
#include "framework/sound/haptic_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/upgrades/upgrade_canvas_main.h"
#include "game/menu/animatif_button.h"
#include "live/leaderboard/leaderboard_manager.h"
#include "live/level_end/level_end_multiplier_popup.h"
#include "live/skins/progressive_reward_manager.h"
#include "live/skins/ui_finish_reward_popup.h"
#include "platform/canvas/button.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace Corvane {
namespace {

constexpr float kHeaderGrowSeconds = 0.5f;

}  // namespace

void UICompleted::Describe(Fields<UICompleted>& fields) {
    fields.Add("_buttonNext", &UICompleted::_buttonNext)
        .Add("_headerTransform", &UICompleted::_headerTransform)
        .Add("_levelEndMultiplierPopup", &UICompleted::_levelEndMultiplierPopup)
        .Require([](const UICompleted& panel) { return panel._subPanels.size() == kSteps; },
                 "_subPanels: expected the multiplier offer, the skin offer, the final panel and the finish reward, "
                 "with the Ids 0 to 3");
}

void UICompleted::Construct(Ref<SignalBus> signalBus, Ref<SoundManager> soundManager, Ref<HapticManager> hapticManager,
                            Ref<UpgradeCanvasMain> upgradeCanvasMain, Ref<IAdvertisement> advertisement,
                            Ref<ProgressiveRewardManager> rewardManager,
                            Ref<game::UIFinishRewardPopup> finishRewardPopup,
                            Ref<LeaderboardManager> leaderboardManager) {
    _signalBus = signalBus;
    _soundManager = soundManager;
    _hapticManager = hapticManager;
    _upgradeCanvasMain = upgradeCanvasMain;
    _advertisement = advertisement;
    _rewardManager = rewardManager;
    _finishRewardPopup = finishRewardPopup;
    _leaderboardManager = leaderboardManager;
    _buttonNext->GetButton()->OnClick.Add(this, &UICompleted::onNextClick);
    // Must be read before the first grow animation, which starts the header at zero; a scale read
    // in mid-animation would become the new, smaller target.
    _headerStartScale = _headerTransform->LocalScale();
}

void UICompleted::AfterOpen() {
    if (_rewardManager->IsFinishRewardUnlocked()) return showFinishReward();
    _leaderboardManager->ShowForLevelEnd([this] { showLevelEndMultipler(); });
}

void UICompleted::showFinishReward() {
    OpenSub(FinishReward);
    _finishRewardPopup->Show([this] {
        // The claim waits for the popup's callback, and comes before the final panel opens.
        _rewardManager->ClaimCurrFinishReward();
        ShowFinalPanel();
    });
}

void UICompleted::showLevelEndMultipler() {
    OpenSub(MultiplierOffer);
    _levelEndMultiplierPopup->Show([this] { showSkinOffer(); });
}

void UICompleted::showSkinOffer() {
    OpenSub(SkinOffer);
    _rewardManager->ShowOfferPopup([this] { ShowFinalPanel(); });
}

void UICompleted::ShowFinalPanel() {
    OpenSub(Final);
    _buttonNext->Hide();
    _buttonNext->Show();
    _upgradeCanvasMain->ShowForLevelEnd();
    tween::Scale(_headerTransform, _headerStartScale, kHeaderGrowSeconds).From(Vec3(0)).Ease(Ease::OutBack);
}

void UICompleted::onNextClick() {
    // The panel stays until the next level has been built, and a second tap would skip that level.
    _buttonNext->GetButton()->Interactable = false;
    AcknowledgeTap(*_soundManager, *_hapticManager);
    // Captures the bus and not the panel, so the signal can still go out if the panel is gone by
    // the time the ad ends.
    const auto goOn = [signalBus = _signalBus] {
        if (signalBus) signalBus->Fire<OnNextLevelButtonClickedSignal>();
    };
    if (_advertisement->IsInterstitialReady()) {
        _advertisement->ShowInterstitial(goOn, "level_completed");
    } else {
        // With no ad ready the player moves on at once and does not wait for one to load.
        goOn();
    }
}

}  // namespace Corvane
