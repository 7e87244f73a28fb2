/*
 * Animates a bar that carries its overflow into the next level. The gathered amount is the truth,
 * and the image and needle only glide towards it. A full glide that has overflowed raises the
 * level, empties the bar and then gathers what was left over.
 */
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
    if (share > 0) gather(_progressMultiplier * share);
}

void ProgressBar::gather(float amount) {
    _gathered += amount;
    // The image stops at full while the sum keeps the excess: 0.7 and then 0.6 show 1 but hold
    // 1.3.
    const float shown = std::min(_gathered, 1.f);
    glideTo(shown)
        .OnUpdate([this, shown] { showPercent(static_cast<int>(std::round(shown * 100))); })
        .OnComplete([this] {
            // Exactly 1 leaves the bar full at the same level, and the next fill raises it.
            if (_gathered > 1) AddLevel();
        });
}

void ProgressBar::AddLevel() {
    ++_level;
    if (_levelTMP) _levelTMP->SetText(fmt::format("LVL {}", _level));
    reset();
}

void ProgressBar::reset() {
    // From 1.3 this leaves 0.3, and from 2.5 it leaves 1.5, which raises the level once more. The
    // floor of 0 covers a call before the bar is full.
    _gathered = std::max(_gathered - 1, 0.f);
    const auto countDown = [this] { showPercent(FloatExtension::RoundToInt(_fillImage->FillAmount() * 100)); };
    glideTo(0).OnUpdate(countDown).OnComplete([this] {
        // The overflow has been multiplied once already.
        if (_gathered > 0) gather(std::exchange(_gathered, 0));
    });
}

Tween ProgressBar::glideTo(float amount) {
    _fillTween.Kill();
    _needleTween.Kill();
    const float needleX = Lerp(_needleStartXAndEndXValue.x, _needleStartXAndEndXValue.y, amount);
    _needleTween = tween::AnchoredMoveX(_needle, needleX, _progressFillTime).Ease(Ease::Linear);
    return _fillTween = tween::Fill(_fillImage, amount, _progressFillTime).Ease(Ease::Linear).TiedTo(this);
}

void ProgressBar::showPercent(int percent) {
    _needleTMP->SetText(fmt::format("%{}", percent));
}
