/*
 * Holds collect objects until a collectable fills up or the runner comes close, then sends off
 * those that are worth something, one after another. Sending frees an item from its parent, waits
 * out its delay and, for the conveyor, makes it jump to a slot on the belt. On landing, the item
 * is told its type and rides on by itself. Disabling the group cancels the sends that are still
 * waiting.
 */
#include "game/collectables/collect_group.h"

#include "framework/levels/level_manager.h"
#include "framework/sound/game_sounds.h"
#include "game/data/data_game.h"
#include "game/player/player.h"
#include "platform/camera.h"
#include "platform/tween.h"
#include "runner/core/core_game_manager.h"
#include "runner/effects/particles.h"

namespace game {
namespace {

constexpr int kItemsPerRow = 4;
constexpr float kItemGap = 0.1f;
constexpr float kRowGap = 0.2f;
constexpr float kJumpHeight = 3;
constexpr float kJumpDelay = 0.02f;
constexpr Vec3 kLyingAlongBelt{0, -90, -90};

}  // namespace

void CollectGroup::Describe(Fields<CollectGroup>& fields) {
    fields.Add("EnableRotateAnim", &CollectGroup::EnableRotateAnim)
        .Add("TotalAnimTime", &CollectGroup::TotalAnimTime)
        .Add("PerItemAnimDelay", &CollectGroup::PerItemAnimDelay)
        .Add("CollectType", &CollectGroup::CollectType)
        .Add("OnStartCollect", &CollectGroup::OnStartCollect)
        .Add("_HideObjectsWhelStartCollect", &CollectGroup::_HideObjectsWhelStartCollect);
}

// Without a player the group does not start by distance, only through a call to StartCollect.
void CollectGroup::Construct(Ref<DataGame> dataGame, Optional<Player> player, Ref<Corvane::LevelManager> levelManager) {
    _dataGame = dataGame;
    _player = player;
    _levelManager = levelManager;
}

void CollectGroup::OnUpdate() {
    // While a level is being built, the runner may still stand where the last one ended.
    if (IsCollectStarted || !_player || _gameManager->GetState() != Corvane::GameState::Game) return;
    const float lead = Object().Position().z - _player->Object().Position().z;
    if (lead < _dataGame->TriggeredCollectDistanceToCollectGroup) StartCollect();
}

void CollectGroup::OnDisable() {
    CoreMono::OnDisable();
    _sending.Cancel();
}

void CollectGroup::Add(const Ref<CollectObject>& item) {
    if (IsCollectStarted) {
        send(item, 0, _sending.Token());
    } else if (std::ranges::find(_items, item) == _items.end()) {
        _items.push_back(item);
    }
}

void CollectGroup::StartCollect() {
    // Listeners run before any item is detached or moved. BallCollectable uses this to end its own
    // tweens first.
    OnStartCollect.Invoke();
    IsCollectStarted = true;
    // With a TotalAnimTime of 1.2, 40 items leave 0.03 apart instead of 0.05, while 10 items keep
    // the 0.05. The floor of 1 avoids a division by zero in an empty group.
    PerItemAnimDelay = std::min(PerItemAnimDelay, TotalAnimTime / std::max<float>(_items.size(), 1));

    const CancelToken token = _sending.Renew();
    // A copy: an item without a delay leaves the list during the walk.
    const std::vector<Ref<CollectObject>> waiting = _items;
    for (size_t i = 0; i < waiting.size(); ++i) {
        // A skipped item still uses up its turn: if only the second of three is worth nothing, the
        // others leave at 0 and at two delays.
        if (waiting[i]->Amount <= 0) continue;
        detach(*waiting[i]);
        send(waiting[i], static_cast<float>(i) * PerItemAnimDelay, token);
    }
    // Comes after the detaching, so that an item which stood below one of these parts is not
    // hidden with it.
    for (const Ref<SceneObject>& part : _HideObjectsWhelStartCollect) part->SetActive(false);
    GameSounds::TO_CONVEYOR();
}

Vec3 CollectGroup::getWorldPositionOnPlane(Vec2 screenPosition, float z) {
    return Camera::Main()->ScreenToWorld(Vec3(screenPosition, z));
}

// The arguments are taken by value because the coroutine can outlive the call that started it.
Task CollectGroup::send(Ref<CollectObject> item, float delay, CancelToken token) {
    co_await RealDelay(delay, token);
    item->IsCollectAnimStarted = true;
    if (item->particles) item->particles->DisableAll();
    if (CollectType == ECollectType::CONVEYOR) jumpToConveyor(item);
    // Without its body the item is moved by the tween alone, and physics does not pull against it.
    DestroyComponent(item->GetComponent<RigidBody>());
    std::erase(_items, item);
    ++_animOrder;
}

void CollectGroup::jumpToConveyor(const Ref<CollectObject>& item) {
    const DataGame::ClassConveyor& conveyor = _dataGame->Conveyor;
    // Slots fill row by row: the sixth item has order 5, so column 1 and row 1, which puts it 0.1
    // along x and 0.2 back in z from the first.
    const int column = _animOrder % kItemsPerRow;
    const int row = _animOrder / kItemsPerRow;
    const Vec3 landing{conveyor.Center.x + static_cast<float>(column) * kItemGap, conveyor.Center.y,
                       Object().Position().z + conveyor.Offset.z - static_cast<float>(row) * kRowGap};
    // Needed for items that Add sends after the start, as they did not pass through the loop in
    // StartCollect.
    detach(*item);
    tween::Jump(item->Object(), landing, kJumpHeight, 1, conveyor.ToHereAnimTime)
        .Delay(kJumpDelay)
        .Ease(Ease::InExpo)
        .TiedTo(this)
        .OnComplete([this, item] { onCompleteRunConveyorAnim(item); });
    if (EnableRotateAnim) tween::Rotate(item->Object(), kLyingAlongBelt, conveyor.ToHereAnimTime);
}

void CollectGroup::detach(CollectObject& item) const {
    // The level's root, so that an item which is never caught goes with its level.
    item.Object().SetParent(_levelManager->GetActiveLevelObject());
}

}  // namespace game
