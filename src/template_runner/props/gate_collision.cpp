/*
 * Passes a gate when the player touches it, and uses the state on the shared parent to turn down
 * the other gates of a group.
 */
#include "template_runner/props/gate_collision.h"

#include "framework/gates/gate.h"
#include "framework/sound/haptic_manager.h"
#include "template_runner/tags.h"

void GateCollision::OnTriggerEnter(Collider& other) {
    if (!tags::Has(other, tags::kPlayer)) return;
    _hapticManager->Vibrate(HapticType::Light);
    const Ref<SceneObject> parent = Object().Parent();
    // A gate whose parent holds no group skips this check and is triggered directly.
    if (const auto group = parent ? parent->GetComponent<Corvane::Gates>() : nullptr) {
        if (group->Interacted()) return;
        group->SetInteractedState(true);
        group->CheckGate();
    }
    GetComponent<Corvane::Gate>()->SetTriggered();
}
