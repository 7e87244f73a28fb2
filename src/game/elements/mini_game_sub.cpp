/*
 * Turns caught objects into gate capacity. A trigger hit adds the object's worth to a running sum;
 * once the sum covers the price of a rope, the gate's count rises and a rope grows in the
 * container for each one made. Level records supply the price and the capacity limit.
 */
#include "game/elements/mini_game_sub.h"

#include "game/collectables/collect_object.h"
#include "game/data/data_game.h"
#include "game/elements/gate_capacity.h"
#include "game/ropes/whirlcord.h"
#include "platform/logging.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

constexpr float kRopeSpacing = 0.4f;
constexpr float kRopeGrowSeconds = 0.5f;
constexpr float kSecondsBetweenRopes = 0.2f;

}  // namespace

void MiniGameSub::Describe(Fields<MiniGameSub>& fields) {
    fields.Add("CollectCountPerCapacity", &MiniGameSub::CollectCountPerCapacity)
        .Add("MaxCapacity", &MiniGameSub::MaxCapacity)
        .Add("gate", &MiniGameSub::gate)
        .Add("RopeContainer", &MiniGameSub::RopeContainer);
}

void MiniGameSub::OnTriggerEnter(Collider& other) {
    const Ref<CollectObject> caught = other.GetComponent<CollectObject>();
    if (!caught) return;
    logging::Verbose("MiniGameSub catch CollectObject {}", caught->Object().Name());
    // The worth is read before the object is destroyed.
    addToCollect(caught->Amount);
    caught->DestroySelf();
}

void MiniGameSub::addToCollect(float amount) {
    logging::Verbose("MiniGameSub addToCollect   + {}", amount);
    _currCollected += amount;
    // A level file that leaves the price out gives 0.
    const auto price = static_cast<float>(std::max(CollectCountPerCapacity, 1));
    // Below the price the sum is kept, so small catches add up.
    if (_currCollected < price) return;

    const auto room = static_cast<float>(std::max(MaxCapacity - _currCapacity, 0));
    // With a price of 10 and room for 3, a sum of 25 makes 2 ropes. Taking the minimum before the
    // cast also keeps a huge sum within the range of an int.
    const auto made = static_cast<int>(std::min(_currCollected / price, room));
    if (gate) {
        gate->AddNewCapacity(made);
        // Rows go on from the ropes already shown: with 1 there and 2 made, these are rows 2 and
        // 3, starting 0 and 0.2 seconds later. The capacity must therefore be raised after this
        // loop.
        for (int i = 0; i < made; ++i) showRope(_currCapacity + i + 1, static_cast<float>(i) * kSecondsBetweenRopes);
    }
    _currCapacity += made;
    _currCollected = 0;
}

void MiniGameSub::showRope(int row, float delay) {
    const Ref<Whirlcord> rope =
        _gameManager->Spawn<Whirlcord>(_dataGame->Ropes.PrefabWhirlcord, RopeContainer, /*usePool=*/false);
    rope->ResetRope();
    rope->SetLevel(0);
    SceneObject& shown = rope->Object();
    shown.SetLocalEuler(Vec3(0));
    shown.SetLocalPosition({0, -kRopeSpacing * static_cast<float>(row), 0});
    // Starts at nothing, so the rope stays unseen until its delay is over.
    shown.SetLocalScale(0);
    tween::Scale(shown, 1, kRopeGrowSeconds).Ease(Ease::OutBounce).Delay(delay);
}

}  // namespace game

// Capacity may be 0 to 100, both included. The price has no rule here because addToCollect treats
// anything below 1 as 1.
void DataMiniGame::Describe(Fields<DataMiniGame>& fields) {
    constexpr int kMostRopes = 100;
    fields.Add("MaxCapacity", &DataMiniGame::MaxCapacity)
        .Add("CollectCountPerCapacity", &DataMiniGame::CollectCountPerCapacity)
        .Require([](const DataMiniGame& data) { return data.MaxCapacity >= 0 && data.MaxCapacity <= kMostRopes; },
                 "MaxCapacity is out of range");
}

void MiniGameSubSL::OnLoad() {
    const auto stretch = getComponentOnLoad<game::MiniGameSub>();
    stretch->MaxCapacity = Data.MaxCapacity;
    stretch->CollectCountPerCapacity = Data.CollectCountPerCapacity;
    stretch->LoadFromLevelSave(Data);
}

void MiniGameSubSL::OnSave() {
    const auto stretch = getComponentOnSave<game::MiniGameSub>();
    Data.MaxCapacity = stretch->MaxCapacity;
    Data.CollectCountPerCapacity = stretch->CollectCountPerCapacity;
}
