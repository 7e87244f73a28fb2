/*
 * Adds to Char what only the player's figure does: its skin's start animation and the gold mode
 * particles.
 */
#pragma once

#include "game/character/char.h"

namespace game {

class Player;

/// The main character.
class PlayerChar : public Char {
public:
    void Construct(Ref<Player> player) { _player = player; }

    void OnGameStart() override;

private:
    void OnEnableGoldMode() override;
    void OnDisableGoldMode() override;

    Ref<Player> _player;
};

}  // namespace game
