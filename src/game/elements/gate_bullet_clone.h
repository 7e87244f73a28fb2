#pragma once

#include "runner/elements/gate.h"

namespace game {

class Gun;

/// Swallows every bullet, and has each of its guns fire a copy of it.
class GateBulletClone : public quelbo::runner::Gate {
public:
    enum class EType { DOUBLE, TRIPLE };

    static void Describe(Fields<GateBulletClone>& fields);

    /// The guns stay where the template put them, instead of moving behind the spot that was hit.
    bool DynamicPosOfGuns = false;
    std::vector<Ref<Gun>> Guns;
    EType Type = EType::DOUBLE;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;
};
ENUM_NAMES(GateBulletClone::EType, DOUBLE, TRIPLE)

}  // namespace game
