#pragma once

#include "platform/component.h"

class PlayerManager;

/// Halves the template player's speed while it is on it.
class Slower : public Component {
public:
    void Construct(Ref<PlayerManager> playerManager) { _playerManager = playerManager; }

    void PlayerEnter();
    void PlayerExit();

private:
    Ref<PlayerManager> _playerManager;
};

/// The trigger of the Slower beside it.
class SlowerCollision : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
