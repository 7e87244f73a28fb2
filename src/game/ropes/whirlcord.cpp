/*
 * Gives one rope its look, its side-by-side place and its turn in the fan. Level and gold mode are
 * stored apart and both end in updateLook, so gold hides the level without losing it. The place
 * moves the inner container while the angle turns the rope's own object, so each can be animated
 * without overwriting the other.
 */
#include "game/ropes/whirlcord.h"

#include "game/data/data_game.h"
#include "game/ropes/rope_skin.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace game {
namespace {

constexpr float kSideBySideGap = 0.3f;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void Whirlcord::Describe(Fields<Whirlcord>& fields) {
    fields.Add("Skin", &Whirlcord::Skin).Add("Container", &Whirlcord::Container);
}

void Whirlcord::SetLevel(int lvl) {
    _level = std::min(lvl, _dataGame->Ropes.TopLevel());
    updateLook();
}

void Whirlcord::SetGoldMode(bool isGold) {
    _goldMode = isGold;
    updateLook();
}

Ref<SceneObject> Whirlcord::GetPrefabBullet() const {
    // Outside gold mode the level has to be set first: it starts at -1, and at() throws for that.
    return (_goldMode ? _dataGame->GoldMode.Rope : _dataGame->Ropes.Items.at(_level)).PrefabBulletRope;
}

void Whirlcord::SetOrder(int order, bool isRunnerMode, float blendShapeAnimDuration) {
    OrderInRopeList = order;
    const Vec3 place{0, isRunnerMode ? 0 : kSideBySideGap * order, 0};
    if (blendShapeAnimDuration > 0) {
        // The duration only picks the slide, whose length is fixed at 0.2 s. Side by side, order 2
        // stands at y 0.6.
        tween::LocalMove(Container, place, kSlideSeconds).Ease(Ease::OutQuint);
    } else {
        Container->SetLocalPosition(place);
    }
}

void Whirlcord::SetFanAngle(float degrees) {
    _fanAngle = degrees;
    Object().SetLocalEuler({degrees, 0, 0});
}

void Whirlcord::TurnTo(float degrees, float seconds) {
    // The angle itself is tweened: a wide fan reaches past 90 degrees, where Euler angles read back as another turn.
    _turn.Kill();
    _turn = tween::To(
        this, [this] { return _fanAngle; }, [this](float angle) { SetFanAngle(angle); }, degrees, seconds);
}

void Whirlcord::OnAddedToRopes(float delay) {
    PlayParticle("Add", delay);
}

void Whirlcord::LevelUp() {
    PlayParticle("Merge");
}

void Whirlcord::DestroySelf() {
    StopRoutines();
    Object().SetActive(false);
}

void Whirlcord::updateLook() {
    if (_goldMode) {
        Skin->EnableGoldSkin();
    } else {
        Skin->EnableSkin(_level);
    }
}

}  // namespace game
