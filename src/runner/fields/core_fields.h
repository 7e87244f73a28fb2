#pragma once

#include "runner/core/core_obj.h"

namespace quelbo::runner {

enum class FieldType { INT, FLOAT, BOOL };
ENUM_NAMES(FieldType, INT, FLOAT, BOOL)

/// Base of the tunable values, which can keep themselves in the preference store under their Id.
class CoreField {
public:
    struct SaveSwitch {
        static void Describe(Fields<SaveSwitch>& fields) { fields.Add("Enabled", &SaveSwitch::Enabled); }

        bool Enabled = false;
    };

    static void Describe(Fields<CoreField>& fields);
    virtual ~CoreField() = default;

    virtual void Init() {}
    virtual void OnUpdatedValue() { EventOnUpdate.Invoke(); }
    virtual void OnInit() {}
    virtual void OnPreGameStart() {}
    virtual void OnGameStart() {}
    virtual void OnUpdate() {}
    virtual void OnGameOver(bool /*result*/) {}

    std::string Id;
    Event<> EventOnUpdate;
    SaveSwitch SaveAndLoad;
};

/// A number with optional bounds.
class BoundedField : public CoreField {
public:
    static void Describe(Fields<BoundedField>& fields);

    bool Min = false;
    float MinValue = 0;
    bool Max = false;
    float MaxValue = 0;
};

class IntField : public BoundedField {
public:
    static void Describe(Fields<IntField>& fields);

    void Init() override { _Value = getData(Default); }
    /// Not clamped.
    virtual int Value();
    virtual void SetValue(int value);

    int Default = 0;

protected:
    virtual void saveData(int value);
    virtual int getData(int fallback);

private:
    int _Value = 0;
};

class FloatField : public BoundedField {
public:
    struct AddFactor {
        static void Describe(Fields<AddFactor>& fields);

        bool Enabled = false;
        float Value = 0;
    };

    static void Describe(Fields<FloatField>& fields);

    virtual float Value();
    virtual void SetValue(float value);

    float Default = 0;
    AddFactor LevelAddFactor;  // has no effect

protected:
    virtual void saveData(float value);
    virtual float getData(float fallback);

private:
    float clamped(float value) const;

    std::optional<float> _Value;
};

class BoolField : public CoreField {
public:
    static void Describe(Fields<BoolField>& fields);

    bool Value();
    void SetValue(bool value);

    /// In place of SaveAndLoad.
    bool IsEnableSaveAndLoad = true;
    bool Default = true;

protected:
    virtual void saveData(bool value);
    /// Stores the default when nothing is stored.
    virtual bool getData();

private:
    bool _Value = false;
};

/// Also measures how far its target has moved between two updates.
class SpeedField : public FloatField {
public:
    static void Describe(Fields<SpeedField>& fields);

    void OnUpdate() override;
    void SetTarget(const Ref<SceneObject>& target);
    void Restore() { SetValue(Default); }
    virtual Vec3 GetVelocity() const { return _currVelocity; }
    float GetCurrenSpeed() const { return glm::length(GetVelocity()); }

    Ref<SceneObject> Target;

private:
    Vec3 _currVelocity{0};
    Vec3 _lastPos{0};
};

/// Puts a tunable value into a scene. Without an Id it takes its object's name.
class FieldObject : public CoreObj {
public:
    static void Describe(Fields<FieldObject>& fields);

    void OnCreate() override { InitFieldObject(Id.empty() ? Object().Name() : Id, Type); }
    void InitFieldObject(const std::string& id, FieldType type);
    /// The one of its Type.
    CoreField& Field();

    std::string Id;
    FieldType Type = FieldType::INT;
    IntField IntF;
    FloatField FloatF;
    BoolField BoolF;
};

}  // namespace quelbo::runner
