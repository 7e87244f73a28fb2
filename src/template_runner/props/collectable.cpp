/*
 * Collects an object by its distance to the player rather than by touch, while a separate trigger
 * counts the shooter objects that hit it. What a collection yields is left to the listeners of
 * OnCollected.
 */
#include "template_runner/props/collectable.h"

#include "common/utilities/runner_utilities.h"
#include "framework/flow/game_manager.h"
#include "template_runner/player/player_manager.h"
#include "template_runner/tags.h"

void Collectable::Describe(Fields<Collectable>& fields) {
    fields.Add("_speed", &Collectable::_speed)
        .Add("_zOffset", &Collectable::_zOffset)
        .Add("_sliderFillValue", &Collectable::_sliderFillValue)
        .Add("_collectValue", &Collectable::_collectValue)
        .Add("_collectOffset", &Collectable::_collectOffset);
}

void Collectable::Construct(Ref<Corvane::GameManager> gameManager, Ref<PlayerManager> playerManager) {
    _gameManager = gameManager;
    _playerManager = playerManager;
}

void Collectable::OnUpdate() {
    if (_isCollected || _gameManager->GetState() != Corvane::GameState::Game) return;
    // Only z is compared, and the player's is taken from the object's: with an offset of 2, a
    // player at z 8 collects an object at z 10. One already behind the player gives a negative
    // difference and is collected too.
    if (Object().Position().z - _playerManager->Player()->Object().Position().z <= _collectOffset) Collected();
}

void Collectable::Collected() {
    // The flag is set before the event goes out, so a listener that calls Collected again can't
    // fire it twice.
    if (!std::exchange(_isCollected, true)) OnCollected.Invoke(*this);
}

void Collectable::Destroy() {
    RunnerUtilities::DestroyScale(Object());
}

void CollectableCollision::OnTriggerEnter(Collider& other) {
    if (tags::Has(other, tags::kShooterObject)) GetComponent<Collectable>()->AddCollectValue();
}
