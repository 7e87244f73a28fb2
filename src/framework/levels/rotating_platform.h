#pragma once

#include "framework/levels/saveable_level_object.h"

/// Carries one element on each of its anchors. Its template does the turning.
class RotatingPlatform : public Component {
public:
    static void Describe(Fields<RotatingPlatform>& fields);

    std::vector<Ref<SceneObject>> Parents;
};

/// Keeps its object facing down the track while the platform under it turns.
class RotatingPlatformForwardForcer : public Component {
    void OnLateUpdate() override { Object().SetEuler(Vec3(0)); }
};

class RotatingPlatformSL : public SaveableLevelObject {
public:
    static void Describe(Fields<RotatingPlatformSL>& fields);

    /// In anchor order.
    SaveableLevelObjectList SaveableLevelObjects;

    size_t ElementCount() const override { return 1 + SaveableLevelObjects.ElementCount(); }

private:
    void OnLoad() override;
    void OnSave() override;
};
