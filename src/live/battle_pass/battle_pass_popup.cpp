/*
 * Shows the player's keys, the price of the current step and the step's number, and redraws them
 * when the manager announces a change. Opening it also makes the list of rows update and scroll to
 * the current step. The signal is followed only between OnEnable and OnDisable.
 */
#include "live/battle_pass/battle_pass_popup.h"

#include <fmt/format.h>

#include "common/signals/reward_signals.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/battle_pass/battle_pass_popup_content_view.h"
#include "platform/canvas.h"
#include "platform/signal_bus.h"

void BattlePassPopup::Describe(Fields<BattlePassPopup>& fields) {
    fields.Add("_buttonClose", &BattlePassPopup::_buttonClose)
        .Add("_keyValueTMPText", &BattlePassPopup::_keyValueTMPText)
        .Add("_stepLevelValueTMPText", &BattlePassPopup::_stepLevelValueTMPText)
        .Add("_battlePassPopupContentView", &BattlePassPopup::_battlePassPopupContentView)
        .Operation("AddKey", &BattlePassPopup::AddKey)
        .Operation("NextPassStep", &BattlePassPopup::NextPassStep);
}

void BattlePassPopup::Construct(Ref<SignalBus> signalBus, Ref<BattlePassManager> manager) {
    _signalBus = signalBus;
    _manager = manager;
}

void BattlePassPopup::OnInit() {
    _buttonClose->OnClick.Add(this, &BattlePassPopup::CloseClicked);
}

void BattlePassPopup::OnEnable() {
    // Reads the values afresh, since changes made while the popup was disabled did not reach it.
    UpdateData();
    _signalBus->Subscribe<BattlePassSetUpdateSignal>(this, &BattlePassPopup::UpdateData);
}

void BattlePassPopup::OnDisable() {
    _signalBus->Unsubscribe<BattlePassSetUpdateSignal>(this);
}

void BattlePassPopup::OnShow() {
    _battlePassPopupContentView->UpdateData();
}

void BattlePassPopup::UpdateData() {
    _keyValueTMPText->SetText(
        fmt::format("{}/{}", _manager->GetBattlePassKeyCount(), _manager->GetCurrentStep().RequiredKey));
    _stepLevelValueTMPText->SetText(std::to_string(_manager->GetStepLevel()));
}

void BattlePassPopup::AddKey(int value) {
    _manager->AddKey(value, false);
    // The manager answers with BattlePassKeyAddedSignal, which this popup does not follow, so the
    // labels are redrawn by hand.
    UpdateData();
}

void BattlePassPopup::NextPassStep() {
    _manager->NextStep();
    // NextStep fires no signal, so this redraw is needed too.
    UpdateData();
}
