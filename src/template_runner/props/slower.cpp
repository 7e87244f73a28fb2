/*
 * Asks the player for the Slower state on entering and for Move on leaving, not for the state it
 * had before. The trigger component filters by tag and passes the call on.
 */
#include "template_runner/props/slower.h"

#include "template_runner/player/player_manager.h"
#include "template_runner/tags.h"

void Slower::PlayerEnter() {
    _playerManager->Player()->ChangeState(PlayerStates::Slower);
}

void Slower::PlayerExit() {
    _playerManager->Player()->ChangeState(PlayerStates::Move);
}

void SlowerCollision::OnTriggerEnter(Collider& other) {
    if (tags::Has(other, tags::kPlayer)) GetComponent<Slower>()->PlayerEnter();
}

void SlowerCollision::OnTriggerExit(Collider& other) {
    if (tags::Has(other, tags::kPlayer)) GetComponent<Slower>()->PlayerExit();
}
