/*
 * Plans rope merges without touching the ropes themselves: they are listed with their coming
 * levels, sorted from high to low, and neighbours of equal level are joined in that list until no
 * neighbouring pair qualifies. Each round takes out one entry, so the loop ends.
 */
#include "game/ropes/merge_plan.h"

#include <fmt/format.h>

#include "game/ropes/whirlcord.h"
#include "platform/scene.h"

namespace game {

std::string MergeInfo::ToString() const {
    return fmt::format("RopeFrom {}({})  RopeTo {}({})   new level {}", RopeFrom->Object().Name(), RopeFrom->GetLevel(),
                       RopeTo->Object().Name(), RopeTo->GetLevel(), Level);
}

std::vector<MergeInfo> PlanMerges(const std::vector<Ref<Whirlcord>>& ropes, int topLevel) {
    struct Planned {
        Ref<Whirlcord> Rope;
        int Level;
    };
    std::vector<Planned> stack;
    for (const Ref<Whirlcord>& rope : ropes) {
        if (rope) stack.push_back({rope, rope->ComingLevel()});
    }
    // Ropes that were just added stand last, whatever their level.
    std::ranges::stable_sort(stack, std::greater(), &Planned::Level);

    const auto canMerge = [&](const Planned& from, const Planned& to) {
        return from.Level == to.Level && to.Level < topLevel;
    };
    std::vector<MergeInfo> plan;
    while (true) {
        // Searching from the back finds the lowest pair first: levels 2, 1, 1 become 2, 2, and
        // then 3 if topLevel is above 2.
        const auto from = std::adjacent_find(stack.rbegin(), stack.rend(), canMerge);
        if (from == stack.rend()) return plan;
        const auto to = std::next(from);
        plan.push_back({from->Rope, to->Rope, ++to->Level});
        // base() points one past the entry that a reverse iterator names, hence the step back.
        stack.erase(std::prev(from.base()));
    }
}

}  // namespace game
