/*
 * Shows one reward and turns a tap into a tooltip, a claim or nothing, depending on the state. A
 * tap does not change the state: whoever handles OnClick has to call ChangeState, or a further tap
 * would claim again.
 */
#include "live/battle_pass/battle_pass_button.h"

#include "framework/sound/game_sounds.h"
#include "live/battle_pass/battle_pass_tooltip.h"
#include "platform/canvas.h"
#include "platform/scene.h"

namespace {

using enum BattlePassButtonStateType;

constexpr float kTooltipSeconds = 1;

}  // namespace

void BattlePassButton::Describe(Fields<BattlePassButton>& fields) {
    fields.Add("_button", &BattlePassButton::_button)
        .Add("_icon", &BattlePassButton::_icon)
        .Add("_valueTMPText", &BattlePassButton::_valueTMPText)
        .Add("_tooltip", &BattlePassButton::_tooltip)
        .Add("_buttonType", &BattlePassButton::_buttonType)
        .Add("_readyImage", &BattlePassButton::_readyImage)
        .Add("_claimedImage", &BattlePassButton::_claimedImage)
        .Add("OnClick", &BattlePassButton::OnClick);
}

void BattlePassButton::OnCreate() {
    _button->OnClick.Add(this, &BattlePassButton::OnClicked);
}

// Leaves the state alone, so a button given a new reward keeps its old state until ChangeState is
// called.
void BattlePassButton::SetData(const BattlePassItem& item, const BattlePassItemResource& resource) {
    _item = item;
    _tooltip->SetData(item.TooltipMessage);
    _icon->Picture = resource.Icon;
    _valueTMPText->SetText(resource.TextFor(item.Value));
}

void BattlePassButton::ChangeState(BattlePassButtonStateType state) {
    _stateType = state;
    // Default turns both images off. Either may be missing from the layout, hence the tests.
    if (_readyImage) _readyImage->SetActive(state == Ready);
    if (_claimedImage) _claimedImage->SetActive(state == Claimed);
}

void BattlePassButton::OnClicked() {
    if (_stateType == Default) _tooltip->Show(kTooltipSeconds);
    // Claimed gets past neither test, so tapping a reward already taken does nothing.
    if (_stateType != Ready) return;
    OnClick.Invoke(*this);
    // The sound follows the listeners' work. A button of type None claims silently.
    if (_buttonType == ButtonTypes::Paid) game::GameSounds::ROPEPASS_CLAIM_PAID();
    if (_buttonType == ButtonTypes::Free) game::GameSounds::ROPEPASS_CLAIM_FREE();
}
