#pragma once

#include "template_runner/mini_games/mini_game_gate.h"

class Mesh;
class PlayerManager;

/// One door of the MiniGameGate above it.
class MiniGameGateColumn : public Component {
public:
    static void Describe(Fields<MiniGameGateColumn>& fields);

    bool IsDoorOpened() const { return _isDoorOpened; }
    void SetDoorOpened();
    /// The player breaks through its fill objects: once, and only when the door is open.
    void GateTriggered();

private:
    MiniGameGateColumnPosition _miniGameGateColumnPosition = MiniGameGateColumnPosition::Left;
    bool _isDoorOpened = false;
    Color _openedColor;
    Ref<Mesh> _columnRenderer;

    bool _isGateTriggered = false;
};

/// Opens the column above it when a fill object arrives.
class MiniGameGateColumnCollision : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Lies across the track before the columns, and sends the player through the nearest one.
class MiniGameGateColumnTrigger : public Component {
public:
    static void Describe(Fields<MiniGameGateColumnTrigger>& fields);
    void Construct(Ref<PlayerManager> playerManager) { _playerManager = playerManager; }

    Ref<MiniGameGateColumn> nearestColumn;

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<MiniGameGateColumn>> _allMiniGameGateColumns;
    Ref<PlayerManager> _playerManager;
};
