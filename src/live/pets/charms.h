#pragma once

#include "live/skins/progressive_reward_data.h"
#include "platform/component.h"

// Trinkets that go with a skin, and the stage to show them on. The default content has none.

class ProgressiveRewardManager;

class Charm : public Component {
public:
    static void Describe(Fields<Charm>& fields);

    ProgressiveRewardType CharmType() const { return _charmType; }

private:
    ProgressiveRewardType _charmType = ProgressiveRewardType::None;
};

/// Shows one of its charms at a time.
class CharmHolder : public Component {
public:
    static void Describe(Fields<CharmHolder>& fields);

    /// None changes nothing; a type that is not listed leaves the base bare.
    void SetCharm(ProgressiveRewardType type);
    Ref<Charm> ActiveCharm() const { return _activeCharm; }

private:
    void OnDisable() override { putAway(); }
    void putAway();

    std::vector<Ref<Charm>> _charmList;
    Ref<SceneObject> _charmBase;
    Ref<Charm> _activeCharm;
};

class CharmDataDivider : public Asset {
public:
    static void Describe(Fields<CharmDataDivider>& fields);

    int FireRateDivider = 25;
    int FireRangeDivider = 10;
};

class ProgressiveRewardCamera : public Component {
public:
    void SetActiveness(bool isActive);
};

class ProgressiveRewardItemShow3D : public Component {
public:
    /// Skins are previewed without their charms.
    void ShowCharm(ProgressiveRewardType) {}
};

class CharmShopShow3D : public Component {
public:
    static void Describe(Fields<CharmShopShow3D>& fields);

private:
    Ref<ProgressiveRewardItemShow3D> _itemShow3D;
    Ref<ProgressiveRewardCamera> _camera;
};
