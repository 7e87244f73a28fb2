#pragma once

#include "runner/elements/level_element_sl.h"

class Animator;

namespace game {

/// A pad that throws the runner forward.
class Jumper : public quelbo::runner::LevelElement {
public:
    static void Describe(Fields<Jumper>& fields);

    /// Where the runner lands.
    Vec3 GetJumpPos() const;
    void PlayJumpAnim();

    float JumpDistance = 0;
    /// The height of the jump.
    float JumpPower = 0;
    float JumpDuration = 0;

private:
    Ref<Animator> _animator;
};

}  // namespace game

struct JumperData : game::LevelElementSaveData {
    static void Describe(Fields<JumperData>& fields);

    float JumpDistance = 0;
    float JumpPower = 0;
    float JumpDuration = 0;
};

class JumperSL : public ElementRecord<game::Jumper, JumperData> {
    void loadOwn(game::Jumper& jumper) const override;
    void saveOwn(const game::Jumper& jumper) override;
};
