/*
 * Declares two installers for scene scopes: one takes two scene objects as described fields, the
 * other holds no fields and only installs bindings.
 */
#pragma once

#include "platform/container.h"

// The game scene's scope.

namespace Corvane {

class SceneInstaller : public Installer {
public:
    static void Describe(Fields<SceneInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    Ref<SceneObject> _levelPrefab;
    Ref<SceneObject> _upgradeButton;
};

}  // namespace Corvane

class RunnerSceneInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};
