#pragma once

#include "common/signals/currency_signals.h"
#include "runner/elements/level_element_sl.h"

namespace game {

class MoneyStackItem;

/// A heap of money for the runner to pick up. Its items are root objects: they do not follow it when it moves.
class MoneyStack : public quelbo::runner::LevelElement {
public:
    static constexpr int kNoItemLimit = -1;
    /// Half as many again as the tallest stack of the shipped levels. Each item is an object of its own, so a stack
    /// worth more shows no more of them: each stands for more instead.
    static constexpr int kMostItems = 12;
    /// More money than this in one stack is a slip of the designer's, not a level.
    static constexpr float kMostMoney = 100'000;

    static void Describe(Fields<MoneyStack>& fields);

    void OnEnable() override;
    void OnDestroy() override;
    void LoadFromLevelSave(const ILevelSaveData& data) override;
    void OnLevelCreated() override;
    void OnGameOver() override;

    /// Also adds the items that the amount is worth.
    void AddValue(float amount) override;
    /// Sends the items to the target one by one, then goes back to the pool.
    void PlayTakeAnim(Ref<SceneObject> target);

    /// What one item stands for.
    int NeedValuePerMoneyStack = 1;
    Ref<SceneObject> PrefabMoney;
    EMoneyStackId Id = EMoneyStackId::NONE;
    /// One cell of the grid.
    Vec3 moneySize{0};
    /// Cells across (x) and along (z) a layer. All zero scatters the items over the box collider instead.
    Vec3 GridSize{0};
    int maxMoneySpawn = kNoItemLimit;
    std::vector<Ref<MoneyStackItem>> moneys;

private:
    void addItemsWorth(float amount);
    void addItem();
    void placeInGrid(SceneObject& item, int index) const;
    void scatter(SceneObject& item) const;
    Task pickUp(Ref<SceneObject> target, CancelToken token);

    float _collectAnimDuration = 0.3f;
    float _collectAnimDelayOffset = 0.1f;
    Vec3 _rotateOFfsetPerYGrid{0};
    Ref<BoxCollider> _boxCollider;

    bool _isCollectStart = false;
};

}  // namespace game

struct MoneyStackData : game::LevelElementSaveData {
    static void Describe(Fields<MoneyStackData>& fields);

    int MoneyCountPerValue = 0;
};

class MoneyStackSL : public ElementRecord<game::MoneyStack, MoneyStackData> {
    void loadOwn(game::MoneyStack& stack) const override { stack.NeedValuePerMoneyStack = Data.MoneyCountPerValue; }
    void saveOwn(const game::MoneyStack& stack) override { Data.MoneyCountPerValue = stack.NeedValuePerMoneyStack; }
};
