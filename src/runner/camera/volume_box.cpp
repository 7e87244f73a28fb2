/*
 * Runs its actions when a contact or a ray meets the volume's conditions. Updates and collisions
 * both end in startActions, which hands each enabled action that has not started to startAction;
 * collisions pass onContact first. A Duration of 0 or more starts a coroutine that later gives the
 * started actions to stopAction. isStarted is set on starting and not cleared on stopping, which
 * is what keeps an action to one run.
 */
#include "runner/camera/volume_box.h"

#include "platform/layers.h"
#include "platform/particles.h"
#include "runner/camera/camera_manager.h"
#include "runner/utils/utils.h"

namespace quelbo::runner {
namespace {

bool admits(const std::vector<std::string>& filter, const std::string& name) {
    return filter.empty() || std::ranges::find(filter, name) != filter.end();
}

}  // namespace

void VolumeBox::BaseAction::Describe(Fields<BaseAction>& fields) {
    fields.Add("Enabled", &BaseAction::Enabled)
        .Add("DelayStart", &BaseAction::DelayStart)
        .Add("Duration", &BaseAction::Duration);
}

void VolumeBox::ActionChangeCam::Describe(Fields<ActionChangeCam>& fields) {
    fields.Add("CamId", &ActionChangeCam::CamId).Add("AnimTime", &ActionChangeCam::AnimTime);
}

void VolumeBox::ActionPlayParticle::Describe(Fields<ActionPlayParticle>& fields) {
    fields.Add("Particle", &ActionPlayParticle::Particle).Add("EmissionRate", &ActionPlayParticle::EmissionRate);
}

void VolumeBox::ActionPlayTutorial::Describe(Fields<ActionPlayTutorial>& fields) {
    fields.Add("StepId", &ActionPlayTutorial::StepId);
}

void VolumeBox::ActionEndLevel::Describe(Fields<ActionEndLevel>& fields) {
    fields.Add("Result", &ActionEndLevel::Result);
}

void VolumeBox::Describe(Fields<VolumeBox>& fields) {
    fields.Add("TypeOfContact", &VolumeBox::TypeOfContact)
        .Add("RayLengthAndDirection", &VolumeBox::RayLengthAndDirection)
        .Add("ChangeCamera", &VolumeBox::ChangeCamera)
        .Add("PlayTutorial", &VolumeBox::PlayTutorial)
        .Add("PlayParticle", &VolumeBox::PlayParticle)
        .Add("EndLevel", &VolumeBox::EndLevel)
        .Add("Layers", &VolumeBox::Layers)
        .Add("Tags", &VolumeBox::Tags);
}

void VolumeBox::OnUpdate() {
    if (TypeOfContact != ContactType::RAY) return;
    // While the ray stays on something, each update comes here again; startActions skips what has
    // started, so the repeats do not run it twice.
    if (!Utils::RAYCAST(Object().Position(), RayLengthAndDirection, Layers).empty()) startActions();
}

void VolumeBox::OnCollisionEnter(const Collision& collision) {
    // The base class broadcasts the collision only if it started an action, so a contact that
    // fails a filter, or comes after all enabled actions have started, raises no signal.
    if (onContact({this, ContactType::COLLISION_ENTER, collision.Other})) CoreMono::OnCollisionEnter(collision);
}

void VolumeBox::OnCollisionExit(const Collision& collision) {
    if (onContact({this, ContactType::COLLISION_EXIT, collision.Other})) CoreMono::OnCollisionExit(collision);
}

bool VolumeBox::onContact(const ContactInfo& contact) {
    const SceneObject& other = contact.Other->Object();
    // startActions stands last so that && reaches it only after both filters and the type have
    // matched; further forward, it would start actions for the wrong contacts.
    return admits(Layers, layers::Name(other.Layer())) && admits(Tags, other.Tag()) && TypeOfContact == contact.Type &&
           startActions();
}

void VolumeBox::startAction(BaseAction& action) {
    if (!action.Enabled || action.isStarted) return;
    // Actions are told apart by address, so the argument must be this object's own member; a copy
    // would match neither branch.
    if (&action == &ChangeCamera && _camManager) _camManager->ChangeCamTo(ChangeCamera.CamId, ChangeCamera.AnimTime);
    if (&action == &PlayParticle && PlayParticle.Particle) {
        PlayParticle.defaultEmission = PlayParticle.Particle->EmissionRate;
        PlayParticle.Particle->Play();
    }
    action.isStarted = true;
    if (action.Duration >= 0) stopActionsAfter(action.Duration);
}

void VolumeBox::stopAction(BaseAction& action) {
    if (&action == &PlayParticle) Utils::SetParticle(PlayParticle.Particle, false);
}

bool VolumeBox::startActions() {
    bool startedAny = false;
    for (BaseAction* action : actions()) {
        if (!action->Enabled || action->isStarted) continue;
        startAction(*action);
        startedAny = true;
    }
    return startedAny;
}

Routine VolumeBox::stopActionsAfter(float seconds) {
    co_await Delay(seconds);
    // A timer stops all started actions, not just the one that set it: of two started together
    // with durations of 2 and 5 seconds, both stop at 2, and stopAction is called on them again at
    // 5.
    for (BaseAction* action : actions()) {
        if (action->Enabled && action->isStarted) stopAction(*action);
    }
}

}  // namespace quelbo::runner
