#pragma once

#include "game/collectables/collect_object.h"

namespace Corvane {
class LevelManager;
}

namespace game {

class Player;

/// Sends the collect objects that have been shot to the conveyor, when a collectable is full or the runner comes near.
class CollectGroup : public quelbo::runner::CoreMono {
public:
    using ECollectType = game::ECollectType;

    /// Marks a bar that the items of a `UIBAR` group count for.
    class IUIBar {
    protected:
        ~IUIBar() = default;
    };

    static void Describe(Fields<CollectGroup>& fields);
    void Construct(Ref<DataGame> dataGame, Optional<Player> player, Ref<Corvane::LevelManager> levelManager);

    void OnUpdate() override;
    void OnDisable() override;

    /// Once the collect has started, the item leaves at once.
    void Add(const Ref<CollectObject>& item);
    /// Items that are worth nothing stay where they are.
    void StartCollect();

    void onCompleteRunConveyorAnim(const Ref<CollectObject>& item) const { item->SetType(CollectType); }
    static Vec3 getWorldPositionOnPlane(Vec2 screenPosition, float z);

    /// The items lie down along the belt.
    bool EnableRotateAnim = false;
    /// The items leave PerItemAnimDelay apart, or closer if they would take longer than this.
    float TotalAnimTime = 1.2f;
    float PerItemAnimDelay = 0.05f;
    ECollectType CollectType = ECollectType::CONVEYOR;
    bool IsCollectStarted = false;
    Event<> OnStartCollect;

private:
    Task send(Ref<CollectObject> item, float delay, CancelToken token);
    void jumpToConveyor(const Ref<CollectObject>& item);
    void detach(CollectObject& item) const;

    std::vector<Ref<SceneObject>> _HideObjectsWhelStartCollect;

    Ref<DataGame> _dataGame;
    Ref<Player> _player;
    Ref<Corvane::LevelManager> _levelManager;
    std::vector<Ref<CollectObject>> _items;
    int _animOrder = 0;
    CancelSource _sending;
};

}  // namespace game
