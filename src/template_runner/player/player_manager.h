#pragma once

#include "platform/scene.h"
#include "template_runner/player/player_base.h"

/// Through it the template runner's other parts find the player.
class PlayerManager : public Component {
public:
    /// Empty before the first frame.
    Ref<PlayerBase> Player() const { return _playerBase; }

private:
    void OnFirstFrame() override { _playerBase = Object().GetComponentInChildren<PlayerBase>(Include::Inactive); }

    Ref<PlayerBase> _playerBase;
};
