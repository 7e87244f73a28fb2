/*
 * Decides what happens when the runner meets a level element. OnTriggerEnter finds the element
 * behind the collider, and onTriggerToLevelElement hits it, then tries it as gate, obstacle,
 * jumper and money stack, and last lets its tag decide about the end of the run. The order
 * matters, because an earlier step can destroy the element or end the contact. _enableTrigger
 * mutes contacts for a moment after an obstacle.
 */
#include "common/extensions/value_extensions.h"
#include "common/signals/currency_signals.h"
#include "common/signals/mission_signals.h"
#include "framework/flow/game_manager.h"
#include "game/character/player_char.h"
#include "game/data/data_capacity.h"
#include "game/data/data_game.h"
#include "game/data/data_shooter.h"
#include "game/elements/gate_capacity.h"
#include "game/elements/gate_progress.h"
#include "game/elements/gate_shoot_changer.h"
#include "game/elements/jumper.h"
#include "game/elements/money_stack.h"
#include "game/end_level/end_level.h"
#include "game/player/player.h"
#include "game/player/player_move.h"
#include "game/ropes/ropes.h"
#include "live/offers/popup_revive.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "runner/camera/camera_manager.h"
#include "runner/core/core_game_manager.h"
#include "runner/elements/gate.h"
#include "runner/elements/obstacle.h"

namespace game {
namespace {

using quelbo::runner::Gate;
using quelbo::runner::LevelElement;
using quelbo::runner::Obstacle;

/// A contact counts only while the runner is this far before the element: brushing past its side does nothing.
constexpr float kElementLead = 0.3f;
// Stricter than kElementLead: at a lead of 0.4 an obstacle still takes the hit but does not slow
// the runner.
constexpr float kObstacleLead = 0.5f;
constexpr float kSecondsWithoutContacts = 0.2f;

// The element sits either on the collider's own object or behind the Target of a CoreMonoCollider
// there. Null when neither leads to one.
Ref<LevelElement> elementOf(const Collider& collider) {
    if (const auto element = collider.GetComponent<LevelElement>()) return element;
    const auto part = collider.GetComponent<quelbo::runner::CoreMonoCollider>();
    return part ? part->Target.As<LevelElement>() : nullptr;
}

template <class Kind>
Ref<Kind> aliveAs(const Ref<LevelElement>& element) {
    // Null for a dead element as well as for another kind. Asked anew at each step, since the step
    // before may have destroyed it.
    return element->IsAlive() ? element.As<Kind>() : nullptr;
}

}  // namespace

void Player::OnTriggerEnter(Collider& other) {
    CoreMono::OnTriggerEnter(other);
    if (const Ref<LevelElement> element = elementOf(other)) onTriggerToLevelElement(element);
}

void Player::onTriggerToLevelElement(const Ref<LevelElement>& element) {
    // Measured along world z: with the runner at 10, an element at 10.2 is ignored and one at 10.4
    // counts.
    const float lead = element->Object().Position().z - Object().Position().z;
    if (!_enableTrigger || lead < kElementLead) return;

    // Comes before the alive checks, so an element that dies of this hit gives nothing below,
    // though its tag is still read.
    element->HitFromPlayer(1);
    // A locked gate gives nothing, but the contact goes on to the tag and DestroySelf. A gate that
    // passGate turns down skips both.
    if (const auto gate = aliveAs<Gate>(element); gate && !gate->Locked() && !passGate(gate)) return;
    if (const auto obstacle = aliveAs<Obstacle>(element); obstacle && !_isJumping && lead > kObstacleLead)
        hitObstacle(*obstacle);
    if (const auto pad = aliveAs<Jumper>(element)) {
        JumpTo(pad->GetJumpPos(), pad->JumpPower, pad->JumpDuration);
        pad->PlayJumpAnim();
    }
    if (const auto money = aliveAs<MoneyStack>(element)) takeMoney(*money);
    reachEnd(element->Object().Tag());
    if (element->DestroySelfWhenPlayerCollider) element->DestroySelf();
}

bool Player::passGate(const Ref<Gate>& gate) {
    if (const auto capacity = gate.As<GateCapacity>()) {
        _dataCapacity->Add(capacity->GetCapacityValue(), 0);
        capacity->DestroySelf();
    } else if (const auto changer = gate.As<GateShootChanger>()) {
        _playerChar->SetShootType(changer->Type, changer->Duration);
    } else if (const auto merge = gate.As<GateMerge>()) {
        _playerChar->Ropes()->TryMerge(merge->GetFinalValue());
    } else {
        return takeStat(*gate);
    }
    return true;
}

bool Player::takeStat(Gate& gate) {
    using enum Corvane::GateType;
    // Gold mode starts before the value is looked at, so it does not depend on the sign.
    if (gate.GateType == Golden) _playerChar->SetGoldMode(_dataGame->GoldMode.Duration);
    const float value = gate.GetValue();
    // Zero still passes; only a negative value leaves the stats alone and ends the contact.
    if (value < 0) return false;
    if (gate.GateType == Fire_Rate) _dataShooter->FireRate.AddValue(value);
    if (gate.GateType == Damage) _dataShooter->Power.AddValue(value);
    if (gate.GateType == Range) _dataShooter->Range.AddValue(value);
    return true;
}

void Player::hitObstacle(Obstacle& obstacle) {
    // In a calendar level an obstacle completes the game instead of slowing the runner.
    if (_isCalendarLevel) {
        signal->Fire<ObstacleHitSignal>();
        return _sGameManager->CalendarGameCompleted();
    }
    // Start refuses while an earlier slowdown runs, so a second hit does not restart the curve.
    _move->SpeedCurveOnHitObstacle.Start(obstacle.BackSpeedDuration(), obstacle.BackSpeed(), _move->ForwardSpeed());
    // Not awaited, so the current contact still goes on to its tag and DestroySelf.
    suspendContacts();
}

Task Player::suspendContacts() {
    _enableTrigger = false;
    co_await RealDelay(kSecondsWithoutContacts);
    _enableTrigger = true;
}

void Player::takeMoney(MoneyStack& money) {
    // The first signal carries whole units and the second the exact value: a stack of 2.7 is
    // collected as 2 and paid as 2.7.
    signal->Fire(MoneyCollectedSignal{FloatExtension::FloorToInt(money.Value)});
    signal->Fire(OnMoneyResourceChanged{money.Value, money.Id});
    money.PlayTakeAnim(Object());
}

void Player::reachEnd(std::string_view tag) {
    if (tag == "EndLevelBox") {
        SetPlayerState(EPlayerState::STOP);
        // The popup's answer comes back as a ReviveEvent, and until then the runner stays in STOP.
        if (_popupRevive && _reviveCount == 0) {
            _popupRevive->ShowRevive();
        } else {
            _gameManager->SetGameOver(true);
        }
    } else if (tag == "FinishReward") {
        if (_endLevel) _endLevel->LevelUp();
        SetPlayerState(EPlayerState::STOP);
        _gameManager->SetGameOver(true);
    } else if (tag == "EndLevel") {
        // Only the camera changes here; the run goes on.
        _camManager->ChangeCamTo(CameraID::ENDLEVEL, 0.7f, 0, Ease::InOutSine);
    }
}

}  // namespace game
