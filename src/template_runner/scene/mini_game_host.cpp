/*
 * Adds up the hits on a list of collectables, then plays a mini game once when the player's signal
 * comes. The total decides how far the gate is filled and how many payments are made, so the
 * collectables have to be collected before the player enters. The play runs as a coroutine that
 * waits between payments and, if a hold time is set, ends by letting the player go on.
 */
#include "template_runner/scene/mini_game_host.h"

#include "platform/signal_bus.h"
#include "template_runner/level_end/money.h"
#include "template_runner/mini_games/mini_game_gate.h"
#include "template_runner/player/player_base.h"
#include "template_runner/props/collectable.h"

namespace {

/// The steering remembers the player's lane, and would pull it back there at the next touch.
Vec3 inLaneOf(const PlayerBase& player, const SceneObject& point) {
    // Only the height and the z of the point are used; x stays the player's own.
    return {player.Object().Position().x, point.Position().y, point.Position().z};
}

}  // namespace

void MiniGameHost::Describe(Fields<MiniGameHost>& fields) {
    fields.Add("_collectables", &MiniGameHost::_collectables)
        .AddOptional("_gate", &MiniGameHost::_gate)
        .AddOptional("_payer", &MiniGameHost::_payer)
        .Add("_payInterval", &MiniGameHost::_payInterval)
        .Add("_holdSeconds", &MiniGameHost::_holdSeconds);
}

void MiniGameHost::Construct(Ref<SignalBus> signalBus) {
    signalBus->Subscribe<OnPlayerMiniStateSignal>(this, [this](const OnPlayerMiniStateSignal& entered) {
        // The order of the tests matters: a signal that comes while IsMiniGame is false must not
        // use up the single run. The handler also needs _miniGame, which OnCreate sets.
        if (_miniGame->IsMiniGame() && !std::exchange(_isPlayed, true)) play(entered.PlayerBase);
    });
}

void MiniGameHost::OnCreate() {
    _miniGame = GetComponent<MiniGame>();
    for (const Ref<Collectable>& collectable : _collectables) collectable->OnCollected.Add(this, &MiniGameHost::gather);
}

void MiniGameHost::gather(Collectable& collectable) {
    if (collectable.CollectValue() == 0) return;
    _gathered += collectable.CollectValue();
    // Three hits at a fill value of 5 move the progress by 15, while the total grows by 3 and the
    // count of shown objects by 1.
    _miniGame->UpdateProgress(collectable.CollectValue() * collectable.SliderFillValue());
    _miniGame->ShowingObjects(++_collected);
}

Task MiniGameHost::play(Ref<PlayerBase> player) {
    _miniGame->Perform(*player, inLaneOf(*player, Object()));
    if (_gate) _gate->FillGate(static_cast<float>(_gathered));
    // Without a payer nothing is paid and no time passes. With 3 gathered and an offset of 1, the
    // texts appear at x 1, -1 and 1 from the player.
    for (int paid = 0; _payer && paid < _gathered; ++paid) {
        Vec3 offset = _payer->Object().LocalPosition();
        // Left and right by turns, or each text would cover the last.
        if (paid % 2 == 1) offset.x = -offset.x;
        _payer->StartCollectAnim(player->Object().Position() + offset);
        co_await Delay(_payInterval);
    }
    // Unset is not the same as 0: unset leaves the player to the mini game, while 0 still moves it
    // to the end point.
    if (!_holdSeconds) co_return;
    co_await Delay(*_holdSeconds);
    player->Object().SetPosition(inLaneOf(*player, *_miniGame->GetPlayerEndPoint()));
    player->MiniGameStaticTypeEnd();
}
