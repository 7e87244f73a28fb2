#pragma once

#include "platform/container.h"

/// The framework's services that a run needs, without the numbered levels and the features built on them.
class TemplateSceneInstaller : public Installer {
public:
    static void Describe(Fields<TemplateSceneInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    Ref<SceneObject> _upgradeButton, _levelEndPart;
};

class LevelObjectInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};
