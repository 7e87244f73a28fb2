#pragma once

#include <optional>

#include "platform/component.h"

class CameraManager;
class Label;

namespace Corvane {
class CurrencyManager;
class HapticManager;
class UpgradeManager;
}  // namespace Corvane

/// The money on a box.
class LevelEndMoney : public Component {
public:
    void Construct(Ref<Corvane::CurrencyManager> currencyManager) { _currencyManager = currencyManager; }

    /// Only the first call counts.
    void MoneyValueSet(float value) { _rewardedMoney = _rewardedMoney.value_or(value); }
    /// Lets it fall off its box.
    void Drop();
    /// Collects it, once: it shrinks away and then pays.
    void Destroy();
    /// Pays and removes it at once.
    void Collected();

private:
    Ref<Corvane::CurrencyManager> _currencyManager;
    std::optional<float> _rewardedMoney;
    bool _isTaken = false;
};

/// Pays the income upgrade's value, and a sum of its own, as a floating text.
class MoneyCollect : public Component {
public:
    static void Describe(Fields<MoneyCollect>& fields);
    void Construct(Ref<Corvane::HapticManager> hapticManager, Ref<Corvane::UpgradeManager> upgradeManager);

    void LoadData();
    void StartCollectAnim(Vec3 position);

private:
    void OnFirstFrame() override;

    float _incomeDefault = 0;
    Ref<SceneObject> _pickup;

    Ref<Corvane::HapticManager> _hapticManager;
    Ref<Corvane::UpgradeManager> _upgradeManager;
    float _currentIncome = 0;
};

/// A text that credits its amount, floats up and fades.
class MoneyVisualisation : public Component {
public:
    static void Describe(Fields<MoneyVisualisation>& fields);
    void Construct(Ref<Corvane::CurrencyManager> currencyManager, Ref<CameraManager> cameraManager);

    void SetAmount(float amount) { _gainAmount = amount; }
    void Init();

private:
    void OnFirstFrame() override { Init(); }
    void OnUpdate() override;
    void OnDisable() override;

    float _gainAmount = 0;
    float _toYValue = 0;
    Ref<Label> _text;

    Ref<Corvane::CurrencyManager> _currencyManager;
    Ref<CameraManager> _cameraManager;
};
