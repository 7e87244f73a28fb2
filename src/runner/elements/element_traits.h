#pragma once

#include <optional>

#include "platform/scene.h"

class Label;

namespace quelbo::runner {

class ProgressBar;

/// An element's health, with its optional bar and label.
class ClassProperty {
public:
    static constexpr float kUnset = -1;

    static void Describe(Fields<ClassProperty>& fields);

    float Value() const { return _value; }
    /// Never below 0. The first call takes the value before it as the default.
    void SetValue(float value);
    /// Of the default, from 0 to 1.
    float Ratio() const { return defaultValue > 0 ? Clamp01(_value / defaultValue) : 0; }
    void Reset() { SetValue(defaultValue == kUnset ? _value : defaultValue); }

    bool Enabled = false;
    float defaultValue = kUnset;
    Ref<ProgressBar> UIBar;
    Ref<Label> Text;

private:
    float _value = 0;
};

/// The pulse with which an element answers a shot.
struct ShakeInfo {
    static void Describe(Fields<ShakeInfo>& fields);

    bool Enabled = false;
    /// The element's own object when empty.
    Ref<SceneObject> Object;
    float Magnitude = 1;
    Vec3 defaultScale{1};
};

/// Moves an element to and fro along its own axes, between limits measured along the world's from where it started.
class MoverClass {
public:
    static void Describe(Fields<MoverClass>& fields);

    void Init(SceneObject& target);
    void Step();

    bool Enabled = false;
    float SpeedX = 0;
    Vec2 LimitX{-3, 3};
    float SpeedZ = 0;
    Vec2 LimitZ{-3, 3};

private:
    Ref<SceneObject> _target;
    Vec3 _defPos{0};
    float _dirX = 1;
    float _dirZ = 1;
};

/// A number that is drawn at its first reading.
class RandomFloatField {
public:
    static void Describe(Fields<RandomFloatField>& fields);

    float Value();

    float Min = 0;
    float Max = 0;

private:
    std::optional<float> _value;
};

struct RandAmountClass {
    static void Describe(Fields<RandAmountClass>& fields);

    bool Enabled = false;
    RandomFloatField Value;
};

}  // namespace quelbo::runner
