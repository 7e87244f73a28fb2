#pragma once

#include "game/data/data_end_level.h"
#include "runner/core/core_obj.h"

class Label;

namespace quelbo::runner {
class BoxEndLevel;
}

namespace game {

/// One row of end boxes.
class EndLevelBoxGroup : public quelbo::runner::CoreObj {
public:
    static void Describe(Fields<EndLevelBoxGroup>& fields);

    /// Makes it row `number`, counted from 1, with these values in each box.
    void Fill(int number, const DataEndLevelBoxes::BoxValueData& values);
    void HideBoxes();

    Ref<Label> TextMesh;  // optional
    std::vector<Ref<quelbo::runner::BoxEndLevel>> Boxes;
};

}  // namespace game
