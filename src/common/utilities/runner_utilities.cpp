/*
 * Helpers for runner objects: a timed shrink that ends in deactivation, and a reset of animator
 * triggers.
 */
#include "common/utilities/runner_utilities.h"

#include "platform/animator.h"
#include "platform/tween.h"

void RunnerUtilities::DestroyScale(const Ref<SceneObject>& object, float scaleDuration) {
    // The reference is captured by value because the callback runs after this function has
    // returned.
    tween::Scale(object, 0, scaleDuration).Ease(Ease::Linear).OnComplete([object] {
        tween::Kill(object);
        object->SetActive(false);
    });
}

void RunnerUtilities::ResetAllAnimatorTriggers(Animator& animator) {
    animator.ResetTriggers();
}
