#pragma once

#include <vector>

#include "platform/fields.h"

namespace game {

/// The rows of one end stretch.
class DataEndLevelBoxes : public Asset {
public:
    struct BoxValueData {
        static void Describe(Fields<BoxValueData>& fields);

        /// The health of each box of the row.
        int Value = 0;
        /// What each box drops.
        int Money = 0;
    };

    static void Describe(Fields<DataEndLevelBoxes>& fields);

    const std::vector<BoxValueData>& BoxValues() const { return _boxValues; }

private:
    std::vector<BoxValueData> _boxValues;
};

class DataEndLevel : public Asset {
public:
    static void Describe(Fields<DataEndLevel>& fields);

    /// The last set serves every level beyond the list. Empty when there is no set.
    Ref<DataEndLevelBoxes> GetBoxesData(int lvl) const;

    std::vector<Ref<DataEndLevelBoxes>> DataList;
};

}  // namespace game
