/*
 * Sends each chosen kind to AudioManager::PlayRandom with looping left off; playAlone differs from
 * play only in passing dontDuplicate as true.
 */
#include "framework/sound/game_sounds.h"

#include "framework/sound/audio_manager.h"
#include "platform/logging.h"

namespace game {

void GameSounds::ADD_ROPE_IN_GAME() {
    logging::Verbose("ADD_ROPE_IN_GAME");
    play(AddRopeInGame);
}

void GameSounds::play(AudioClipType type) {
    AudioManager::PlayRandom(type);
}

void GameSounds::playAlone(AudioClipType type) {
    AudioManager::PlayRandom(type, /*dontDuplicate=*/true);
}

}  // namespace game
