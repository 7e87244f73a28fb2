#pragma once

#include "platform/component.h"
#include "platform/sprite.h"

class Image;
class Label;
class Rect;
class Slider;

enum class BattlePassProgressBarDotType { Default, Claimed };

/// A step's number on the bar, which gives way to a mark once the step is passed.
class BattlePassProgressBarDot : public Component {
public:
    static void Describe(Fields<BattlePassProgressBarDot>& fields);

    void SetIndex(int index) { _index = index; }
    void SetPositionY(float y);
    void ChangeState(BattlePassProgressBarDotType state);

private:
    Ref<Image> _backgroundImage;
    Sprite _defaultSprite;
    Sprite _claimedSprite;
    Ref<Label> _progressTMPText;

    int _index = 0;
};

/// Runs down the list of steps and is filled as far as the current one. Set the heights before making the dots.
class BattlePassProgressBar : public Component {
public:
    static void Describe(Fields<BattlePassProgressBar>& fields);

    void CreateDot(int count, int stepLevelIndex);
    void UpdateData(int stepLevelIndex);

    float CalculateDotPositionY(int index) const { return -(StartHeight + ItemHeight * (index + 1)); }
    float CalculateSliderValue(int index) const { return -CalculateDotPositionY(index) / ContentHeight; }

    float StartHeight = 0;
    float ItemHeight = 0;
    float ContentHeight = 1;

private:
    Ref<SceneObject> _dotTransform;
    Ref<Slider> _slider;
    Ref<BattlePassProgressBarDot> _dotTemplate;

    std::vector<Ref<BattlePassProgressBarDot>> _createDots;
};
