#pragma once

#include "platform/component.h"

class Button;
class Label;
class SignalBus;

namespace race {

class RaceEventManager;
class UIRaceEvent;

/// The start screen's way to the race, there while a round runs. It shows the player's place.
class UIRaceEventButton : public Component {
public:
    static void Describe(Fields<UIRaceEventButton>& fields);
    void Construct(Ref<SignalBus> signal, Ref<RaceEventManager> manager, Ref<UIRaceEvent> ui);

private:
    void OnFirstFrame() override;

    void updateVisiblity();
    void onLevelStarted();

    Ref<Button> _button;
    Ref<Label> _textPlayerOrder;
    bool _hideWhenStartGame = true;
    Ref<RaceEventManager> _manager;
    Ref<UIRaceEvent> _ui;
};

}  // namespace race
