/*
 * Keeps one character's stack of ropes: levels wait in _addLevels, are spawned into _ropeList, and
 * a rope leaves that list as soon as its merge begins. Adds and merges run as timed tasks that
 * announce their start and end and share the cancel source _changes, which a level rebuild and
 * OnDisable cancel. The display follows the list: reOrderList sorts it by coming level and gives
 * each rope its place and angle. _enableWhirling decides between the fan and the side-by-side
 * layout, so it has to be set before reOrderList.
 */
#include "game/ropes/ropes.h"

#include "common/signals/mission_signals.h"
#include "framework/flow/game_manager.h"
#include "framework/sound/game_sounds.h"
#include "game/data/data_capacity.h"
#include "game/data/data_game.h"
#include "game/ropes/whirlcord.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

using Corvane::GameState;

constexpr float kOpenFanSeconds = 0.4f;
constexpr float kCloseFanSeconds = 0.3f;
constexpr float kRunAddDelay = 0.4f;
constexpr float kMenuAddSeconds = 2;
/// Between two ropes of one add.
constexpr float kAddSpacing = 0.1f;
constexpr float kDropHeight = 1;
constexpr float kWarningShakeSeconds = 0.7f;

}  // namespace

void Ropes::Describe(Fields<Ropes>& fields) {
    fields.Add("LoadFromSavedRopes", &Ropes::LoadFromSavedRopes)
        .Add("RopeContainer", &Ropes::RopeContainer)
        .AddOptional("UIMaxCapacity", &Ropes::UIMaxCapacity)
        .Add("AddRopeTotalDuration", &Ropes::AddRopeTotalDuration)
        .Add("MergeRopeTotalDuration", &Ropes::MergeRopeTotalDuration);
}

void PetRopes::Describe(Fields<PetRopes>& fields) {
    fields.Add("RopeCount", &PetRopes::RopeCount);
}

void Ropes::Construct(Ref<DataCapacity> dataCapacity, Ref<DataGame> dataGame) {
    _dataCapacity = dataCapacity;
    _dataGame = dataGame;
}

void Ropes::OnLevelCreated() {
    if (LoadFromSavedRopes) {
        // Cancelled before the ropes go, so that no add or merge task wakes up to work on
        // destroyed ropes. mergeRopes takes no token and checks its ropes itself.
        _changes.Cancel();
        // Not only those in the list: the ropes that were merged away are still there, hidden.
        for (const auto& rope : RopeContainer->GetComponentsInChildren<Whirlcord>(Include::Inactive))
            Destroy(rope->Object());
        _ropeList.clear();
        LoadRopesFromSave();
    }
    _enableWhirling = true;
    reOrderList();
    showMaxCapacityWarning(false);
}

void Ropes::OnGameOver() {
    closeFan();
}

void Ropes::OnDisable() {
    CoreMono::OnDisable();
    _changes.Cancel();
}

void Ropes::SetGoldMode(bool isGold) {
    _isGold = isGold;
    for (const Ref<Whirlcord>& rope : _ropeList) {
        if (rope) rope->SetGoldMode(isGold);
    }
}

float Ropes::GetAngleBetweetRopes() const {
    const DataGame::ClassRopes& data = _dataGame->Ropes;
    // The cast keeps the division from being cut to a whole number. With an AngleMax of 30 and an
    // AngleMin of 10, 5 ropes out of 10 give 20 degrees.
    return Lerp(data.AngleMax, data.AngleMin, static_cast<float>(_ropeList.size()) / data.MaxCapacity);
}

void Ropes::LoadRopesFromSave() {
    _addLevels = startingLevels();
    if (_addLevels.empty() || !GetRopeCanAdd()) return;
    // Highest first, so that a lack of room costs the lowest levels: 1, 3, 2 with room for two
    // spawns 3 and 2.
    std::ranges::sort(_addLevels, std::greater());
    spawnWaitingRopes();
    stateWhirlcord(false);
    showMaxCapacityWarning(!GetRopeCanAdd());
}

std::vector<int> Ropes::startingLevels() const {
    std::vector<int> levels;
    for (const CapacityItem& item : _dataCapacity->Load()) levels.push_back(item.Level);
    return levels;
}

void Ropes::AddCapacity(int count, int level) {
    _addLevels.insert(_addLevels.end(), std::max(count, 0), level);
}

bool Ropes::TryAddRopes() {
    if (!GetRopeCanAdd() || _addLevels.empty()) return false;
    if (_gameManager->GetState() == GameState::Start) {
        addRopesOutOfGame(_changes.Token());
        return true;
    }
    // In a run, whirling is off while an earlier add is under way, so a second one is refused and
    // its levels go on waiting.
    if (_gameManager->GetState() != GameState::Game || !_enableWhirling) return false;
    const int waiting = _addLevels.size();
    addRopes(_changes.Token());
    signal->Fire(RopeCollectedSignal{.count = waiting});
    return true;
}

int Ropes::room() const {
    return _dataGame->Ropes.MaxCapacity - std::ssize(_ropeList);
}

std::vector<Ref<Whirlcord>> Ropes::spawnWaitingRopes() {
    std::vector<Ref<Whirlcord>> added;
    // The exchange empties the waiting list, so levels that don't fit are gone afterwards. Room is
    // checked for each rope because _ropeList grows inside the loop.
    for (const int level : std::exchange(_addLevels, {})) {
        if (level < 0 || !GetRopeCanAdd()) continue;
        const Ref<Whirlcord> rope = _gameManager->Spawn<Whirlcord>(_dataGame->Ropes.PrefabWhirlcord, RopeContainer);
        _ropeList.push_back(rope);
        added.push_back(rope);
        rope->SetLevel(level);
        rope->SetGoldMode(_isGold);
        rope->Object().SetLocalPosition(Vec3(0));
        rope->Object().SetLocalScale(1);
        setOrder(*rope, _ropeList.size() - 1);
    }
    return added;
}

Task Ropes::addRopes(CancelToken token) {
    announce(ERopesState::ADD_STARTED);
    closeFan();
    // The fan folds during this wait. Levels queued meanwhile still join the batch, as the waiting
    // list is read only afterwards.
    co_await RealDelay(kRunAddDelay, token);

    const std::vector<Ref<Whirlcord>> added = spawnWaitingRopes();
    const int count = added.size();
    // With 3 ropes and a total of 0.5 s, spacing is 0.3 s: the drops start at 0, 0.1 and 0.2 s and
    // last about 0.07 s each. Six ropes would make the drop time negative, hence the clamp to 0.
    const float spacing = count * kAddSpacing;
    for (int i = 0; i < count; ++i)
        dropIn(added[i], std::max(AddRopeTotalDuration - spacing, 0.f) / count, i * kAddSpacing);
    co_await RealDelay(spacing + AddRopeTotalDuration - kRunAddDelay, token);

    announce(ERopesState::ADD_COMPLETED);
    stateWhirlcord(true);
    showMaxCapacityWarning(!GetRopeCanAdd());
}

void Ropes::dropIn(const Ref<Whirlcord>& rope, float seconds, float delay) {
    // Overrides the angle from setOrder, since the rope falls onto a closed stack.
    rope->SetFanAngle(0);
    rope->Object().SetActive(false);
    tween::LocalMoveY(rope->Object(), 0, seconds)
        .From(kDropHeight)
        .Delay(delay)
        .Ease(Ease::OutQuint)
        .OnStart([rope, seconds] {
            GameSounds::ADD_ROPE_IN_GAME();
            rope->Object().SetActive(true);
            rope->OnAddedToRopes(seconds);
        });
}

Task Ropes::addRopesOutOfGame(CancelToken token) {
    announce(ERopesState::ADD_STARTED);
    const std::vector<Ref<Whirlcord>> added = spawnWaitingRopes();
    _dataCapacity->Save(_ropeList);

    const int count = added.size();
    // Only the gaps between ropes count here. Three ropes give 0.2 s, so their effects start after
    // 0.6, 0.7 and 0.8 s and the task waits 2.2 s.
    const float spacing = (count - 1) * kAddSpacing;
    for (int i = 0; i < count; ++i) added[i]->OnAddedToRopes((kMenuAddSeconds - spacing) / count + i * kAddSpacing);
    GameSounds::BUTTON_ADD_ROPE();
    co_await RealDelay(spacing + kMenuAddSeconds, token);

    showMaxCapacityWarning(!GetRopeCanAdd());
    announce(ERopesState::ADD_COMPLETED);
}

void Ropes::TryMerge(int count) {
    std::vector<MergeInfo> merges = getMerges();
    if (merges.empty()) return;
    // Only the end is cut off, because a merge can build on earlier ones but not on later ones. A
    // count of 0 or less leaves an empty plan, which still announces its start and end.
    merges.resize(std::clamp<int>(count, 0, merges.size()));
    stateTryMerges(std::move(merges), _changes.Token());
}

std::vector<MergeInfo> Ropes::getMerges() const {
    return PlanMerges(_ropeList, _dataGame->Ropes.TopLevel());
}

Task Ropes::stateTryMerges(std::vector<MergeInfo> merges, CancelToken token) {
    announce(ERopesState::MERGE_STARTED);
    if (const int count = merges.size(); count > 0) {
        // The outcome is settled before anything moves, so that a save or a second run never sees half of it.
        const float slot = MergeRopeTotalDuration / count;
        // Two merges in 0.7 s make a slot of 0.35 s: they start at 0 and 0.14 s with a duration of
        // 0.21 s each, and the wait below lasts 0.91 s.
        for (int i = 0; i < count; ++i) {
            std::erase(_ropeList, merges[i].RopeFrom);
            merges[i].RopeTo->PromiseLevel(merges[i].Level);
            mergeRopes(merges[i], 0.4f * slot * i, 0.6f * slot);
        }
        // Sorts the list only. reOrderList would move the ropes at once and spoil the slide, so it
        // comes after the wait.
        sortByLevel();
        if (_gameManager->GetState() == GameState::Start) {
            _dataCapacity->Save(_ropeList);
            GameSounds::BUTTON_MERGE_ROPE();
        }
        const bool isInRun = _gameManager->GetState() == GameState::Game;
        if (isInRun) GameSounds::MERGE_ROPE_IN_GAME();
        co_await RealDelay(0.6f * slot + MergeRopeTotalDuration, token);

        signal->Fire<MergeEvent>();
        // The run may have ended during the wait, and merges begun in the menu don't count either.
        if (isInRun && _gameManager->GetState() == GameState::Game) {
            for (int i = 0; i < count; ++i) signal->Fire<RopeMergedSignal>();
        }
    }
    reOrderList();
    showMaxCapacityWarning(!GetRopeCanAdd());
    announce(ERopesState::MERGE_COMPLETED);
}

Task Ropes::mergeRopes(MergeInfo merge, float delay, float duration) {
    // The next level may destroy either rope during any of these waits.
    const auto& [from, to, level] = merge;
    const float slideSeconds = 0.4f * duration;
    co_await RealDelay(delay);
    if (from && to) {
        from->SetOrder(to->GetOrder(), true, slideSeconds);
        from->TurnTo(to->FanAngle(), slideSeconds);
    }
    co_await RealDelay(slideSeconds);
    if (from) from->DestroySelf();
    co_await RealDelay(0.2f * duration);
    if (!to) co_return;
    // Overlapping merges can reach the same rope out of order; the larger level wins, so a late
    // one doesn't lower it.
    to->SetLevel(std::max(level, to->GetLevel()));
    to->LevelUp();
}

void Ropes::stateWhirlcord(bool isAnimated) {
    _enableWhirling = true;
    announce(ERopesState::WHIRLING_STARTED);
    reOrderList();
    if (!isAnimated) return;
    for (const Ref<Whirlcord>& rope : _ropeList) {
        rope->TurnTo(GetAngleBetweetRopes() * rope->GetOrder(), kOpenFanSeconds);
        tween::LocalMove(rope->Object(), Vec3(0), kOpenFanSeconds);
    }
}

void Ropes::closeFan() {
    // Turned off first, so that reOrderList spreads the ropes side by side instead of putting them
    // all in one place.
    _enableWhirling = false;
    reOrderList();
    for (const Ref<Whirlcord>& rope : _ropeList) rope->TurnTo(0, kCloseFanSeconds);
}

void Ropes::sortByLevel() {
    // Null entries have to go before the sort reads their levels. The sort is stable, so ropes of
    // equal level keep their present order.
    std::erase(_ropeList, nullptr);
    std::ranges::stable_sort(_ropeList, std::greater(), [](const Ref<Whirlcord>& rope) { return rope->ComingLevel(); });
}

void Ropes::reOrderList() {
    sortByLevel();
    for (int i = 0; i < std::ssize(_ropeList); ++i) setOrder(*_ropeList[i], i);
}

void Ropes::setOrder(Whirlcord& rope, int order) {
    rope.SetFanAngle(-GetAngleBetweetRopes() * order);
    rope.SetOrder(order, _enableWhirling);
}

void Ropes::announce(ERopesState state) {
    signal->Fire(RopesStateEvent{state});
}

void Ropes::showMaxCapacityWarning(bool show) {
    if (!UIMaxCapacity) return;
    UIMaxCapacity->SetActive(show);
    if (!show) return;
    // Completed, not killed: a shake cut short would leave the sign at the wrong size.
    tween::Complete(UIMaxCapacity);
    tween::ShakeScale(UIMaxCapacity, kWarningShakeSeconds, {});
    hideWarningLater(_warning.Renew());
}

Task Ropes::hideWarningLater(CancelToken token) {
    co_await RealDelay(_dataGame->Ropes.MaxCapacityWarningDuration, token);
    UIMaxCapacity->SetActive(false);
}

}  // namespace game
