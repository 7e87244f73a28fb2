/*
 * Gives collectables their shared behaviour: they register their collect object with a group, pass
 * their value on to it when shot, and on being filled raise a clone and start the collect. Derived
 * classes decide when they are full and call `onFilled`. Their overrides of the hooks here call
 * the base first, so the worth of the collect object is up to date before they act.
 */
#include "game/collectables/collectable.h"

#include "framework/levels/level_loader_prefab_settings.h"
#include "game/collectables/collect_group.h"
#include "game/data/data_game.h"
#include "game/player/player.h"
#include "platform/clocks.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

constexpr float kForwardSpeed = 12;
constexpr float kRiseHeight = 3.5f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseDelay = 0.2f;
/// Each is an object of its own.
constexpr int kMostKnots = 1000;

}  // namespace

void Collectable::Describe(Fields<Collectable>& fields) {
    fields.Add("SpawnNewOnMax", &Collectable::SpawnNewOnMax)
        .AddOptional("collGroup", &Collectable::collGroup)
        .AddOptional("collect", &Collectable::collect)
        .Add("isForwardAnim", &Collectable::isForwardAnim)
        .Operation("StopTakingShots", &Collectable::StopTakingShots);
}

void Collectable::Construct(Ref<Player> player, Ref<DataGame> dataGame, Ref<LevelLoaderPrefabSettings> prefabs) {
    _player = player;
    _dataGame = dataGame;
    _prefabs = prefabs;
}

void Collectable::OnCreate() {
    LevelElement::OnCreate();
    if (collGroup && collect) collGroup->Add(collect);
}

void Collectable::OnUpdate() {
    // Scaled by the frame's Delta, so the distance does not depend on the frame rate: 0.24 for a
    // Delta of 0.02.
    if (isForwardAnim) Object().Move(Object().Forward() * kForwardSpeed * clocks::Delta());
}

void Collectable::CloneSelf() {
    // The lead must be greater than the minimum; at exactly that distance no clone is made.
    if (!SpawnNewOnMax || lead() <= _dataGame->MinDistanceToNewSpawnLevelElement) return;
    const Ref<SceneObject> prefab = _prefabs->GetPrefab(LevelObjectType);
    if (!prefab) return;

    const Ref<Collectable> clone = _gameManager->Spawn<Collectable>(prefab, Object().Parent());
    // Shots pass through the clone until it has risen. A hit during the rise could otherwise start
    // a tween that fights this one, or end it half way.
    clone->IsShootTarget = false;
    clone->Object().SetParent(Object().Parent());
    // In the parent's terms, so that the clone keeps its place on a turning platform.
    const Vec3 place = Object().LocalPosition();
    // With a local height of 1 it starts at -2.5, waits 0.2 seconds and takes 0.5 to come up. The
    // callback touches only the clone, not the filled collectable.
    tween::LocalMove(clone->Object(), place, kRiseSeconds)
        .From(place - kUp * kRiseHeight)
        .Delay(kRiseDelay)
        .Ease(Ease::OutBounce)
        .OnComplete([clone] { clone->IsShootTarget = true; });
}

void Collectable::OnShooted(float, const Ref<Bullet>&) {
    // The whole Value, not this hit's amount. An item still at 0 is passed over by the group's
    // StartCollect.
    if (collect) collect->Amount = Value;
}

void Collectable::onFilled() {
    // The clone takes its parent and place from this object, so it is made before the collect sets
    // things moving.
    CloneSelf();
    if (collGroup) collGroup->StartCollect();
}

bool Collectable::isCollecting() const {
    return collGroup && collGroup->IsCollectStarted;
}

float Collectable::lead() const {
    return Object().Position().z - _player->Object().Position().z;
}

void CollectableSaveData::Describe(Fields<CollectableSaveData>& fields) {
    fields.Add("SpawnNewOnMax", &CollectableSaveData::SpawnNewOnMax)
        .Add("MaxRope", &CollectableSaveData::MaxRope)
        .Require([](const CollectableSaveData& data) { return data.MaxRope <= kMostKnots; }, "MaxRope is too large");
}

}  // namespace game
