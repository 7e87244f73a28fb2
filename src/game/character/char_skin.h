#pragma once

#include "game/data/data_skin.h"
#include "runner/core/core_mono.h"

class Animator;

namespace game {

/// One look of a character.
class CharSkin : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<CharSkin>& fields);

    /// Only hides the skin: it does not go back to a pool.
    void DestroySelf();

    /// The rope holder takes the local position and scale of the marker.
    bool ScaleRopeHolder = false;
    Ref<SceneObject> RopeTransformReference;
    Ref<Animator> Anim;

private:
    void OnCreate() override;
};

}  // namespace game

struct OnSkinChanged {
    Ref<game::CharSkin> Skin;
    game::ECharType CharType = game::ECharType::PLAYER;
};
