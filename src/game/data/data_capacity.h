#pragma once

#include <vector>

#include "runner/core/core_obj.h"

namespace Corvane {
class SaveManager;
}

namespace game {

class Whirlcord;

/// One saved rope.
struct CapacityItem {
    static void Describe(Fields<CapacityItem>& fields);

    int Level = 0;
};

/// Asks the characters for more ropes, and keeps the main character's between sessions.
class DataCapacity : public quelbo::runner::CoreObj {
public:
    static constexpr const char* SaveKey = "DataCapacity";

    void Construct(Ref<Corvane::SaveManager> saveManager) { _saveManager = saveManager; }

    void Add(int amount, int lvl);
    /// A rope that a merge is still raising is saved at its coming level.
    void Save(const std::vector<Ref<Whirlcord>>& ropes);
    /// A new player has one rope of level 0.
    std::vector<CapacityItem> Load() const;

    int TotalCapacity = 0;  // has no effect

private:
    Ref<Corvane::SaveManager> _saveManager;
};

}  // namespace game
