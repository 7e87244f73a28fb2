/*
 * Collects keys for completed levels and pays them into the battle pass total in one go. Each
 * completion raises a pending count that is saved at once, so it outlasts the app run. ReceiveKeys
 * needs SetLevelManager to have been called first.
 */
#include "live/battle_pass/battle_pass_key_manager.h"

#include "common/signals/level_signals.h"
#include "framework/levels/level_manager.h"
#include "framework/save/save_manager.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "platform/signal_bus.h"

namespace {

constexpr const char* kPendingKey = "BattlePassPendingKeyCount";
constexpr int kFirstPayingLevel = 2;

}  // namespace

BattlePassKeyManager::BattlePassKeyManager(Ref<SignalBus> signalBus, Ref<BattlePassManager> battlePassManager,
                                           Ref<Corvane::SaveManager> saveManager)
    : _signalBus(signalBus), _battlePassManager(battlePassManager), _saveManager(saveManager) {}

void BattlePassKeyManager::Initialize() {
    _inThisLevelKey = _saveManager->LoadWithin(kPendingKey, 0);
    // Subscribed after loading, so that a completion adds to the restored count instead of
    // starting from zero.
    _signalBus->Subscribe<OnLevelCompletedSignal>(this, &BattlePassKeyManager::OnLevelComplete);
}

void BattlePassKeyManager::ReceiveKeys() {
    if (_levelManager->GetEndlessLevelIndex() < kFirstPayingLevel || _inThisLevelKey == 0) return;
    _battlePassManager->AddKey(_inThisLevelKey, true);
    // Cleared last, because AddKey is given this same field: after two levels 20 keys go over,
    // then it is zero.
    setPending(0);
}

void BattlePassKeyManager::setPending(int count) {
    _inThisLevelKey = count;
    _saveManager->Save(kPendingKey, count);
}
