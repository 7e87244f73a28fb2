#pragma once

#include "platform/component.h"

class LevelEnd;
class LevelEndFeverMode;
class PlayerManager;
class SignalBus;

namespace Corvane {
class GameManager;
class HapticManager;
}  // namespace Corvane

/// What the template player does when it meets a mini game, the finish line or the box run.
class PlayerCollision : public Component {
public:
    /// In a scene with a fever mode, that ends the run at a box.
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                   Ref<Corvane::HapticManager> hapticManager, Ref<PlayerManager> playerManager, Ref<LevelEnd> levelEnd,
                   Optional<LevelEndFeverMode> feverMode);

private:
    void OnTriggerEnter(Collider& other) override;

    void enterMiniGame(const SceneObject& entrance);
    void leaveMiniGame();
    void stopAtBox(const SceneObject& box);

    Ref<SignalBus> _signalBus;
    Ref<Corvane::GameManager> _gameManager;
    Ref<Corvane::HapticManager> _hapticManager;
    Ref<PlayerManager> _playerManager;
    Ref<LevelEnd> _levelEnd;
    Ref<LevelEndFeverMode> _feverMode;
};
