/*
 * SetData stores the text and hides the bubble, Show grows it and books its own Hide, and Hide
 * shrinks it away.
 */
#include "live/battle_pass/battle_pass_tooltip.h"

#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace {

constexpr float kScaleSeconds = 0.15f;

}  // namespace

void BattlePassTooltip::Describe(Fields<BattlePassTooltip>& fields) {
    fields.Add("_infoTMPText", &BattlePassTooltip::_infoTMPText).Add("_canvasGroup", &BattlePassTooltip::_canvasGroup);
}

void BattlePassTooltip::SetData(const std::string& message) {
    _infoTMPText->SetText(message);
    // Read before the scale is set to 0, because Show grows back to this size.
    _startScale = Object().LocalScale();
    Object().SetLocalScale(0);
    _canvasGroup->Alpha = 0;
}

void BattlePassTooltip::Show(float delay) {
    // An empty text returns before the flag is touched, so it stays false.
    if (_infoTMPText->Text().empty() || std::exchange(_isShowing, true)) return;
    _canvasGroup->Alpha = 1;
    tween::Scale(Object(), _startScale, kScaleSeconds).From(0).Ease(Ease::InOutQuad);
    tween::DelayedCall(this, delay, [this] { Hide(); });
}

void BattlePassTooltip::Hide() {
    tween::Scale(Object(), 0, kScaleSeconds).Ease(Ease::InOutQuad).TiedTo(this).OnComplete([this] {
        _canvasGroup->Alpha = 0;
        // Lowered after the shrink, so a Show during it is ignored.
        _isShowing = false;
    });
}
