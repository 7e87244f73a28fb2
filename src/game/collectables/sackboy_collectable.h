#pragma once

#include "game/collectables/collectable.h"

class Mesh;

namespace game {

/// The rag doll: its value moves a line up or down its body, where its colour changes.
class SackboyCollectable : public Collectable {
public:
    static constexpr const char* MAT_OFFSET_KEY = "_CutoffHeight";

    static void Describe(Fields<SackboyCollectable>& fields);

    void OnCreate() override;
    void OnLevelCreated() override;
    void DestroySelf() override;

    /// Optional.
    Ref<quelbo::runner::ProgressBar> UIBar;
    Ref<::Mesh> Mesh;
    /// The mesh's cut-off height when empty and when full.
    Vec2 MatOffsetRange{0};
    std::vector<Ref<SceneObject>> HideObjectsWhenKilled;
    bool IsBoss = false;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;
    void playSoundHitFromBullet() override;

private:
    void updateCutoff();
};

}  // namespace game

class CollectableSackboySL : public CollectableRecord<game::SackboyCollectable> {};
