/*
 * Describes an obstacle's tunable fields and adds its own particle and sound to the handling of
 * player hits that it shares with other elements.
 */
#include "runner/elements/obstacle.h"

#include "framework/sound/game_sounds.h"

namespace quelbo::runner {

void Obstacle::Describe(Fields<Obstacle>& fields) {
    fields.Add("LosePoint", &Obstacle::LosePoint)
        .Add("_BackSpeed", &Obstacle::_BackSpeed)
        .Add("_BackSpeedDuration", &Obstacle::_BackSpeedDuration)
        .Add("_DamageToPlayer", &Obstacle::_DamageToPlayer);
}

void Obstacle::HitFromPlayer(float amount) {
    // The shared handling comes first, so the particle starts after the hit has been applied.
    LevelElement::HitFromPlayer(amount);
    PlayParticle("Hit");
}

void Obstacle::playSoundHitFromPlayer() {
    game::GameSounds::HIT_TO_OBSTACLE();
}

}  // namespace quelbo::runner
