#pragma once

#include "runner/elements/level_element.h"

class ParticleSystem;
class ProgressiveRewardManager;
enum class ProgressiveRewardType;

namespace quelbo::runner {
class CameraManager;
}

namespace game {

/// The prize behind the last row of end boxes.
class FinishReward : public quelbo::runner::LevelElement {
public:
    static void Describe(Fields<FinishReward>& fields);
    void Construct(Ref<ProgressiveRewardManager> rewardManager, Ref<quelbo::runner::CameraManager> camManager);

    void OnLevelCreated() override;
    void HitFromPlayer(float amount = 1) override;
    /// Puts the current finish skin on the podium.
    void CheckRewardChange();

    Ref<ParticleSystem> ParticleConfetti;  // optional

private:
    void changeModel(ProgressiveRewardType type);

    Ref<SceneObject> _modelParent;
    /// Content may give one, which stays while there is no finish skin.
    Ref<SceneObject> _curr;
    ProgressiveRewardType _currRewardId{};
    Ref<ProgressiveRewardManager> _rewardManager;
    Ref<quelbo::runner::CameraManager> _camManager;
};

}  // namespace game
