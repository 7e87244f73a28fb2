#pragma once

#include "runner/core/core_mono.h"

class Material;
class Mesh;

namespace game {

class DataGame;

/// Where collected things go.
enum class ECollectType { UIBAR, CONVEYOR };
ENUM_NAMES(ECollectType, UIBAR, CONVEYOR)

/// The part of a collectable that leaves for the conveyor and rides it to the catching stretch.
class CollectObject : public quelbo::runner::CoreMono {
public:
    void Construct(Ref<DataGame> dataGame) { _dataGame = dataGame; }

    void OnCreate() override;
    void OnUpdate() override;

    /// It has arrived: on the conveyor it drives off as a trigger, at the bar it is removed.
    void SetType(ECollectType type);
    void ChangeMaterial(const Ref<Material>& material);
    void setEnableColliders(bool isEnabled);

    /// What it is worth to the catching stretch.
    float Amount = 0;
    bool IsCollectAnimStarted = false;

private:
    Ref<DataGame> _dataGame;
    Ref<Mesh> _mesh;
    Ref<Collider> _collider;
    bool _isRiding = false;
};

}  // namespace game
