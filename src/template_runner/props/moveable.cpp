/*
 * Starts yoyo tweens on an object, and for LoopX on its sparks too, when the first frame comes or
 * Init is called. The types None and Walk start nothing.
 */
#include "template_runner/props/moveable.h"

#include "platform/scene.h"
#include "platform/tween.h"

void Moveable::Describe(Fields<Moveable>& fields) {
    fields.Add("_moveableType", &Moveable::_moveableType)
        .Add("_endPosition", &Moveable::_endPosition)
        .Add("_speed", &Moveable::_speed)
        .AddOptional("_fxSpark1", &Moveable::_fxSpark1)
        .AddOptional("_fxSpark2", &Moveable::_fxSpark2);
}

void Moveable::Init() {
    if (_moveableType == MoveableType::Loop) {
        loop(tween::LocalMove(Object(), {_endPosition.x, Object().Position().y, _endPosition.z}, _speed));
    } else if (_moveableType == MoveableType::LoopX) {
        loop(tween::LocalMoveX(Object(), _endPosition.x, _speed));
        for (const Ref<SceneObject>& spark : {_fxSpark1, _fxSpark2}) {
            // The end is added to the spark's own x: with an end of 3, a spark at 0.5 runs to 3.5
            // and so travels 3.
            if (spark) loop(tween::LocalMoveX(spark, _endPosition.x + spark->LocalPosition().x, _speed));
        }
    }
}

void Moveable::loop(Tween move) const {
    // Being speed based, _speed is a rate and not a duration: a longer way takes more time.
    move.SpeedBased().Ease(Ease::InOutQuad).Yoyo();
}

void Moveable::OnDisable() {
    tween::Kill(Object());
}
