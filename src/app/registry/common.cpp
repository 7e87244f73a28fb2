/*
 * Registers small components that serve no single feature, such as contact listeners and a
 * rotator.
 */
#include "app/registry/registry.h"
#include "common/behaviours/deactivater.h"
#include "common/behaviours/event_system_checker.h"
#include "common/behaviours/material_changer_data.h"
#include "common/behaviours/rotator.h"
#include "common/behaviours/ui_shine_effect.h"
#include "common/listeners/application_state_listener.h"
#include "common/listeners/contact_listeners.h"

void RegisterCommonClasses(ClassRegistry& classes) {
    classes.Add<TriggerListener, CollisionListener, ApplicationStateListener>();
    // No namespace is opened in this function, so the two Corvane classes carry their prefix.
    classes.Add<UIShineEffect, Rotator, EventSystemChecker, Corvane::Deactivater, Corvane::MaterialChangerData>();
}
