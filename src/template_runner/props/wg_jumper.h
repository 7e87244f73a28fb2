#pragma once

#include "platform/component.h"

class Animator;
class TriggerListener;

enum class JumperTypes { None, Jumper, Jumper1, Jumper2 };
ENUM_NAMES(JumperTypes, None, Jumper, Jumper1, Jumper2)

/// A pad that springs when it is touched. It does not move the player.
class WGJumper : public Component {
public:
    static void Describe(Fields<WGJumper>& fields);

    JumperTypes Type() const { return _type; }
    void SetData(float distance) { _jumpDistance = distance; }
    std::pair<float, JumperTypes> GetData() const { return {_jumpDistance, _type}; }

private:
    void OnCreate() override;

    float _jumpDistance = 0;
    Ref<TriggerListener> _triggerListener;
    Ref<Animator> _animator;
    JumperTypes _type = JumperTypes::None;
};
