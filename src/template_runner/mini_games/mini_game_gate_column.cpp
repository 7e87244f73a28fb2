/*
 * Links the doors of a gate to the fill objects that open them and to the player who passes. A
 * fill object touching a column's collision part marks the door as open and tints it. Later the
 * trigger across the track picks the column nearest to the player, which then has the gate destroy
 * that column's share of the fill objects.
 */
#include "template_runner/mini_games/mini_game_gate_column.h"

#include "platform/logging.h"
#include "platform/mesh.h"
#include "template_runner/mini_games/nearest.h"
#include "template_runner/player/player_manager.h"
#include "template_runner/tags.h"

namespace {

constexpr float kTintSeconds = 0.15f;

}  // namespace

void MiniGameGateColumn::Describe(Fields<MiniGameGateColumn>& fields) {
    fields.Add("_miniGameGateColumnPosition", &MiniGameGateColumn::_miniGameGateColumnPosition)
        .Add("_isDoorOpened", &MiniGameGateColumn::_isDoorOpened)
        .Add("_openedColor", &MiniGameGateColumn::_openedColor)
        .Add("_columnRenderer", &MiniGameGateColumn::_columnRenderer);
}

void MiniGameGateColumn::SetDoorOpened() {
    _isDoorOpened = true;
    const Ref<Material> material = _columnRenderer->OwnMaterial();
    tween::Value(material, material->Tint, _openedColor, kTintSeconds, [material](Color tint) {
        material->Tint = tint;
    }).Ease(Ease::Linear);
}

void MiniGameGateColumn::GateTriggered() {
    // The order of the two tests matters: a closed door returns before the exchange, so the one
    // use is not spent on it.
    if (!_isDoorOpened || std::exchange(_isGateTriggered, true)) return;
    logging::Info("{} Gate Triggered!", Object().Name());
    Object().GetComponentInParent<MiniGameGate>()->DestroyFillObject(_miniGameGateColumnPosition);
}

void MiniGameGateColumnCollision::OnTriggerEnter(Collider& other) {
    if (tags::Has(other, tags::kFillObject)) Object().GetComponentInParent<MiniGameGateColumn>()->SetDoorOpened();
}

void MiniGameGateColumnTrigger::Describe(Fields<MiniGameGateColumnTrigger>& fields) {
    fields.Add("_allMiniGameGateColumns", &MiniGameGateColumnTrigger::_allMiniGameGateColumns);
}

void MiniGameGateColumnTrigger::OnTriggerEnter(Collider& other) {
    if (!tags::Has(other, tags::kPlayer)) return;
    // Removing the collider makes this a single choice per trigger, even if the nearest door turns
    // out to be closed.
    DestroyComponent(GetComponent<BoxCollider>());
    // With the player at x = 1 and columns at -3, 0 and 3, level with the player otherwise, the
    // middle one wins at distance 1.
    nearestColumn = NearestTo(_playerManager->Player()->Object().Position(), _allMiniGameGateColumns);
    if (nearestColumn) nearestColumn->GateTriggered();
}
