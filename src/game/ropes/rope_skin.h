#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/tween/handle.h"

namespace game {

/// The look of a rope, a rope bullet or a knot: one model for each level and for gold, and a shape that can change
/// between two frames.
class RopeSkin : public Component {
public:
    struct SkinInfo {
        static void Describe(Fields<SkinInfo>& fields);

        /// A level's number, or "gold".
        std::string Id;
        Ref<SceneObject> Target;
    };

    static void Describe(Fields<RopeSkin>& fields);

    /// Shows that model alone; an id without a model shows nothing.
    void EnableSkin(std::string id);
    void EnableSkin(int lvl) { EnableSkin(std::to_string(lvl)); }
    void EnableGoldSkin() { EnableSkin("gold"); }

    /// Takes the shape `ratio` at once. With a time it plays the whole way from frame 0 to frame 1 instead.
    void SetAnimFrame(float ratio, float time = 0, float delay = 0);
    void Kill() { _tween.Kill(); }

    /// What the shape animation scales and moves.
    Ref<SceneObject> Container;
    std::vector<SkinInfo> Skins;
    std::array<Vec3, 2> ScaleRange{Vec3(1), Vec3(1)};
    std::array<Vec3, 2> LocalPosRange{Vec3(0), Vec3(0)};
    Ease AnimEase = Ease::OutSine;

private:
    /// A look may have been chosen already, while the object was still inactive.
    void OnCreate() override { showCurrentSkin(); }
    void showCurrentSkin();
    void applyFrame(float ratio);

    std::string _currSkin;
    Tween _tween;
};

}  // namespace game
