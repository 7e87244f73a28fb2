/*
 * Holds the small parts that level elements are built from: health with its displays, a to-and-fro
 * mover and a number drawn once. The owning element drives them, calling Init before the mover's
 * steps and SetValue for each change of health.
 */
#include "runner/elements/element_traits.h"

#include "common/extensions/value_extensions.h"
#include "platform/canvas/label.h"
#include "platform/chance.h"
#include "platform/clocks.h"
#include "runner/effects/progress_bar.h"

namespace quelbo::runner {
namespace {

float randomDirection() {
    return chance::Int(0, 2) == 0 ? -1 : 1;
}

// Sets the direction instead of flipping it. With limits of -3 and 3, an offset of 3.2 gives -1,
// and if the next step only gets back to 3.1 it stays -1, so the element does not jitter at the
// edge.
void turnAtLimits(float& direction, float offset, Vec2 limits) {
    if (offset > limits.y) direction = -1;
    if (offset < limits.x) direction = 1;
}

}  // namespace

void ClassProperty::Describe(Fields<ClassProperty>& fields) {
    fields.Add("Enabled", &ClassProperty::Enabled)
        .Add("Value", &ClassProperty::_value)
        .Add("defaultValue", &ClassProperty::defaultValue)
        .AddOptional("UIBar", &ClassProperty::UIBar)
        .AddOptional("Text", &ClassProperty::Text);
}

void ClassProperty::SetValue(float value) {
    // Has to come before the value is overwritten. Starting from 10, SetValue(7) keeps 10 as the
    // default, and Ratio gives 0.7.
    if (defaultValue == kUnset) defaultValue = _value;
    _value = std::max(value, 0.0f);
    if (UIBar) UIBar->SetRatio(Ratio());
    if (Text) Text->SetText(std::to_string(FloatExtension::FloorToInt(_value)));
}

void ShakeInfo::Describe(Fields<ShakeInfo>& fields) {
    fields.Add("Enabled", &ShakeInfo::Enabled)
        .Add("Object", &ShakeInfo::Object)
        .Add("Magnitude", &ShakeInfo::Magnitude);
}

void MoverClass::Describe(Fields<MoverClass>& fields) {
    fields.Add("Enabled", &MoverClass::Enabled);
    fields.Add("SpeedX", &MoverClass::SpeedX).Add("LimitX", &MoverClass::LimitX);
    fields.Add("SpeedZ", &MoverClass::SpeedZ).Add("LimitZ", &MoverClass::LimitZ);
}

void MoverClass::Init(SceneObject& target) {
    _target = target;
    _defPos = target.Position();
    _dirX = randomDirection();
    _dirZ = randomDirection();
}

// Does nothing until Init has given a target. A negative speed counts as 0, so it stops that axis
// and does not reverse it.
void MoverClass::Step() {
    if (!_target) return;
    const Vec3 velocity =
        _target->Right() * std::max(SpeedX, 0.0f) * _dirX + _target->Forward() * std::max(SpeedZ, 0.0f) * _dirZ;
    _target->Move(velocity * clocks::Delta());
    const Vec3 offset = _target->Position() - _defPos;
    turnAtLimits(_dirX, offset.x, LimitX);
    turnAtLimits(_dirZ, offset.z, LimitZ);
}

void RandomFloatField::Describe(Fields<RandomFloatField>& fields) {
    fields.Add("Min", &RandomFloatField::Min).Add("Max", &RandomFloatField::Max);
}

// Later calls return the first draw, even if Min or Max has changed since.
float RandomFloatField::Value() {
    if (!_value) _value = chance::Between(Min, Max);
    return *_value;
}

void RandAmountClass::Describe(Fields<RandAmountClass>& fields) {
    fields.Add("Enabled", &RandAmountClass::Enabled).Add("Value", &RandAmountClass::Value);
}

}  // namespace quelbo::runner
