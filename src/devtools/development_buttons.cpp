/*
 * The buttons of the development panel: load a level, set the balance, wipe the saves and reset
 * the time scale. The base class connects the Button beside it to OnClicked, which each button
 * overrides. What a button needs from the panel it gets through its parents, and the managers come
 * in through Construct. The level and money buttons also follow an input control and keep its
 * latest value for the click.
 */
#include "devtools/development_buttons.h"

#include "devtools/development_panel.h"
#include "framework/levels/level_manager.h"
#include "framework/save/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/clocks.h"
#include "platform/locale.h"
#include "platform/toast.h"

namespace Corvane {
namespace {

// The toast in DevelopmentButtonResetAll spells out this number, so change both together.
constexpr float kQuitDelaySeconds = 3;
const Color kToastGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// An override must call this one, or the button will not react to clicks.
void DevelopmentButton::Init() {
    GetComponent<Button>()->OnClick.Add(this, &DevelopmentButton::OnClicked);
}

Ref<DevelopmentPanel> DevelopmentButton::panel() const {
    return Object().GetComponentInParent<DevelopmentPanel>();
}

void DevelopmentButtonLevel::Construct(Ref<LevelManager> levelManager, Ref<UIManager> uiManager) {
    _levelManager = levelManager;
    _uiManager = uiManager;
}

void DevelopmentButtonLevel::InitData() {
    const Ref<Dropdown> picker = panel()->GetDropDownLevelAdd()->GetDropdown();
    // The present value is read first because the event reports just later changes. Until InitData
    // has run the index is 0 and a click asks for a level.
    _levelIndex = picker->Value();
    picker->OnValueChanged.Add(this, [this](int position) { _levelIndex = position; });
}

void DevelopmentButtonLevel::OnClicked() {
    // Position 0 of the picker does not count as a level; from 1 on the position is passed on as
    // the level number.
    if (_levelIndex < 1) return toast::Show("Pick a level first.", kToastGrey);
    toast::Show("Level loaded", kToastGrey);
    _levelManager->LoadLevel(_levelIndex);
    // Everything is closed before the start panel opens, since the other order would close that
    // panel too.
    _uiManager->CloseAll();
    _uiManager->Open(UIType::StartPanel, 0, 0);
    panel()->ClosePanel();
}

// The amount is parsed at each edit, not at the click. Before the first edit it is empty, and a
// click then does nothing.
void DevelopmentButtonMoneySave::Init() {
    DevelopmentButton::Init();
    panel()->GetInputFieldMoney()->OnValueChanged.Add(
        this, [this](const std::string& text) { _money = locale::ParseNumber(text); });
}

void DevelopmentButtonMoneySave::OnClicked() {
    if (!_money) return;
    // By way of 0: the difference between a large and a small balance does not fit a float.
    _currencyManager->Add(CurrencyType::Money, -_currencyManager->Get(CurrencyType::Money));
    // A negative amount counts as 0, so entering -50 leaves an empty balance.
    _currencyManager->Add(CurrencyType::Money, static_cast<float>(std::max(*_money, 0.0)));
}

void DevelopmentButtonResetAll::OnClicked() {
    _saveManager->DeleteAll();
    toast::Show("The system will shut down after 3 seconds. Don't forget to kill the game", kToastGrey);
    // Not awaited: the click handler returns while the wait goes on, which leaves time to read the
    // toast.
    quitSoon();
}

// Goes on when the panel is closed meanwhile.
Task DevelopmentButtonResetAll::quitSoon() {
    // Waits in real time, so a game stopped with a time scale of 0 still quits.
    co_await RealDelay(kQuitDelaySeconds);
    application::Quit();
}

void DevelopmentButtonTimeScaleReset::OnClicked() {
    // Goes back to the default that the panel holds, not to a fixed 1.
    clocks::SetTimeScale(panel()->GetDefaultTimeScale());
    toast::Show("Time scale resetted.", kToastGrey);
}

}  // namespace Corvane
