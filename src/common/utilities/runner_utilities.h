#pragma once

#include "platform/scene.h"

class Animator;

namespace RunnerUtilities {

/// Shrinks the object to nothing and then deactivates it.
void DestroyScale(const Ref<SceneObject>& object, float scaleDuration = 0.15f);
void ResetAllAnimatorTriggers(Animator& animator);

}  // namespace RunnerUtilities
