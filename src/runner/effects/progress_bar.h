#pragma once

#include "platform/tween.h"
#include "runner/core/core_mono.h"

class Image;
class Label;

namespace quelbo::runner {

/// Every part is optional.
class ProgressBar : public CoreMono {
public:
    static void Describe(Fields<ProgressBar>& fields);

    void OnCreate() override { SetLevel(1); }

    void SetLevel(int level);
    float Ratio() const { return _ratio; }
    /// Glides to the ratio.
    void SetRatio(float ratio);
    /// Shows the ratio at once.
    void SetRatioNow(float ratio);

    Ref<Image> Bar;
    Ref<SceneObject> Needle;
    /// The needle's local x at 0 and at 1.
    Vec2 NeedleRangePos{0};
    Ref<Label> TextLevel;
    Ref<Label> TextPercent;

private:
    void show(float ratio);

    float _ratio = 0;
    Tween _glide;
};

}  // namespace quelbo::runner
