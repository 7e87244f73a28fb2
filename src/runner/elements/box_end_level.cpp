/*
 * Adds a health label and a money reward to the level element. Shots wear the health down in the
 * base class, which calls DestroySelf at zero, and OnLevelCreated makes the box whole again.
 */
#include "runner/elements/box_end_level.h"

#include "common/extensions/value_extensions.h"
#include "framework/sound/game_sounds.h"
#include "game/game_manager.h"
#include "platform/animator.h"
#include "platform/canvas/label.h"

namespace quelbo::runner {

void BoxEndLevel::Describe(Fields<BoxEndLevel>& fields) {
    fields.Add("TextHealth", &BoxEndLevel::TextHealth)
        .AddOptional("animator", &BoxEndLevel::animator)
        .Add("RewardMoney", &BoxEndLevel::RewardMoney);
}

void BoxEndLevel::OnLevelCreated() {
    revive();
    Health.Reset();
    UpdateHealthText();
}

void BoxEndLevel::DestroySelf() {
    constexpr float kMoneyHeight = 0.1f;
    // Must be asked before the base call, which clears the alive flag; a second call then pays
    // nothing.
    if (IsAlive()) {
        const Vec3 position = Object().Position();
        _moneySource->SpawnMoneyStack(game::EMoneyStackId::ENDLEVELBOX, {position.x, kMoneyHeight, position.z},
                                      std::floor(RewardMoney));
        game::GameSounds::EXPLODE_ENDLEVELBOX();
    }
    LevelElement::DestroySelf();
}

void BoxEndLevel::UpdateHealthText() {
    if (!TextHealth) return;
    // Rounded up, so 0.4 health still shows 1 and the label disappears just when nothing is left.
    const int health = FloatExtension::CeilToInt(Health.Value());
    TextHealth->SetText(std::to_string(health));
    TextHealth->Object().SetActive(health > 0);
}

}  // namespace quelbo::runner
