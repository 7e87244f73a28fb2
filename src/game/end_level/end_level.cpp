/*
 * Lays out the rows of boxes at the end of a level. Each level-created signal reads the saved data
 * set index, fills one row per value and moves the reward behind the last row. Rows are kept and
 * reused between levels. LevelUp only stores the next index, so its boxes appear when the next
 * level is created.
 */
#include "game/end_level/end_level.h"

#include "common/signals/level_signals.h"
#include "framework/save/save_manager.h"
#include "game/data/data_end_level.h"
#include "game/end_level/end_level_box_group.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

constexpr float kRoadModelLength = 135;

}  // namespace

void EndLevel::Describe(Fields<EndLevel>& fields) {
    fields.Add("BoxRoot", &EndLevel::BoxRoot)
        .Add("LevelEndRoad", &EndLevel::LevelEndRoad)
        .Add("PrefabBoxGroup", &EndLevel::PrefabBoxGroup)
        .NeedsOn<EndLevelBoxGroup>("PrefabBoxGroup", &EndLevel::PrefabBoxGroup)
        .Add("RewardObject", &EndLevel::RewardObject)
        .Add("RewardObjectOffsetZ", &EndLevel::RewardObjectOffsetZ)
        .Add("GroupSpace", &EndLevel::GroupSpace);
}

void EndLevel::Construct(Ref<DataEndLevel> dataEndLevel, Ref<Corvane::SaveManager> saveManager) {
    _dataEndLevel = dataEndLevel;
    _saveManager = saveManager;
    signal->Subscribe<OnLevelCreatedSignal>(this, &EndLevel::onLevelCreated);
}

void EndLevel::SetCurrLevelOfDataSet(int index) {
    _curLevelOfDataSet = index;
    _saveManager->Save(KEY_SAVE_DATASET_LEVEL, index);
}

void EndLevel::LevelUp() {
    // Only the first call in a level counts; onLevelCreated clears the flag.
    if (!std::exchange(_isCallLevelUp, true)) SetCurrLevelOfDataSet(_curLevelOfDataSet + 1);
}

void EndLevel::RemovePreviousBoxes(float beforeZ) {
    for (const Ref<EndLevelBoxGroup>& row : _listBoxGroups) {
        // A row exactly at beforeZ stays. Hidden rows remain in the list for the next level.
        if (row->Object().Position().z < beforeZ) row->HideBoxes();
    }
}

void EndLevel::onLevelCreated(const OnLevelCreatedSignal& level) {
    _isCallLevelUp = false;
    Object().SetActive(!level.isCalendarLevel);
    // The index must be set before the boxes are built from it.
    SetCurrLevelOfDataSet(_saveManager->LoadWithin(KEY_SAVE_DATASET_LEVEL, 0));
    createAndUpdateBoxes();
}

void EndLevel::createAndUpdateBoxes() {
    const auto& values = _dataEndLevel->GetBoxesData(_curLevelOfDataSet)->BoxValues();
    // The list only grows. If 5 rows are followed by a level with 3, the loop below switches the
    // last 2 off.
    while (_listBoxGroups.size() < values.size()) {
        _listBoxGroups.push_back(_gameManager->Spawn<EndLevelBoxGroup>(PrefabBoxGroup, BoxRoot));
    }
    PrefabBoxGroup->SetActive(false);

    for (size_t i = 0; i < _listBoxGroups.size(); ++i) {
        EndLevelBoxGroup& row = *_listBoxGroups[i];
        row.Object().SetActive(i < values.size());
        if (i >= values.size()) continue;
        const int number = static_cast<int>(i) + 1;
        // Numbers start at 1, so with a GroupSpace of 4 the rows stand at 4, 8 and 12, and the
        // reward at 12 plus its offset.
        row.Object().SetLocalPosition({0, 0, GroupSpace * static_cast<float>(number)});
        row.Fill(number, values[i]);
    }
    if (RewardObject) placeReward(GroupSpace * static_cast<float>(values.size()));
}

void EndLevel::placeReward(float rowsLength) {
    Vec3 position = RewardObject->Position();
    position.z = BoxRoot->Position().z + rowsLength + RewardObjectOffsetZ;
    RewardObject->SetPosition(position);
    if (!LevelEndRoad) return;
    Vec3 scale = LevelEndRoad->LocalScale();
    // Read after the move above, so the road reaches the new spot: a local z of 67.5 gives a scale
    // of 0.5.
    scale.z = RewardObject->LocalPosition().z / kRoadModelLength;
    LevelEndRoad->SetLocalScale(scale);
}

}  // namespace game
