#pragma once

#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/task.h"

namespace quelbo::runner {

class CoreGameManager;

/// Base of every gameplay object: it hears the level signals from its injection on, also while inactive or pooled.
class CoreObj : public Component, public IDisposable {
public:
    /// Makes instances that know their template.
    class Factory : public Service {
    public:
        /// The instance keeps the template's pose in the world. Empty when the template has no CoreObj.
        virtual Ref<CoreObj> Create(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent) = 0;
    };
    class FactoryImplemantation : public Factory {
    public:
        Ref<CoreObj> Create(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent) override;
    };

    static void Describe(Fields<CoreObj>& fields);
    /// The name under which a template's instances are pooled. An instance used as a template counts as its own.
    static std::string PrefabNameOf(const SceneObject& prefab);

    void Construct(Ref<SignalBus> signalBus, Ref<CoreGameManager> gameManager);
    /// Stops hearing the level signals.
    void Dispose() override;
    void OnDisable() override { cts.Cancel(); }

    virtual void OnLevelCreated() {}
    virtual void OnGameStart() {}
    /// The level is completed or failed.
    virtual void OnGameOver() {}
    /// The instance has gone back to its pool.
    virtual void OnDeSpawn() {}

    /// Goes back to the pool after `delay` seconds of real time, unless disabled or called again before then.
    virtual void DestroySelf(float delay = 0);

    /// Empty for an object that no factory made.
    std::string prefabName;
    bool IsInited = false;

protected:
    Ref<SignalBus> signal;
    Ref<CoreGameManager> _gameManager;
    CancelSource cts;

private:
    Task despawnAfter(float delay, CancelToken token);
};

}  // namespace quelbo::runner
