#pragma once

#include "runner/core/core_mono.h"

struct OnLevelCreatedSignal;

namespace Corvane {
class SaveManager;
}

namespace game {

class DataEndLevel;
class EndLevelBoxGroup;

/// The stretch in which every regular level ends: rows of boxes, and the finish reward behind them. It stays in the
/// scene, and its rows get harder each time the reward is reached.
class EndLevel : public quelbo::runner::CoreMono {
public:
    static constexpr const char* KEY_SAVE_DATASET_LEVEL = "EndLevelDataSetLevel";

    static void Describe(Fields<EndLevel>& fields);
    void Construct(Ref<DataEndLevel> dataEndLevel, Ref<Corvane::SaveManager> saveManager);

    int CurrLevelOfDataSet() const { return _curLevelOfDataSet; }
    /// Saves it too.
    void SetCurrLevelOfDataSet(int index);
    /// Moves on to the next data set, at most once in a level.
    void LevelUp();
    /// Hides the boxes of the rows that stand before that z.
    void RemovePreviousBoxes(float beforeZ);

    Ref<SceneObject> BoxRoot;
    /// Optional. Its model is 135 long, and is stretched to reach the reward.
    Ref<SceneObject> LevelEndRoad;
    Ref<SceneObject> PrefabBoxGroup;
    Ref<SceneObject> RewardObject;  // optional
    float RewardObjectOffsetZ = 0;
    float GroupSpace = 2;

private:
    void onLevelCreated(const OnLevelCreatedSignal& level);
    void createAndUpdateBoxes();
    void placeReward(float rowsLength);

    Ref<DataEndLevel> _dataEndLevel;
    Ref<Corvane::SaveManager> _saveManager;
    std::vector<Ref<EndLevelBoxGroup>> _listBoxGroups;
    bool _isCallLevelUp = false;
    int _curLevelOfDataSet = 0;
};

}  // namespace game
