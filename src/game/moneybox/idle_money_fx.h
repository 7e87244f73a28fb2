#pragma once

#include <vector>

#include "runner/core/core_mono.h"

namespace quelbo::runner {
class UIFxScore;
}

namespace game {

class DataGame;
class Moneybox;
class PlayerChar;
class Whirlcord;

/// Pays the ropes' idle money into the moneybox, and shows each rope's share in a fan of floating texts.
class IdleMoneyFx : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<IdleMoneyFx>& fields);
    void Construct(Ref<PlayerChar> playerChar, Ref<DataGame> dataGame, Ref<Moneybox> moneybox);

    /// One top of a character's swing.
    void StartGroup(const std::vector<Ref<Whirlcord>>& ropes, float angleBetween);

    /// A holder whose first child is the text.
    Ref<SceneObject> Prefab;
    float startAngle = 0;
    /// How far each further text is turned, as a share of the angle between the ropes.
    float AngleMultiplr = 0;

private:
    void OnDestroy() override;

    Ref<quelbo::runner::UIFxScore> itemAt(size_t index);
    float delayOf(const Whirlcord& rope) const;
    Task earnMoney(Ref<quelbo::runner::UIFxScore> item, float delay);

    Ref<PlayerChar> _playerChar;
    Ref<DataGame> _dataGame;
    Ref<Moneybox> _moneybox;
    std::vector<Ref<quelbo::runner::UIFxScore>> _items;
};

}  // namespace game
