/*
 * Presents the key count and the current step along with the ladder of rewards, taking its values
 * from the manager. Construct has to run before OnEnable, which reads the manager straight away.
 */
#pragma once

#include "framework/ui/popup.h"

class BattlePassManager;
class BattlePassPopupContentView;
class Button;
class Label;
class SignalBus;

class BattlePassPopup : public Corvane::IPopup {
public:
    static void Describe(Fields<BattlePassPopup>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<BattlePassManager> manager);
    void OnEnable() override;
    void OnDisable() override;

    void CloseClicked() { Hide(); }
    void UpdateData();

    /// For a tester's controls.
    void AddKey(int value);
    // Moves on without taking keys, and stays put on the last step.
    void NextPassStep();

private:
    void OnInit() override;
    void OnShow() override;

    Ref<Button> _buttonClose;
    Ref<Label> _keyValueTMPText;
    Ref<Label> _stepLevelValueTMPText;
    Ref<BattlePassPopupContentView> _battlePassPopupContentView;

    Ref<SignalBus> _signalBus;
    Ref<BattlePassManager> _manager;
};
