#pragma once

#include "platform/component.h"
#include "platform/tween.h"

class Image;
class Label;
class Rect;

/// A mini game's bar, with a needle that shows the percentage. What overflows starts the next level's bar.
class ProgressBar : public Component {
public:
    static void Describe(Fields<ProgressBar>& fields);

    int Level() const { return _level; }
    /// Adds a share of the whole bar.
    void Fill(float share);
    void AddLevel();

private:
    void OnFirstFrame() override { reset(); }
    void gather(float amount);
    void reset();
    Tween glideTo(float amount);
    void showPercent(int percent);

    float _progressFillTime = 0;
    float _progressMultiplier = 1;
    Vec2 _needleStartXAndEndXValue{0};
    Ref<Image> _fillImage;
    Ref<Label> _levelTMP;  // optional
    Ref<Label> _needleTMP;
    Ref<Rect> _needle;

    int _level = 1;
    /// What this level has gathered, above 1 when it overflows. The image lags behind, so a second fill that read the
    /// image would lose a part of the first.
    float _gathered = 0;
    Tween _fillTween, _needleTween;
};
