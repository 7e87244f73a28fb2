#pragma once

#include "runner/elements/level_element.h"

class ParticleSystem;

namespace quelbo::runner {
class CameraManager;
}

namespace game {

/// The prize behind the last row of end boxes.
class FinishReward : public quelbo::runner::LevelElement {
public:
    static void Describe(Fields<FinishReward>& fields);
    void Construct(Ref<quelbo::runner::CameraManager> camManager) { _camManager = camManager; }

    void OnLevelCreated() override;
    void HitFromPlayer(float amount = 1) override;

    Ref<ParticleSystem> ParticleConfetti;  // optional

private:
    Ref<quelbo::runner::CameraManager> _camManager;
};

}  // namespace game
