/*
 * Gives a row of boxes its health, payout and label, or switches its boxes off.
 */
#include "game/end_level/end_level_box_group.h"

#include "platform/canvas/label.h"
#include "runner/elements/box_end_level.h"

namespace game {

void EndLevelBoxGroup::Describe(Fields<EndLevelBoxGroup>& fields) {
    fields.Add("TextMesh", &EndLevelBoxGroup::TextMesh).Add("Boxes", &EndLevelBoxGroup::Boxes);
}

// The new default goes in before Reset, and the text is refreshed last so that it shows the new
// health. Row 3 is labelled "X3".
void EndLevelBoxGroup::Fill(int number, const DataEndLevelBoxes::BoxValueData& values) {
    for (const auto& box : Boxes) {
        box->Health.defaultValue = static_cast<float>(values.Value);
        box->Health.Reset();
        box->RewardMoney = static_cast<float>(values.Money);
        box->UpdateHealthText();
    }
    if (TextMesh) TextMesh->SetText("X" + std::to_string(number));
}

void EndLevelBoxGroup::HideBoxes() {
    for (const auto& box : Boxes) box->Object().SetActive(false);
}

}  // namespace game
