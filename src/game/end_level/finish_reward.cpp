/*
 * Shows the current finish skin as a model and, when the player hits it, unlocks that reward,
 * plays the confetti and moves the camera. Each new level switches the confetti off and compares
 * the reward with the last one shown, so the model is rebuilt only on a change.
 */
#include "game/end_level/finish_reward.h"

#include "game/data/camera_id.h"
#include "live/skins/progressive_reward_manager.h"
#include "platform/particles.h"
#include "runner/camera/camera_manager.h"

namespace game {

void FinishReward::Describe(Fields<FinishReward>& fields) {
    fields.Add("ParticleConfetti", &FinishReward::ParticleConfetti)
        .Add("modelParent", &FinishReward::_modelParent)
        .Add("curr", &FinishReward::_curr);
}

void FinishReward::Construct(Ref<ProgressiveRewardManager> rewardManager,
                             Ref<quelbo::runner::CameraManager> camManager) {
    _rewardManager = rewardManager;
    _camManager = camManager;
}

void FinishReward::OnLevelCreated() {
    if (ParticleConfetti) ParticleConfetti->Object().SetActive(false);
    CheckRewardChange();
}

void FinishReward::CheckRewardChange() {
    const ProgressiveReward* reward = _rewardManager->GetCurrFinishReward();
    // The exchange stores the new type and hands back the old one to compare. With no current
    // reward, both the stored type and the model stay as they are.
    if (reward && std::exchange(_currRewardId, reward->Type) != reward->Type) changeModel(reward->Type);
}

void FinishReward::changeModel(ProgressiveRewardType type) {
    if (_curr) Destroy(_curr);
    const ProgressiveReward* reward = _rewardManager->GetReward(type);
    if (!reward || !reward->PrefabFinishRewardPose) return;
    _curr = Instantiate(reward->PrefabFinishRewardPose, _modelParent);
    _curr->SetLocalPosition(Vec3(0));
    _curr->SetLocalEuler(Vec3(0));
}

void FinishReward::HitFromPlayer(float amount) {
    LevelElement::HitFromPlayer(amount);
    _rewardManager->UnlockCurrFinishReward();
    if (ParticleConfetti) {
        // OnLevelCreated switched this object off, so it has to be active again before Play can
        // show anything.
        ParticleConfetti->Object().SetActive(true);
        ParticleConfetti->Play();
    }
    _camManager->ChangeCamTo(CameraID::FINISH, 1, 0, Ease::InOutSine);
}

}  // namespace game
