/*
 * Implements tunable values that live in the preference store while their save switch is on, and
 * in memory otherwise. A SetValue call takes the value, bounded if it is a number, saves it if
 * asked to and only then calls OnUpdatedValue, so listeners find the new value in place. The Id is
 * the store's key and has to be set before a saving field is read or written. FieldObject carries
 * one field of each type under a common Id and lets its Type pick among them.
 */
#include "runner/fields/core_fields.h"

#include "common/extensions/value_extensions.h"
#include "platform/stores.h"

namespace quelbo::runner {

void CoreField::Describe(Fields<CoreField>& fields) {
    fields.Add("Id", &CoreField::Id)
        .Add("EventOnUpdate", &CoreField::EventOnUpdate)
        .Add("SaveAndLoad", &CoreField::SaveAndLoad);
}

void BoundedField::Describe(Fields<BoundedField>& fields) {
    fields.Add("Min", &BoundedField::Min).Add("MinValue", &BoundedField::MinValue);
    fields.Add("Max", &BoundedField::Max).Add("MaxValue", &BoundedField::MaxValue);
}

void IntField::Describe(Fields<IntField>& fields) {
    fields.Add("Default", &IntField::Default).Add("_Value", &IntField::_Value);
}

int IntField::Value() {
    // While saving is on, the store is read on each call and _Value is bypassed, so the two need
    // not agree.
    return SaveAndLoad.Enabled ? getData(Default) : _Value;
}

void IntField::SetValue(int value) {
    // Bounds are floored to whole numbers, also below zero: a MaxValue of 9.7 caps at 9, and one
    // of -0.5 caps at -1.
    if (Min) value = std::max(value, FloatExtension::FloorToInt(MinValue));
    if (Max) value = std::min(value, FloatExtension::FloorToInt(MaxValue));
    _Value = value;
    saveData(value);
    OnUpdatedValue();
}

void IntField::saveData(int value) {
    if (SaveAndLoad.Enabled) stores::Preferences().Save(Id, value);
}

int IntField::getData(int fallback) {
    return SaveAndLoad.Enabled ? stores::Preferences().Load(Id, fallback) : fallback;
}

void FloatField::AddFactor::Describe(Fields<AddFactor>& fields) {
    fields.Add("Enabled", &AddFactor::Enabled).Add("Value", &AddFactor::Value);
}

void FloatField::Describe(Fields<FloatField>& fields) {
    fields.Add("Default", &FloatField::Default).Add("LevelAddFactor", &FloatField::LevelAddFactor);
}

float FloatField::Value() {
    // _Value is empty until the first SetValue, and Default stands in for it. Clamping on reading
    // as well keeps stored and default numbers within bounds: a stored 12 reads as 10 under a
    // maximum of 10.
    return clamped(SaveAndLoad.Enabled ? getData(Default) : _Value.value_or(Default));
}

void FloatField::SetValue(float value) {
    _Value = clamped(value);
    if (SaveAndLoad.Enabled) saveData(*_Value);
    OnUpdatedValue();
}

void FloatField::saveData(float value) {
    stores::Preferences().Save(Id, value);
}

float FloatField::getData(float fallback) {
    return stores::Preferences().Load(Id, fallback);
}

float FloatField::clamped(float value) const {
    // The maximum is applied last and wins if the bounds cross: with a minimum of 5 and a maximum
    // of 3, the result is 3.
    if (Min) value = std::max(value, MinValue);
    return Max ? std::min(value, MaxValue) : value;
}

void BoolField::Describe(Fields<BoolField>& fields) {
    fields.Add("IsEnableSaveAndLoad", &BoolField::IsEnableSaveAndLoad)
        .Add("Default", &BoolField::Default)
        .Add("_Value", &BoolField::_Value);
}

bool BoolField::Value() {
    return IsEnableSaveAndLoad ? getData() : _Value;
}

void BoolField::SetValue(bool value) {
    _Value = value;
    if (IsEnableSaveAndLoad) saveData(value);
    OnUpdatedValue();
}

void BoolField::saveData(bool value) {
    stores::Preferences().Save(Id, value ? 1 : 0);
}

bool BoolField::getData() {
    // Once this first read has written the key, a later change of Default no longer affects the
    // value.
    if (!stores::Preferences().Has(Id)) saveData(Default);
    return stores::Preferences().Load(Id, Default ? 1 : 0) == 1;
}

void SpeedField::Describe(Fields<SpeedField>& fields) {
    fields.Add("Target", &SpeedField::Target);
}

void SpeedField::OnUpdate() {
    // The exchange records the new position and hands back the previous one. The result is a
    // distance per update, not per second: moving from z 3 to z 5 gives 2 along z. Without a
    // target the last velocity stands.
    if (Target) _currVelocity = Target->Position() - std::exchange(_lastPos, Target->Position());
}

void SpeedField::SetTarget(const Ref<SceneObject>& target) {
    Target = target;
    // Records the new target's position at once, so that the next update measures from there.
    OnUpdate();
}

void FieldObject::Describe(Fields<FieldObject>& fields) {
    fields.Add("Id", &FieldObject::Id).Add("Type", &FieldObject::Type);
    fields.Add("IntF", &FieldObject::IntF).Add("FloatF", &FieldObject::FloatF).Add("BoolF", &FieldObject::BoolF);
}

void FieldObject::InitFieldObject(const std::string& id, FieldType type) {
    // The shared Id means that the field chosen by Type saves under the same key whichever it is.
    Id = IntF.Id = FloatF.Id = BoolF.Id = id;
    Type = type;
}

CoreField& FieldObject::Field() {
    if (Type == FieldType::INT) return IntF;
    if (Type == FieldType::FLOAT) return FloatF;
    return BoolF;
}

}  // namespace quelbo::runner
