#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runner/core/core_obj.h"

class BattlePassManager;
class Label;
class ProgressiveRewardManager;

namespace game {

class DataCapacity;

/// The rope game's cheat keys, and a label for watching values while the game runs.
class Debugger : public quelbo::runner::CoreObj {
public:
    void Construct(Ref<DataCapacity> capacity, Ref<BattlePassManager> battlePass, Ref<ProgressiveRewardManager> skins);
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Shows the value under its key, in place of an earlier one.
    void Append(const std::string& key, const std::string& value);

private:
    void readBoostKeys();

    Ref<Label> _txtMesh;
    Ref<DataCapacity> _capacity;
    Ref<BattlePassManager> _ropepass;
    Ref<ProgressiveRewardManager> _prm;
    std::vector<std::pair<std::string, std::string>> _listTexts;
};

}  // namespace game
