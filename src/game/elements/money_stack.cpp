/*
 * Builds a heap of money items for a value, lays them out in a grid or scatters them, and sends
 * them to a target when taken. Loading and AddValue both go through addItemsWorth; PlayTakeAnim
 * starts pickUp, which empties the list and returns the stack to the pool. Once pickUp has begun,
 * no more items are added.
 */
#include "game/elements/money_stack.h"

#include "common/extensions/value_extensions.h"
#include "framework/sound/game_sounds.h"
#include "game/elements/money_stack_item.h"
#include "runner/core/core_game_manager.h"
#include "runner/utils/utils.h"

namespace game {
namespace {

constexpr float kDropHeight = 1;
constexpr float kDropSeconds = 0.2f;

// Dividing by zero gives 0, so an unset grid side or item worth does no harm to the layout or
// count.
int quotient(int dividend, int divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}
int leftOver(int dividend, int divisor) {
    return divisor != 0 ? dividend % divisor : 0;
}

}  // namespace

void MoneyStack::Describe(Fields<MoneyStack>& fields) {
    fields.Add("NeedValuePerMoneyStack", &MoneyStack::NeedValuePerMoneyStack)
        .Add("PrefabMoney", &MoneyStack::PrefabMoney)
        .Add("Id", &MoneyStack::Id)
        .Add("moneySize", &MoneyStack::moneySize)
        .Add("GridSize", &MoneyStack::GridSize)
        .Add("maxMoneySpawn", &MoneyStack::maxMoneySpawn)
        .Add("_collectAnimDuration", &MoneyStack::_collectAnimDuration)
        .Add("_collectAnimDelayOffset", &MoneyStack::_collectAnimDelayOffset)
        .Add("_rotateOFfsetPerYGrid", &MoneyStack::_rotateOFfsetPerYGrid)
        .AddOptional("_boxCollider", &MoneyStack::_boxCollider)
        .Require([](const MoneyStack& stack) { return stack.GridSize != Vec3(0) || stack._boxCollider; },
                 "a stack without a GridSize scatters its money in _boxCollider, which is left empty");
}

// A stack from the pool still carries its last run, so the list, value and flag start afresh.
void MoneyStack::OnEnable() {
    _isCollectStart = false;
    moneys.clear();
    Value = 0;
    SetAlive(true);
    SetColliders(true);
}

void MoneyStack::OnDestroy() {
    // The items are not children of the stack and would outlive it.
    for (const Ref<MoneyStackItem>& item : moneys) {
        if (item) Destroy(item->Object());
    }
}

void MoneyStack::LoadFromLevelSave(const ILevelSaveData& data) {
    LevelElement::LoadFromLevelSave(data);
    // Value is counted already; AddValue here would double it.
    addItemsWorth(Value);
}

void MoneyStack::OnLevelCreated() {
    // One from the pool has no level to die with: it is left from a run that never came to its end.
    if (!prefabName.empty()) Destroy(Object());
}

void MoneyStack::OnGameOver() {
    // Stops a running pickUp before its list is emptied. The exchange also leaves OnDestroy no
    // items to destroy again.
    cts.Cancel();
    for (const Ref<MoneyStackItem>& item : std::exchange(moneys, {})) item->DestroySelf();
    Destroy(Object());
}

void MoneyStack::AddValue(float amount) {
    // The value below rises even when no item is added, as with an amount under 1 or a full stack.
    addItemsWorth(amount);
    Value += amount;
}

void MoneyStack::PlayTakeAnim(Ref<SceneObject> target) {
    SetColliders(false);
    pickUp(target, cts.Renew());
    GameSounds::COLLECT_MONEY_ON_GROUND();
}

void MoneyStack::addItemsWorth(float amount) {
    if (amount < 1 || _isCollectStart) return;
    const int most = maxMoneySpawn >= 0 ? std::min(maxMoneySpawn, kMostItems) : kMostItems;
    // With 10 per item, 250 asks for 25 and 5 still shows 1.
    int count = std::max(1, quotient(FloatExtension::FloorToInt(amount), NeedValuePerMoneyStack));
    // An empty stack without its own limit cuts 25 to 12; a full one gets 0 and the loop does not
    // run.
    count = std::min(count, most - static_cast<int>(moneys.size()));
    for (int i = 0; i < count; ++i) addItem();
}

void MoneyStack::addItem() {
    const Ref<MoneyStackItem> item = _gameManager->Spawn<MoneyStackItem>(PrefabMoney);
    item->Id = Id;
    SceneObject& body = item->Object();
    if (GridSize != Vec3(0)) {
        // The index is the size before the item is pushed, so the first item takes cell 0.
        placeInGrid(body, static_cast<int>(moneys.size()));
    } else {
        scatter(body);
    }
    const float height = body.Position().y;
    tween::MoveY(body, height, kDropSeconds).From(height + kDropHeight).Ease(Ease::OutSine);
    moneys.push_back(item);
}

// Fills x first, then z, then the next layer up. In a grid of 2 by 2, index 5 lands in cell (1, 1,
// 0): second column, second layer, first row.
void MoneyStack::placeInGrid(SceneObject& item, int index) const {
    const int columns = FloatExtension::FloorToInt(GridSize.x);
    const int rows = FloatExtension::FloorToInt(GridSize.z);
    const Vec3 cell(leftOver(index, columns), quotient(index, columns * rows),
                    leftOver(quotient(index, columns), rows));
    item.SetEuler(item.Euler() + _rotateOFfsetPerYGrid * cell.y);
    item.SetPosition(Object().Position() + moneySize * cell);
}

void MoneyStack::scatter(SceneObject& item) const {
    const Vec3 spot =
        Object().Position() + quelbo::runner::Utils::GetRandomPositionInBoxCollider(*_boxCollider, /*isLocal=*/true);
    item.SetPosition({spot.x, 0, spot.z});
}

Task MoneyStack::pickUp(Ref<SceneObject> target, CancelToken token) {
    // Set before the first wait, so that an addition made meanwhile cannot lengthen the list.
    _isCollectStart = true;
    while (!moneys.empty()) {
        // From here on the item puts itself away.
        moneys.front()->StartAnim(target, _collectAnimDuration, 0);
        moneys.erase(moneys.begin());
        co_await RealDelay(_collectAnimDelayOffset, token);
    }
    // Three items 0.1 seconds apart leave at 0, 0.1 and 0.2, and the stack goes at 0.3, while the
    // last may still be flying.
    _gameManager->DeSpawn(this);
}

}  // namespace game

// Exactly 100,000 is allowed. A MoneyCountPerValue of 0 loads too, and gives a single item.
void MoneyStackData::Describe(Fields<MoneyStackData>& fields) {
    fields.Add("MoneyCountPerValue", &MoneyStackData::MoneyCountPerValue)
        .Require([](const MoneyStackData& data) { return data.Value <= game::MoneyStack::kMostMoney; },
                 "Value is more money than a level may hold");
}
