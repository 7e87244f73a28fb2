#pragma once

#include "framework/levels/saveable_level_object.h"
#include "runner/levels/core_sub_level.h"

namespace game {

class DataGame;
class GateCapacity;

/// The catching stretch: it takes collect objects off the conveyor and turns their worth into ropes for its gate.
class MiniGameSub : public quelbo::runner::CoreSubLevel {
public:
    static void Describe(Fields<MiniGameSub>& fields);
    void Construct(Ref<DataGame> dataGame) { _dataGame = dataGame; }

    void OnTriggerEnter(Collider& other) override;

    int CollectCountPerCapacity = 10;
    int MaxCapacity = 3;
    Ref<GateCapacity> gate;  // optional
    /// Shows a rope for each one made.
    Ref<SceneObject> RopeContainer;

private:
    void addToCollect(float amount);
    void showRope(int row, float delay);

    Ref<DataGame> _dataGame;
    float _currCollected = 0;
    int _currCapacity = 0;
};

/// Marks a stretch where there is nothing to do but run.
class RunnerSub : public quelbo::runner::CoreSubLevel {};

}  // namespace game

struct DataMiniGame : game::ILevelSaveData {
    static void Describe(Fields<DataMiniGame>& fields);

    int MaxCapacity = 0;
    int CollectCountPerCapacity = 0;
};

class MiniGameSubSL : public SaveableLevelObject {
public:
    static void Describe(Fields<MiniGameSubSL>& fields) { fields.Add("Data", &MiniGameSubSL::Data); }

    DataMiniGame Data;

private:
    void OnLoad() override;
    void OnSave() override;
};
