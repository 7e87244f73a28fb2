#pragma once

#include "platform/task.h"
#include "template_runner/mini_games/mini_game.h"

class MiniGameGateColumn;
class SignalBus;

enum class MiniGameGateColumnPosition { Left, Center, Right };
ENUM_NAMES(MiniGameGateColumnPosition, Left, Center, Right)

/// Lays fill objects in a line. Each one that reaches a column opens that column's door.
class MiniGameGate : public MiniGameBase {
public:
    static void Describe(Fields<MiniGameGate>& fields);
    void Construct(Ref<SignalBus> signalBus) { _signalBus = signalBus; }

    void Perform(PlayerBase&, Vec3) override {}
    /// Lays one object after another, in place of those that an earlier call had still to lay.
    void FillGate(float value) override;

    /// Does nothing once every door is open.
    void AddGateFillObject();
    void CheckPosition(SceneObject& object, Vec3 position) const { object.SetPosition(position); }
    void DestroyFillObject(MiniGameGateColumnPosition position);
    /// Signals the exit, once.
    void NextConveyor();

private:
    Routine fill(int count);
    Vec3 step() const;
    Vec2 indicesOf(MiniGameGateColumnPosition position) const;

    /// Only its first axis that is not 0 counts.
    Vec3 _fillObjectOffset{0};
    float _createCountDivisionValue = 1;
    /// The first of the column's fill objects, and the one after its last.
    Vec2 _leftGateFillIndex{0}, _centerGateFillIndex{0}, _rightGateFillIndex{0};
    Ref<SceneObject> _fillObject, _fillCreatePoint;
    std::vector<Ref<MiniGameGateColumn>> _miniGameGateColumns;

    Ref<SignalBus> _signalBus;
    std::vector<Ref<SceneObject>> _gateFillObjects;
    bool _isNextConveyor = false;
};

/// The trigger of the MiniGameGate beside it.
class MiniGameGateCollision : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
