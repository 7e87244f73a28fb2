#pragma once

#include <string>
#include <vector>

#include "platform/ref.h"

namespace game {

class Whirlcord;

/// `RopeFrom` goes into `RopeTo`, which then has `Level`.
struct MergeInfo {
    std::string ToString() const;

    Ref<Whirlcord> RopeFrom;
    Ref<Whirlcord> RopeTo;
    int Level = 0;
};

/// The merges that the ropes allow, lowest levels first; a later one may build on an earlier one. Ropes count at their
/// coming levels, and those of `topLevel` do not merge.
std::vector<MergeInfo> PlanMerges(const std::vector<Ref<Whirlcord>>& ropes, int topLevel);

}  // namespace game
