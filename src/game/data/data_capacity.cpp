/*
 * Fires requests for ropes as signals and keeps a list of rope levels under one save key. Save
 * writes one item for each rope, in the order given, and Load raises negative levels to 0 before
 * returning the list.
 */
#include "game/data/data_capacity.h"

#include "common/signals/rope_signals.h"
#include "framework/save/save_manager.h"
#include "game/ropes/whirlcord.h"
#include "platform/logging.h"
#include "platform/signal_bus.h"

namespace game {

void CapacityItem::Describe(Fields<CapacityItem>& fields) {
    fields.Add("Level", &CapacityItem::Level);
}

void DataCapacity::Add(int amount, int lvl) {
    signal->Fire(CapacityEvent{.Amount = amount, .Level = lvl});
}

void DataCapacity::Save(const std::vector<Ref<Whirlcord>>& ropes) {
    std::vector<CapacityItem> items;
    for (const Ref<Whirlcord>& rope : ropes) items.push_back({rope->ComingLevel()});
    _saveManager->Save(SaveKey, items);
}

std::vector<CapacityItem> DataCapacity::Load() const {
    std::vector<CapacityItem> items = _saveManager->Load(SaveKey, std::vector<CapacityItem>(1));
    for (CapacityItem& item : items) {
        // std::exchange stores 0 and hands the old level to the message, so -3 is logged as -3 and
        // returned as 0.
        if (item.Level < 0)
            logging::Warning("A saved rope of level {} reads as level 0.", std::exchange(item.Level, 0));
    }
    return items;
}

}  // namespace game
