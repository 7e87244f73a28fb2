#pragma once

#include "platform/container.h"

namespace Corvane {

/// The one door to the developer tools: with --dev it puts them into the scene, and without it they do not exist.
class DebugPanelInstaller : public Installer {
public:
    static void Describe(Fields<DebugPanelInstaller>& fields);

    /// Nothing depends on the tools, so there is nothing to bind.
    void InstallBindings(Container& container) override { _scope = container; }
    void OnFirstFrame() override;

private:
    void shareServices() const;

    /// Templates.
    std::vector<Ref<SceneObject>> _tools;
    Ref<Container> _scope;
};

}  // namespace Corvane
