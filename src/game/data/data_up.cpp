/*
 * Counts a collected amount and works out which level it has reached. AddCollect drives the rest:
 * it prepares the items once, adds the amount, picks the level, optionally saves and then fires
 * the events. The current level changes only there, so after a load CurrLevel and GetCurrent mean
 * nothing until an addition has run.
 */
#include "game/data/data_up.h"

#include "common/extensions/value_extensions.h"
#include "framework/save/save_manager.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace game {

void DataUp::Item::ResourceItem::Describe(Fields<ResourceItem>& fields) {
    fields.Add("Id", &ResourceItem::Id).Add("Go", &ResourceItem::Go);
}

void DataUp::Item::Describe(Fields<Item>& fields) {
    fields.Add("Start", &Item::Start).Add("End", &Item::End).Add("Resources", &Item::Resources);
}

Ref<SceneObject> DataUp::Item::GetResource(std::string_view id) const {
    for (const ResourceItem& resource : Resources) {
        if (StringExtension::EqualsIgnoreCase(resource.Id, id)) return resource.Go;
    }
    return nullptr;
}

void DataUp::Describe(Fields<DataUp>& fields) {
    fields.Add("Items", &DataUp::Items).Add("Collected", &DataUp::Collected).Add("Id", &DataUp::Id);
}

void DataUp::AddCollect(float amount, bool save, bool callMerge) {
    if (!std::exchange(_isListInited, true)) {
        // The hook runs before the linking because linkItems stores pointers into Items; resizing
        // Items afterwards would leave Next dangling.
        preInitData();
        linkItems();
    }
    Collected += amount;

    int level = _currLevel;
    for (const Item& item : Items) {
        // The last match wins, so with ranges 0 to 10 and 10 to 20 an amount of 10 gives the
        // second item.
        if (item.Start <= Collected && (item.IsLast() || Collected <= item.End)) level = item.Index;
    }
    // Levels never fall, and a jump over several levels sends one event.
    if (level > _currLevel) {
        _currLevel = level;
        dispatchNewLevelEvent(callMerge);
    }
    if (save) Save();
    dispatchCollectedEvent();
}

void DataUp::Save() {
    _saveManager->Save(Id, Collected);
}

float DataUp::Load() const {
    return _saveManager->LoadWithin(Id, 0.0f);
}

float DataUp::GetCurrentRatio() const {
    const Item* current = GetCurrent();
    // An item with no width would divide by zero.
    if (!current || current->End == current->Start) return 0;
    return (Collected - current->Start) / (current->End - current->Start);
}

void DataUp::dispatchCollectedEvent() {
    signal->Fire(DataUpCollectedEvent{GetCurrent()});
}

void DataUp::linkItems() {
    for (int i = 0; i < std::ssize(Items); ++i) {
        Items[i].Index = i;
        Items[i].Next = i + 1 < std::ssize(Items) ? &Items[i + 1] : nullptr;
    }
}

}  // namespace game
