/*
 * Keeps the best distance in the save file and stands a marker at it. The start of a run loads the
 * value and places the marker; the end compares the player's z with the marker's and, if the
 * player got farther, saves the new best and plays the drop.
 */
#include "game/end_level/high_score_object.h"

#include "common/extensions/value_extensions.h"
#include "game/player/player.h"
#include "platform/stores.h"
#include "platform/tween.h"

namespace game {
namespace {

constexpr float kDropSeconds = 0.7f;

}  // namespace

void HighScoreObject::Describe(Fields<HighScoreObject>& fields) {
    fields.Add("SaveId", &HighScoreObject::SaveId).Add("AnimYOffset", &HighScoreObject::AnimYOffset);
}

void HighScoreObject::OnGameStart() {
    const int best = Load();
    Object().SetActive(best > 0);
    if (best > 0) Object().SetPosition({Object().Position().x, Object().Position().y, best});
}

void HighScoreObject::OnGameOver() {
    if (_player->Object().Position().z <= Object().Position().z) return;
    Object().SetActive(true);
    Save();
    // A drop still under way would leave y in mid-air. Finishing it first makes `height` the
    // resting height, so the marker does not creep upwards.
    tween::Complete(Object());
    const float height = Object().Position().y;
    tween::MoveY(Object(), height, kDropSeconds).From(height + AnimYOffset).Ease(Ease::InOutBounce);
}

int HighScoreObject::Load() const {
    return stores::SaveFile().LoadWithin(SaveId, 0);
}

void HighScoreObject::Save() {
    // Rounds down: a run that ends at 57.8 is saved as 57.
    stores::SaveFile().Save(SaveId, FloatExtension::FloorToInt(_player->Object().Position().z));
}

}  // namespace game
