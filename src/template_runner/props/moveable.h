#pragma once

#include "platform/component.h"

class Tween;

enum class MoveableType { None, Walk, Loop, LoopX };
ENUM_NAMES(MoveableType, None, Walk, Loop, LoopX)

/// Moves its object to and fro between where it stands and an end position.
class Moveable : public Component {
public:
    static void Describe(Fields<Moveable>& fields);

    void Init();

private:
    void OnFirstFrame() override { Init(); }
    void OnDisable() override;
    void loop(Tween move) const;

    MoveableType _moveableType = MoveableType::None;
    Vec3 _endPosition{0};
    float _speed = 1;
    Ref<SceneObject> _fxSpark1, _fxSpark2;  // optional
};
