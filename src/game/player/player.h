#pragma once

#include "common/signals/player_signals.h"
#include "platform/content.h"
#include "platform/task.h"
#include "runner/core/core_mono.h"

class PlayerMove;
struct OnLevelCreatedSignal;

namespace Corvane {
class GameManager;
}

namespace quelbo::runner {
class CameraManager;
class Gate;
class LevelElement;
class Obstacle;
}  // namespace quelbo::runner

namespace game {

class DataCapacity;
class DataGame;
class DataShooter;
class EndLevel;
class MoneyStack;
class PetChar;
class PlayerChar;
class PopupRevive;

/// Carries the main character through a level and decides what touching each element does.
class Player : public quelbo::runner::CoreMono, public ChecksItsTree {
public:
    /// The skateboard of calendar levels.
    struct ClassSkateInfo {
        static void Describe(Fields<ClassSkateInfo>& fields);

        bool Enabled = false;
        Ref<SceneObject> Skate;
        /// The character's height on the board.
        float PlayerY = 0;
    };

    static void Describe(Fields<Player>& fields);
    /// The runner must be able to move and to meet the track's end.
    void CheckTree(const ContentOf& contentOf) const override;
    void Construct(Ref<DataCapacity> dataCapacity, Ref<DataGame> dataGame, Ref<PetChar> pet, Ref<EndLevel> endLevel,
                   Ref<PlayerMove> move, Ref<DataShooter> dataShooter, Optional<PopupRevive> popupRevive,
                   Ref<quelbo::runner::CameraManager> camManager, Ref<Corvane::GameManager> sGameManager);

    void OnGameStart() override { _enableTrigger = true; }
    void OnGameOver() override;

    EPlayerState GetPlayerState() const { return _playerState; }
    /// `STOP` holds the runner and its swing; `IDLE` and `WHIRLING` release them.
    void SetPlayerState(EPlayerState newState);

    void JumpTo(Vec3 position, float jumpPower, float duration);
    /// Clears the end boxes behind the runner and pulls it back for another go.
    void Revive();

    void SetPetEnable(bool isEnabled);
    void testTooglePet();
    /// The range and fire-rate upgrades reach the runner through its stats.
    void onUpgradeFireRange() {}

    ClassSkateInfo SkateInfo;

private:
    void onLevelCreated(const OnLevelCreatedSignal& level);
    void onRevivePopupCallBack(const ReviveEvent& revive);
    void resetPlayer();
    void setAlive(bool isAlive);

    // In player_contacts.cpp.
    void OnTriggerEnter(Collider& other) override;
    void onTriggerToLevelElement(const Ref<quelbo::runner::LevelElement>& element);
    /// False for a gate of negative value, which ends the contact.
    bool passGate(const Ref<quelbo::runner::Gate>& gate);
    bool takeStat(quelbo::runner::Gate& gate);
    void hitObstacle(quelbo::runner::Obstacle& obstacle);
    Task suspendContacts();
    void takeMoney(MoneyStack& money);
    void reachEnd(std::string_view tag);

    Ref<PlayerChar> _playerChar;
    Vec3 _defPlayerPos{0};

    Ref<DataCapacity> _dataCapacity;
    Ref<DataGame> _dataGame;
    Ref<PetChar> _pet;
    Ref<EndLevel> _endLevel;
    Ref<PlayerMove> _move;
    Ref<DataShooter> _dataShooter;
    Ref<PopupRevive> _popupRevive;
    Ref<quelbo::runner::CameraManager> _camManager;
    Ref<Corvane::GameManager> _sGameManager;

    EPlayerState _playerState = EPlayerState::NONE;
    int _reviveCount = 0;
    bool _enableTrigger = true;
    bool _isCalendarLevel = false;
    bool _isJumping = false;
};

}  // namespace game
