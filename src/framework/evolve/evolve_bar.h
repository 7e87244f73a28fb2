#pragma once

#include "platform/component.h"

class Image;
class Label;

namespace Corvane {

class EvolveManager;
struct EvolveValue;

/// Shows the way from the current evolve step to the next. The manager works only in a scene that has one.
class EvolveBar : public Component {
public:
    static void Describe(Fields<EvolveBar>& fields);
    void Construct(Ref<EvolveManager> evolveManager);

    Ref<Image> FillImage() const { return _fillImage; }
    /// Where collected experience flies to.
    Ref<SceneObject> TargetTransform() const { return _targetTransform; }

    void InitEvolveBar();
    void EnableMax();
    void DisableMax();
    void UpdateFillAmount(float startValue, float targetValue, float currentValue);
    void UpdateEvolveIcon(int evolveIndex, const std::vector<EvolveValue>& steps, bool isDowngrade);
    void NextEvolve();
    static void AddScaleEffect(SceneObject& object);

private:
    Ref<Image> _fillImage, _currentIconImage;
    /// Of the next step.
    Ref<Image> _evolveIconImage;
    Ref<Label> _maxTMPText;
    Ref<SceneObject> _targetTransform;
    Ref<EvolveManager> _evolveManager;
};

}  // namespace Corvane
