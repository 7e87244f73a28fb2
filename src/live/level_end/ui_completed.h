/*
 * Declares the panel that follows a completed level, with its steps as sub-panels numbered by
 * Step. The private show methods each open one step and chain to the next, and both routes end in
 * ShowFinalPanel, which other code may also call.
 */
#pragma once

#include "framework/ui/ui_panel.h"

class LevelEndMultiplierPopup;
class ProgressiveRewardManager;
class SignalBus;
class UpgradeCanvasMain;

namespace game {
class AnimatifButton;
class UIFinishRewardPopup;
}  // namespace game

namespace Corvane {

class HapticManager;
class IAdvertisement;
class LeaderboardManager;
class SoundManager;

/// Walks the player from a completed level, through its offers, to the next one.
class UICompleted : public UIPanel {
public:
    static void Describe(Fields<UICompleted>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<SoundManager> soundManager, Ref<HapticManager> hapticManager,
                   Ref<UpgradeCanvasMain> upgradeCanvasMain, Ref<IAdvertisement> advertisement,
                   Ref<ProgressiveRewardManager> rewardManager, Ref<game::UIFinishRewardPopup> finishRewardPopup,
                   Ref<LeaderboardManager> leaderboardManager);

    /// The upgrades and the next button.
    void ShowFinalPanel();

private:
    /// The sub-panels, in the order of their list.
    enum Step { MultiplierOffer, SkinOffer, Final, FinishReward };
    // Counted from the last Step, 3 + 1 = 4, and checked against the sub-panels in Describe. A new
    // step must therefore go before FinishReward, or this line must change with it.
    static constexpr size_t kSteps = FinishReward + 1;

    void AfterOpen() override;
    void showLevelEndMultipler();
    void showFinishReward();
    void showSkinOffer();
    void onNextClick();

    // The button and the header must be set before Construct runs, since it uses both.
    Ref<game::AnimatifButton> _buttonNext;
    Ref<SceneObject> _headerTransform;
    Ref<LevelEndMultiplierPopup> _levelEndMultiplierPopup;
    // The header's full size, taken in Construct and used as the target of its growth.
    Vec3 _headerStartScale{1};

    Ref<SignalBus> _signalBus;
    Ref<SoundManager> _soundManager;
    Ref<HapticManager> _hapticManager;
    Ref<UpgradeCanvasMain> _upgradeCanvasMain;
    Ref<IAdvertisement> _advertisement;
    Ref<ProgressiveRewardManager> _rewardManager;
    Ref<game::UIFinishRewardPopup> _finishRewardPopup;
    Ref<LeaderboardManager> _leaderboardManager;
};

}  // namespace Corvane
