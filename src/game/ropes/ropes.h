#pragma once

#include <vector>

#include "common/signals/rope_signals.h"
#include "game/ropes/merge_plan.h"
#include "platform/task.h"
#include "runner/core/core_mono.h"

namespace game {

class DataCapacity;
class DataGame;
class Whirlcord;

/// The fan of ropes that one character swings. What is added or merged in the menu is saved at once, before its
/// animation; what is won in a run lasts until the next level rebuilds the stack.
class Ropes : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<Ropes>& fields);
    void Construct(Ref<DataCapacity> dataCapacity, Ref<DataGame> dataGame);

    void OnLevelCreated() override;
    void OnGameOver() override;

    /// The ropes only wait until TryAddRopes.
    void AddCapacity(int count, int level);
    /// Adds the waiting ropes that fit and drops the others. When it refuses, they all go on waiting.
    virtual bool TryAddRopes();
    bool GetRopeCanAdd() const { return room() > 0; }

    /// Makes at most `count` merges.
    virtual void TryMerge(int count);
    bool CheckCanMerge() const { return !getMerges().empty(); }

    /// Adds the ropes that the character starts a level with, without animation.
    void LoadRopesFromSave();

    /// Also holds for the ropes that join later.
    void SetGoldMode(bool isGold);
    /// Shrinks as the stack fills.
    float GetAngleBetweetRopes() const;
    /// Highest level first, but for ropes added since the fan was last laid out.
    const std::vector<Ref<Whirlcord>>& GetRopes() const { return _ropeList; }

    /// False while ropes are added in a run and after the run; only whirling ropes shoot.
    bool GetWhirling() const { return _enableWhirling; }
    void SetWhirling(bool isWhirling) { _enableWhirling = isWhirling; }

    /// The stack is rebuilt for every level.
    bool LoadFromSavedRopes = false;
    /// The ropes' parent. Its own parent is placed by the character's skin.
    Ref<SceneObject> RopeContainer;
    Ref<SceneObject> UIMaxCapacity;  // optional
    float AddRopeTotalDuration = 0.5f;
    float MergeRopeTotalDuration = 0.7f;

protected:
    virtual std::vector<int> startingLevels() const;

private:
    void OnDisable() override;

    int room() const;
    std::vector<Ref<Whirlcord>> spawnWaitingRopes();
    Task addRopes(CancelToken token);
    Task addRopesOutOfGame(CancelToken token);
    void dropIn(const Ref<Whirlcord>& rope, float seconds, float delay);

    std::vector<MergeInfo> getMerges() const;
    Task stateTryMerges(std::vector<MergeInfo> merges, CancelToken token);
    Task mergeRopes(MergeInfo merge, float delay, float duration);

    void stateWhirlcord(bool isAnimated);
    void closeFan();
    void sortByLevel();
    void reOrderList();
    void setOrder(Whirlcord& rope, int order);

    void announce(ERopesState state);
    void showMaxCapacityWarning(bool show);
    Task hideWarningLater(CancelToken token);

    Ref<DataCapacity> _dataCapacity;
    Ref<DataGame> _dataGame;
    std::vector<Ref<Whirlcord>> _ropeList;
    std::vector<int> _addLevels;
    bool _enableWhirling = false;
    bool _isGold = false;
    /// Shared by every add and merge run under way.
    CancelSource _changes;
    CancelSource _warning;
};

/// A fixed number of ropes of level 0, which never grows or merges.
class PetRopes : public Ropes {
public:
    static void Describe(Fields<PetRopes>& fields);

    bool TryAddRopes() override { return false; }
    void TryMerge(int) override {}

    int RopeCount = 0;

private:
    std::vector<int> startingLevels() const override { return std::vector<int>(std::max(RopeCount, 0)); }
};

}  // namespace game
