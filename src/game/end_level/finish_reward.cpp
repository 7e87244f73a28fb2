#include "game/end_level/finish_reward.h"

#include "game/data/camera_id.h"
#include "platform/particles.h"
#include "runner/camera/camera_manager.h"

namespace game {

void FinishReward::Describe(Fields<FinishReward>& fields) { fields.Add("ParticleConfetti", &FinishReward::ParticleConfetti); }

void FinishReward::OnLevelCreated() {
    if (ParticleConfetti) ParticleConfetti->Object().SetActive(false);
}

void FinishReward::HitFromPlayer(float amount) {
    LevelElement::HitFromPlayer(amount);
    if (ParticleConfetti) {
        ParticleConfetti->Object().SetActive(true);
        ParticleConfetti->Play();
    }
    _camManager->ChangeCamTo(CameraID::FINISH, 1, 0, Ease::InOutSine);
}

}  // namespace game
