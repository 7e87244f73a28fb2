/*
 * Finds the box rows for a level, keeping the index within the list.
 */
#include "game/data/data_end_level.h"

namespace game {

void DataEndLevelBoxes::BoxValueData::Describe(Fields<BoxValueData>& fields) {
    fields.Add("Value", &BoxValueData::Value).Add("Money", &BoxValueData::Money);
}

void DataEndLevelBoxes::Describe(Fields<DataEndLevelBoxes>& fields) {
    fields.Add("_boxValues", &DataEndLevelBoxes::_boxValues);
}

void DataEndLevel::Describe(Fields<DataEndLevel>& fields) {
    fields.Add("DataList", &DataEndLevel::DataList);
}

Ref<DataEndLevelBoxes> DataEndLevel::GetBoxesData(int lvl) const {
    // For an empty list the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (DataList.empty()) return nullptr;
    // With three sets, level 7 gives index 2 and level -1 gives index 0.
    return DataList[std::clamp<int>(lvl, 0, DataList.size() - 1)];
}

}  // namespace game
