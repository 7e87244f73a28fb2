/*
 * Describes the battle pass data for loading and checks that it can be shown. A reward carries
 * only a type and a value; the type leads through FindResource to the icon and the format, and
 * TextFor puts the value into that format.
 */
#include "live/battle_pass/battle_pass_item_data.h"

#include <algorithm>

#include "platform/locale.h"

namespace {

bool CanShowEveryReward(const BattlePassItemData& data) {
    // An empty list passes this test, so the need for at least one step is a rule of its own.
    return std::ranges::all_of(data.Steps, [&](const BattlePassStep& step) {
        return data.FindResource(step.Free.Type) && data.FindResource(step.Paid.Type);
    });
}

}  // namespace

void BattlePassItem::Describe(Fields<BattlePassItem>& fields) {
    fields.Add("Type", &BattlePassItem::Type)
        .Add("Value", &BattlePassItem::Value)
        .Add("TooltipMessage", &BattlePassItem::TooltipMessage);
}

void BattlePassStep::Describe(Fields<BattlePassStep>& fields) {
    fields.Add("Free", &BattlePassStep::Free)
        .Add("Paid", &BattlePassStep::Paid)
        .Add("RequiredKey", &BattlePassStep::RequiredKey);
}

void BattlePassItemResource::Describe(Fields<BattlePassItemResource>& fields) {
    fields.Add("Icon", &BattlePassItemResource::Icon)
        .Add("Type", &BattlePassItemResource::Type)
        .Add("Format", &BattlePassItemResource::Format);
}

std::string BattlePassItemResource::TextFor(float value) const {
    constexpr std::string_view kPlace = "{0}";
    std::string text = Format;
    // Only the first "{0}" is replaced: "x{0}" with a value written as 5 gives "x5". A format
    // without it is returned unchanged, which suits rewards that show no number.
    if (const size_t at = text.find(kPlace); at != text.npos) text.replace(at, kPlace.size(), locale::Shortest(value));
    return text;
}

void BattlePassItemData::Describe(Fields<BattlePassItemData>& fields) {
    fields.Add("Steps", &BattlePassItemData::Steps)
        .Add("ItemResources", &BattlePassItemData::ItemResources)
        .Require([](const BattlePassItemData& data) { return !data.Steps.empty(); }, "a pass needs at least one step")
        .Require(CanShowEveryReward, "every kind of reward in Steps needs an entry in ItemResources");
}

const BattlePassItemResource* BattlePassItemData::FindResource(BattlePassItemType type) const {
    // If a type is listed twice, the first entry wins. The pointer leads into ItemResources, so it
    // must not be kept once that list changes; an unknown type gives null.
    const auto found = std::ranges::find(ItemResources, type, &BattlePassItemResource::Type);
    return found == ItemResources.end() ? nullptr : &*found;
}
