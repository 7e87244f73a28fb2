/*
 * Keeps a button for the race in step with the race manager: it is active while the manager
 * reports a round ready to start, and a click opens the race panel. Construct stores the
 * collaborators and subscribes to their events; the first frame adds the click handler and does
 * the first refresh. From then on a top list update refreshes the button, and a level start may
 * hide it.
 */
#include "live/race/ui_race_event_button.h"

#include "common/signals/level_signals.h"
#include "framework/sound/game_sounds.h"
#include "live/race/race_event_manager.h"
#include "live/race/ui_race_event.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace race {

void UIRaceEventButton::Describe(Fields<UIRaceEventButton>& fields) {
    fields.Add("_button", &UIRaceEventButton::_button)
        .Add("_textPlayerOrder", &UIRaceEventButton::_textPlayerOrder)
        .Add("_hideWhenStartGame", &UIRaceEventButton::_hideWhenStartGame);
}

void UIRaceEventButton::Construct(Ref<SignalBus> signal, Ref<RaceEventManager> manager, Ref<UIRaceEvent> ui) {
    _manager = manager;
    _ui = ui;
    signal->Subscribe<OnLevelStartedSignal>(this, &UIRaceEventButton::onLevelStarted);
    manager->OnTopListUpdated.Add(this, &UIRaceEventButton::updateVisiblity);
}

void UIRaceEventButton::OnFirstFrame() {
    _button->OnClick.Add(this, [this] {
        _ui->ShowPanel(true);
        game::GameSounds::BUTTON_CLICK_DEFAULT();
    });
    updateVisiblity();
}

// A negative order means no place: the label then keeps its former text, while the active state is
// still refreshed.
void UIRaceEventButton::updateVisiblity() {
    Object().SetActive(_manager->IsRoundReadyToStart());
    // There is no place yet when the app starts on the level that asks for the store review.
    if (_manager->PlayerOrder() >= 0) _textPlayerOrder->SetText(std::to_string(_manager->PlayerRank()));
}

void UIRaceEventButton::onLevelStarted() {
    if (_hideWhenStartGame) Object().SetActive(false);
}

}  // namespace race
