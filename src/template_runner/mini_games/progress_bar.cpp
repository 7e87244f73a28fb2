#include "template_runner/mini_games/progress_bar.h"

#include <fmt/format.h>

#include "common/extensions/value_extensions.h"
#include "platform/canvas_tweens.h"

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Add("_progressFillTime", &ProgressBar::_progressFillTime)
        .Add("_progressMultiplier", &ProgressBar::_progressMultiplier)
        .Add("_needleStartXAndEndXValue", &ProgressBar::_needleStartXAndEndXValue)
        .Add("_fillImage", &ProgressBar::_fillImage)
        .Add("_levelTMP", &ProgressBar::_levelTMP)
        .Add("_needleTMP", &ProgressBar::_needleTMP)
        .Add("_needle", &ProgressBar::_needle);
}

void ProgressBar::Fill(float share) {
    if (share <= 0) return;
    _gathered += _progressMultiplier * share;
    const float shown = std::min(_gathered, 1.f);
    glideTo(shown).OnUpdate([this, shown] { showPercent(shown); }).OnComplete([this] {
        if (_gathered > 1) AddLevel();
    });
}

void ProgressBar::AddLevel() {
    ++_level;
    if (_levelTMP) _levelTMP->SetText(fmt::format("LVL {}", _level));
    reset();
}

void ProgressBar::reset() {
    _gathered = std::max(_gathered - 1, 0.f);
    glideTo(0).OnUpdate([this] { showPercent(_fillImage->FillAmount()); }).OnComplete([this] {
        Fill(std::exchange(_gathered, 0) / _progressMultiplier);
    });
}

Tween ProgressBar::glideTo(float amount) {
    _fillTween.Kill();
    _needleTween.Kill();
    const float needleX = Lerp(_needleStartXAndEndXValue.x, _needleStartXAndEndXValue.y, amount);
    _needleTween = tween::AnchoredMoveX(_needle, needleX, _progressFillTime).Ease(Ease::Linear);
    return _fillTween = tween::Fill(_fillImage, amount, _progressFillTime).Ease(Ease::Linear).TiedTo(this);
}

void ProgressBar::showPercent(float amount) {
    _needleTMP->SetText(fmt::format("%{}", FloatExtension::RoundToInt(amount * 100)));
}
