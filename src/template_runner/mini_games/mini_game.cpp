/*
 * Starts a mini-game through its type data and shows the player's progress towards it. Perform
 * hands over to the static or the moveable kind, which calls the matching start on the player.
 * Before entry, UpdateProgress and ShowingObjects drive the bar and the previews; PlayerInMiniGame
 * hides both and makes those two calls do nothing.
 */
#include "template_runner/mini_games/mini_game.h"

#include "common/utilities/game_utilities.h"
#include "platform/physics.h"
#include "template_runner/mini_games/progress_bar.h"
#include "template_runner/player/player_base.h"

void MiniGameBase::Describe(Fields<MiniGameBase>& fields) {
    fields.AddOptional("_conveyorPoint", &MiniGameBase::_conveyorPoint);
}

void MiniGameStaticTypeData::Perform(PlayerBase& player, MiniGame& miniGame, Vec3 startPosition) const {
    // Only the static kind removes the exit's trigger box; the moveable kind leaves it in place.
    miniGame.DestroyMiniGameExit();
    player.MiniGameStaticTypeStart(startPosition);
}

void MiniGameMoveableTypeData::Perform(PlayerBase& player, MiniGame&, Vec3) const {
    player.MiniGameMoveableTypeStart();
}

void MiniGame::Describe(Fields<MiniGame>& fields) {
    fields.Add("miniGameStateTypeData", &MiniGame::miniGameStateTypeData)
        .Add("_miniGameExit", &MiniGame::_miniGameExit)
        .Add("_playerEndPoint", &MiniGame::_playerEndPoint)
        .Add("_showingObjects", &MiniGame::_showingObjects)
        .Add("_progressBar", &MiniGame::_progressBar);
}

void MiniGame::Perform(PlayerBase& player, Vec3 startPosition) {
    miniGameStateTypeData->Perform(player, *this, startPosition);
}

void MiniGame::FillProgressBar(float share) {
    if (_progressBar) _progressBar->Fill(share);
}

void MiniGame::UpdateProgress(int percent) {
    // The cast avoids integer division, which would turn 50 percent into 0 and not 0.5.
    if (!_isMiniGame) FillProgressBar(static_cast<float>(percent) / 100);
}

void MiniGame::ShowingObjects(int number) {
    // Numbers start at 1, so number 1 shows entry 0. One that is out of range leaves the current
    // preview showing.
    if (_isMiniGame || !Corvane::GameUtilities::CheckIndexInRange(number - 1, std::ssize(_showingObjects))) return;
    hidePreviews();
    _showingObjects[number - 1]->SetActive(true);
}

void MiniGame::PlayerInMiniGame() {
    _isMiniGame = true;
    hidePreviews();
    if (_progressBar) _progressBar->Object().SetActive(false);
}

void MiniGame::DestroyMiniGameExit() {
    // Only the collider goes; the exit object itself stays.
    DestroyComponent(_miniGameExit->GetComponent<BoxCollider>());
}

void MiniGame::hidePreviews() {
    for (const Ref<SceneObject>& preview : _showingObjects) preview->SetActive(false);
}
