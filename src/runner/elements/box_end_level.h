#pragma once

#include "runner/elements/level_element.h"

class Animator;

namespace game {
class GameManager;
}

namespace quelbo::runner {

/// One box of the rows at a level's end. It drops money when it breaks, and is whole again with every new level.
class BoxEndLevel : public LevelElement {
public:
    static void Describe(Fields<BoxEndLevel>& fields);
    void Construct(Ref<game::GameManager> gameManager) { _moneySource = gameManager; }

    void OnLevelCreated() override;
    void DestroySelf() override;
    void UpdateHealthText();

    Ref<Label> TextHealth;
    Ref<Animator> animator;
    float RewardMoney = 0;

protected:
    void OnShooted(float, const Ref<game::Bullet>&) override { UpdateHealthText(); }

private:
    Ref<game::GameManager> _moneySource;
};

}  // namespace quelbo::runner
