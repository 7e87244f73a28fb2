#pragma once

#include "platform/particles.h"
#include "platform/tween.h"

/// Lets an effect play on after the object that carried it has gone. An empty one is ignored.
inline void LeaveBehind(const Ref<ParticleSystem>& effect, float seconds) {
    if (!effect) return;
    const Ref<SceneObject> object = effect->Object();
    object->SetParent(nullptr);
    tween::DelayedCall(object, seconds, [object] { Destroy(object); });
}
