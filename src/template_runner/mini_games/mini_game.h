#pragma once

#include "platform/scene.h"

class MiniGame;
class PlayerBase;
class ProgressBar;

/// A stretch on which the template player leaves the usual run.
class MiniGameBase : public Component {
public:
    static void Describe(Fields<MiniGameBase>& fields);

    virtual void Perform(PlayerBase& player, Vec3 startPosition) = 0;
    virtual void FillProgressBar(float /*share*/) {}
    virtual void FillGate(float /*value*/) {}
    virtual Ref<SceneObject> GetPlayerEndPoint() const { return Object(); }
    virtual void ShowingObjects(int /*number*/) {}

    Ref<SceneObject> ConveyorPoint() const { return _conveyorPoint; }

private:
    Ref<SceneObject> _conveyorPoint;
};

/// How a mini game takes the player over.
class MiniGameStateTypeData : public Asset {
public:
    virtual void Perform(PlayerBase& player, MiniGame& miniGame, Vec3 startPosition) const = 0;
};

/// The player is hidden and held, until MiniGameStaticTypeEnd.
class MiniGameStaticTypeData : public MiniGameStateTypeData {
public:
    void Perform(PlayerBase& player, MiniGame& miniGame, Vec3 startPosition) const override;
};

/// The player goes on at its mini-game speed, as far as the exit.
class MiniGameMoveableTypeData : public MiniGameStateTypeData {
public:
    void Perform(PlayerBase& player, MiniGame& miniGame, Vec3 startPosition) const override;
};

/// Until the player enters, its bar and its preview objects show what has been gathered for it.
class MiniGame : public MiniGameBase {
public:
    static void Describe(Fields<MiniGame>& fields);

    void Perform(PlayerBase& player, Vec3 startPosition) override;
    void FillProgressBar(float share) override;
    Ref<SceneObject> GetPlayerEndPoint() const override { return _playerEndPoint; }
    /// Shows that preview object alone, counting from 1.
    void ShowingObjects(int number) override;

    void PlayerInMiniGame();
    bool IsMiniGame() const { return _isMiniGame; }
    void UpdateProgress(int percent);
    void DestroyMiniGameExit();

private:
    void hidePreviews();

    Ref<MiniGameStateTypeData> miniGameStateTypeData;
    Ref<SceneObject> _miniGameExit, _playerEndPoint;
    std::vector<Ref<SceneObject>> _showingObjects;
    Ref<ProgressBar> _progressBar;  // optional

    bool _isMiniGame = false;
};
