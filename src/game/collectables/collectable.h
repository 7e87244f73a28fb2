#pragma once

#include "game/ropes/rope.h"
#include "runner/elements/level_element_sl.h"

namespace game {

class CollectGroup;
class CollectObject;
class DataGame;
class Player;

/// An element that shots fill up. Its value is what its collect object is worth on the conveyor.
class Collectable : public quelbo::runner::LevelElement, public IRopeTarget {
public:
    static void Describe(Fields<Collectable>& fields);
    void Construct(Ref<Player> player, Ref<DataGame> dataGame, Ref<LevelLoaderPrefabSettings> prefabs);

    void OnCreate() override;
    void OnUpdate() override;

    /// With SpawnNewOnMax, and the runner still far enough away, a fresh one of this kind rises in its place. That one
    /// has its template's values, not those of the level file, and gets no OnLevelCreated.
    void CloneSelf();
    /// Shots pass through from now on.
    void StopTakingShots() { IsShootTarget = false; }

    bool SpawnNewOnMax = false;
    /// Both are optional.
    Ref<CollectGroup> collGroup;
    Ref<CollectObject> collect;
    /// It drives forward by itself.
    bool isForwardAnim = false;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;

    void onFilled();
    bool isCollecting() const;
    /// How far ahead of the runner it is.
    float lead() const;

    Ref<DataGame> _dataGame;

private:
    Ref<Player> _player;
    Ref<LevelLoaderPrefabSettings> _prefabs;
};

struct CollectableSaveData : LevelElementSaveData {
    static void Describe(Fields<CollectableSaveData>& fields);

    int SpawnNewOnMax = 0;
    int MaxRope = 0;
};

}  // namespace game

/// The record class of a kind of collectable. It leaves MaxRope to the template.
template <class Element, class Record = game::CollectableSaveData>
class CollectableRecord : public ElementRecord<Element, Record> {
protected:
    void loadOwn(Element& element) const override { element.SpawnNewOnMax = this->Data.SpawnNewOnMax == 1; }
    void saveOwn(const Element& element) override { this->Data.SpawnNewOnMax = element.SpawnNewOnMax; }
};
