/*
 * Shows a ratio as a fill, a needle position and a percentage. Both setters end in show, which
 * clamps and stores the value, so Ratio gives what is on display and not the goal of a running
 * glide.
 */
#include "runner/effects/progress_bar.h"

#include <fmt/format.h>

#include "common/extensions/transform_extension.h"
#include "common/extensions/value_extensions.h"
#include "platform/canvas/image.h"
#include "platform/canvas/label.h"

namespace quelbo::runner {

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.AddOptional("Bar", &ProgressBar::Bar)
        .AddOptional("Needle", &ProgressBar::Needle)
        .Add("NeedleRangePos", &ProgressBar::NeedleRangePos)
        .AddOptional("TextLevel", &ProgressBar::TextLevel)
        .AddOptional("TextPercent", &ProgressBar::TextPercent);
}

void ProgressBar::SetLevel(int level) {
    if (TextLevel) TextLevel->SetText(fmt::format("LVL {}", level));
}

void ProgressBar::SetRatio(float ratio) {
    constexpr float kGlideSeconds = 0.5f;
    // A glide left running would go on calling show against the new one, which sets out from the
    // value on display and so does not jump.
    _glide.Kill();
    _glide = tween::Value(this, _ratio, ratio, kGlideSeconds, [this](float value) { show(value); }).Ease(Ease::OutExpo);
}

void ProgressBar::SetRatioNow(float ratio) {
    _glide.Kill();
    show(ratio);
}

void ProgressBar::show(float ratio) {
    // A NaN, such as 0 divided by 0, is shown as 0.
    _ratio = std::isnan(ratio) ? 0 : Clamp01(ratio);
    if (TextPercent) TextPercent->SetText(fmt::format("% {}", FloatExtension::FloorToInt(_ratio * 100)));
    if (Bar) Bar->SetFillAmount(_ratio);
    // With a range of -100 to 100, a ratio of 0.25 puts the needle at -50.
    if (Needle) TransformExtension::SetPositionX(*Needle, Lerp(NeedleRangePos.x, NeedleRangePos.y, _ratio), true);
}

}  // namespace quelbo::runner
