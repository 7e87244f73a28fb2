/*
 * Binds the fields of a skin, hides its rope marker on creation, and retires the skin by stopping
 * its routines and switching it off.
 */
#include "game/character/char_skin.h"

#include "platform/animator.h"
#include "platform/scene.h"

namespace game {

void CharSkin::Describe(Fields<CharSkin>& fields) {
    fields.Add("ScaleRopeHolder", &CharSkin::ScaleRopeHolder)
        .AddOptional("RopeTransformReference", &CharSkin::RopeTransformReference)
        .Add("Anim", &CharSkin::Anim);
}

void CharSkin::OnCreate() {
    // The marker is optional. Char reads only its position and scale, so it can stay hidden.
    if (RopeTransformReference) RopeTransformReference->SetActive(false);
}

void CharSkin::DestroySelf() {
    StopRoutines();
    Object().SetActive(false);
}

}  // namespace game
