#include "game/character/player_char.h"

#include "game/character/char_skin.h"
#include "game/player/player.h"
#include "platform/animator.h"
#include "runner/effects/particles.h"

namespace game {
namespace {

constexpr const char* kGoldParticle = "GoldMode";

}  // namespace

void PlayerChar::OnGameStart() {
    Char::OnGameStart();
    // On a calendar level the figure rides a skateboard instead of running.
    if (CharType == ECharType::PREVIEW || IsCalendarLevel) return;
    if (const Ref<CharSkin> skin = currentSkin()) skin->Anim->SetFloat(KEY_ANIM_PARAM_IDLE, 1);
}

void PlayerChar::OnEnableGoldMode() {
    _player->PlayParticle(kGoldParticle);
}

void PlayerChar::OnDisableGoldMode() {
    if (_player->particles) _player->particles->Stop(kGoldParticle);
}

}  // namespace game
