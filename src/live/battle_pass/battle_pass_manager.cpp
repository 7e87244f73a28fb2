/*
 * Keeps the key total, the current step and the finished flag, and saves each as it changes. A
 * claim grants the reward, announces it and, if asked, goes on to CheckNextStep, which takes the
 * price and moves the index. RemoveKey and CheckNextStep fire BattlePassSetUpdateSignal, AddKey
 * fires a signal of its own, and NextStep fires none. The data must hold at least one step, since
 * the current step is read without a check.
 */
#include "live/battle_pass/battle_pass_manager.h"

#include <algorithm>

#include "common/signals/reward_signals.h"
#include "framework/facades/advertisement.h"
#include "framework/facades/analytics.h"
#include "framework/save/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/skip_its/skip_its_manager.h"
#include "live/battle_pass/battle_pass_button.h"
#include "live/battle_pass/battle_pass_key_collect_animation.h"
#include "platform/logging.h"
#include "platform/signal_bus.h"

namespace {

constexpr const char* kKeyCountKey = "BattlePassTotalKeyCount";
constexpr const char* kStepIndexKey = "BattlePassProgressStepIndex";
constexpr const char* kStepEndedKey = "BattlePassStepEnded";
constexpr int kFlyingKeys = 5;

}  // namespace

BattlePassManager::BattlePassManager(Ref<SignalBus> signalBus, Ref<BattlePassItemData> data,
                                     Ref<Corvane::SaveManager> saveManager,
                                     Ref<Corvane::CurrencyManager> currencyManager,
                                     Ref<Corvane::IAdvertisement> advertisement, Ref<Corvane::IAnalytics> analytics,
                                     Ref<SkipItsManager> skipItsManager)
    : _signalBus(signalBus),
      _data(data),
      _saveManager(saveManager),
      _currencyManager(currencyManager),
      _advertisement(advertisement),
      _analytics(analytics),
      _skipItsManager(skipItsManager) {
    load();
}

void BattlePassManager::load() {
    _totalBattlePassKeyCount = _saveManager->LoadWithin(kKeyCountKey, _totalBattlePassKeyCount);

    const int savedIndex = _saveManager->Load(kStepIndexKey, 0);
    // A list that has become shorter can leave the saved index past its end: 12 with ten steps
    // becomes 9.
    _currentProgressStepIndex = std::clamp(savedIndex, 0, lastIndex());
    if (_currentProgressStepIndex != savedIndex) {
        logging::Warning("The saved battle pass step {} does not exist; going on with {}", savedIndex,
                         _currentProgressStepIndex);
        _saveManager->Save(kStepIndexKey, _currentProgressStepIndex);
    }

    _isStepEnded = _saveManager->Load(kStepEndedKey, false);
    // The ladder has been given more steps since it was finished.
    if (_isStepEnded && _currentProgressStepIndex < lastIndex()) {
        SetStepEnded(false);
        // The old last step is already paid for, so no keys are taken: finished at index 9 of ten,
        // with twelve steps now, gives 10.
        NextStep();
    }
}

void BattlePassManager::AddKey(int value, bool animate) {
    setKeyCount(_totalBattlePassKeyCount + value);
    _signalBus->Fire(BattlePassKeyAddedSignal{animate});
}

void BattlePassManager::RemoveKey(int value) {
    setKeyCount(_totalBattlePassKeyCount - value);
    _signalBus->Fire<BattlePassSetUpdateSignal>();
}

void BattlePassManager::setKeyCount(int count) {
    _totalBattlePassKeyCount = count;
    _saveManager->Save(kKeyCountKey, count);
}

void BattlePassManager::Claim(Ref<BattlePassButton> button, bool isCheckNextStep) {
    grant(button->Item());
    // Fires before any payment, so listeners still see the old index and key total.
    _signalBus->Fire(BattlePassRewardClaimedSignal{button});
    if (isCheckNextStep) CheckNextStep();
}

void BattlePassManager::grant(const BattlePassItem& item) {
    // Drops the fraction, so 2.9 counts as 2; money is added with its full value.
    const auto count = static_cast<int>(item.Value);
    switch (item.Type) {
        case BattlePassItemType::Money: return _currencyManager->Add(Corvane::CurrencyType::Money, item.Value);
        case BattlePassItemType::NoAds: return _advertisement->ActivateNoAds();
        case BattlePassItemType::SkipIts: return _skipItsManager->Add(count);
        case BattlePassItemType::Rope: return _signalBus->Fire(OnAdditionalRopeActivatedSignal{count});
        default: return;  // Timed boosts are the reward processor's.
    }
}

void BattlePassManager::CheckNextStep() {
    if (!HasEnoughKeyForCurrentStep()) return;
    // Set before RemoveKey, whose signal makes the views read the flag. NextStep then stays on the
    // last step, so the flag alone marks the end.
    if (_currentProgressStepIndex == lastIndex()) SetStepEnded(true);
    RemoveKey(GetCurrentStep().RequiredKey);
    NextStep();
    // RemoveKey has already fired this signal, but with the old index: 12 keys and a price of 10
    // showed 2 keys on the old step. This one shows the new step.
    _signalBus->Fire<BattlePassSetUpdateSignal>();
}

void BattlePassManager::NextStep() {
    if (_currentProgressStepIndex == lastIndex()) return;
    _saveManager->Save(kStepIndexKey, ++_currentProgressStepIndex);
    _analytics->LogEvent("battle_pass_progress", {{"step", _currentProgressStepIndex}});
}

void BattlePassManager::SetStepEnded(bool isEnded) {
    _isStepEnded = isEnded;
    _saveManager->Save(kStepEndedKey, isEnded);
}

void BattlePassManager::AddStartKeys() {
    if (std::exchange(_isFirstOpen, false)) return;
    // The count is only what flies; the amount credited is what BattlePassKeyManager holds
    // pending. The animation is null until one has registered itself.
    if (_keyCollectAnimation) _keyCollectAnimation->PlayAnimation(kFlyingKeys);
}
