#pragma once

#include "runner/core/core_obj.h"

class CanvasGroup;
class Label;

namespace quelbo::runner {

/// Base of the floating texts, which animate once and go back to their pool.
class UIFxMono : public CoreObj {
public:
    static void Describe(Fields<UIFxMono>& fields);

    void OnDeSpawn() override { FloatValue = 0; }

    virtual void Open(float floatValue) { FloatValue = floatValue; }
    /// Goes back to the pool after DurationTime, if that is set.
    virtual void Play();
    virtual void DestroySelf();
    /// Sets the anchored position.
    void SetPosition(Vec3 position);

    float FloatValue = 0;
    float DurationTime = 0;

private:
    Task expire(CancelToken token);

    CancelSource _expiry;
};

/// Money that fades in, rests, and floats away.
class UIFxScore : public UIFxMono {
public:
    struct ColorClass {
        static void Describe(Fields<ColorClass>& fields);

        int Score = 0;
        Color color;
    };

    static void Describe(Fields<UIFxScore>& fields);

    void OnDisable() override { _animation.Cancel(); }

    void Open(float floatValue) override;
    void Print(float value);

    /// The part that moves and fades.
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> txt;
    bool AutoDestroyWhenAnimCompleted = true;
    std::vector<ColorClass> Colors;  // has no effect

private:
    Task animate(CancelToken token);

    CancelSource _animation;
};

/// Damage that pops up and rises.
class UIFxDamage : public UIFxMono {
public:
    static void Describe(Fields<UIFxDamage>& fields);

    void OnCreate() override;
    void Open(float floatValue) override;

    Ref<SceneObject> scaleAnimContainer;
    Ref<Label> txt;

private:
    void animate();

    float _defaultScale = 1;
};

}  // namespace quelbo::runner
