/*
 * Declares thin components that each wrap one manager, handed over through Construct. Their
 * methods use that manager directly, so Construct has to come before the other calls. Two of them
 * also hold copies of manager state for reading, which are as fresh as their last refresh.
 */
#pragma once

#include "framework/evolve/evolve_data.h"
#include "framework/flow/game_manager.h"
#include "platform/component.h"

// Components through which a developer's content reaches the services.

namespace Corvane {
// Forward declarations are enough for types held through Ref. The evolve data and game manager
// headers are included because EvolveValue and GameState are stored by value.
class CurrencyManager;
class EvolveManager;
}  // namespace Corvane

class EvolveManagerListener : public Component {
public:
    static void Describe(Fields<EvolveManagerListener>& fields);
    void Construct(Ref<Corvane::EvolveManager> evolveManager, Ref<Corvane::EvolveData> evolveData);
    void OnEnable() override;
    void OnDisable() override;

    void AddExpPoint(float expPoint, bool isSave);
    void RemoveExpPoint(float expPoint, bool isSave);
    void AddUpgradeExpPoint();
    void UpdateCurrentExp();

    // Refers to the component's own list, so it must not be used after the component is gone.
    const std::vector<Corvane::EvolveValue>& EvolveValues() const { return _evolveValues; }
    float CurrentExp() const { return _currentExp; }

private:
    Ref<Corvane::EvolveManager> _evolveManager;
    std::vector<Corvane::EvolveValue> _evolveValues;
    float _currentExp = 0;
};

/// Left Control with X completes the run, and with C fails it.
class GameManagerListener : public Component {
public:
    void Construct(Ref<Corvane::GameManager> gameManager) { _gameManager = gameManager; }
    // Sampled once per update. A run that OnLateUpdate ends by key shows in GameState() from the
    // next update on.
    void OnUpdate() override { _gameState = _gameManager->GetState(); }
    void OnLateUpdate() override;

    Corvane::GameState GameState() const { return _gameState; }

private:
    Ref<Corvane::GameManager> _gameManager;
    Corvane::GameState _gameState = Corvane::GameState::Start;
};

class MoneyManagerListener : public Component {
public:
    static void Describe(Fields<MoneyManagerListener>& fields);
    void Construct(Ref<Corvane::CurrencyManager> currencyManager) { _currencyManager = currencyManager; }

    void AddMoney(float value);
    void RemoveMoney(float value);

private:
    Ref<Corvane::CurrencyManager> _currencyManager;
};
