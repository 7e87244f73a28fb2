/*
 * Passes calls from content and keys on to the evolve, game and currency managers.
 * EvolveManagerListener also keeps a copy of the experience, refreshed after its own changes and
 * when the maximum is reached; after other changes UpdateCurrentExp has to be called.
 */
#include "devtools/manager_listeners.h"

#include "framework/evolve/evolve_manager.h"
#include "framework/save/currency_manager.h"
#include "platform/input.h"

void EvolveManagerListener::Describe(Fields<EvolveManagerListener>& fields) {
    fields.Operation("AddUpgradeExpPoint", &EvolveManagerListener::AddUpgradeExpPoint)
        .Operation("UpdateCurrentExp", &EvolveManagerListener::UpdateCurrentExp);
}

// Has to run before OnEnable, which uses the manager. The steps are copied, so later edits to the
// asset's list do not show here.
void EvolveManagerListener::Construct(Ref<Corvane::EvolveManager> evolveManager, Ref<Corvane::EvolveData> evolveData) {
    _evolveManager = evolveManager;
    _evolveValues = evolveData->EvolveValues;
    UpdateCurrentExp();
}

void EvolveManagerListener::OnEnable() {
    // Registered under this, the key with which OnDisable removes it, so switching the component
    // off and on does not leave two handlers.
    _evolveManager->OnEvolvedMax.Add(this, [this](const Corvane::EvolveValue&, bool) { UpdateCurrentExp(); });
}

void EvolveManagerListener::OnDisable() {
    if (_evolveManager) _evolveManager->OnEvolvedMax.Remove(this);
}

void EvolveManagerListener::AddExpPoint(float expPoint, bool isSave) {
    _evolveManager->AddExpPoint(expPoint, isSave);
    // The manager changes its target experience at once and animates just the shown value, so this
    // reads the final number without waiting.
    UpdateCurrentExp();
}

void EvolveManagerListener::RemoveExpPoint(float expPoint, bool isSave) {
    _evolveManager->RemoveExpPoint(expPoint, isSave);
    UpdateCurrentExp();
}

void EvolveManagerListener::AddUpgradeExpPoint() {
    _evolveManager->AddUpgradeExpPoint();
    UpdateCurrentExp();
}

void EvolveManagerListener::UpdateCurrentExp() {
    _currentExp = _evolveManager->CurrentExp();
}

void GameManagerListener::OnLateUpdate() {
    if (!input::KeyHeld(Key::LeftControl)) return;
    // Control may be held, but the letter counts on the frame it goes down, so holding both does
    // not repeat the call.
    if (input::KeyDown(Key::X)) _gameManager->GameCompleted();
    if (input::KeyDown(Key::C)) _gameManager->GameFailed();
}

void MoneyManagerListener::Describe(Fields<MoneyManagerListener>& fields) {
    fields.Operation("AddMoney", &MoneyManagerListener::AddMoney)
        .Operation("RemoveMoney", &MoneyManagerListener::RemoveMoney);
}

void MoneyManagerListener::AddMoney(float value) {
    _currencyManager->Add(Corvane::CurrencyType::Money, value);
}

void MoneyManagerListener::RemoveMoney(float value) {
    _currencyManager->Remove(Corvane::CurrencyType::Money, value);
}
