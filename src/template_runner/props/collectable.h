#pragma once

#include "platform/component.h"
#include "platform/event.h"

class PlayerManager;

namespace Corvane {
class GameManager;
}

/// Counts the shots that hit it, and is collected when the template player comes near, in whichever lane.
class Collectable : public Component {
public:
    static void Describe(Fields<Collectable>& fields);
    void Construct(Ref<Corvane::GameManager> gameManager, Ref<PlayerManager> playerManager);

    float Speed() const { return _speed; }
    float ZOffset() const { return _zOffset; }
    int SliderFillValue() const { return _sliderFillValue; }
    int CollectValue() const { return _collectValue; }
    bool GetCollectedState() const { return _isCollected; }

    void AddCollectValue() { ++_collectValue; }
    void Collected();
    /// Shrinks it away.
    void Destroy();

    Event<Collectable&> OnCollected;

private:
    void OnUpdate() override;

    float _speed = 0;
    float _zOffset = 0;
    int _sliderFillValue = 0;
    int _collectValue = 0;
    float _collectOffset = 2;

    Ref<Corvane::GameManager> _gameManager;
    Ref<PlayerManager> _playerManager;
    bool _isCollected = false;
};

/// The trigger of the Collectable beside it.
class CollectableCollision : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
