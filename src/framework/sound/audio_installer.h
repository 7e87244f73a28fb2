#pragma once

#include "platform/container.h"

class AudioClips;

namespace Core::Audio {

class AudioInstaller : public Installer {
public:
    static void Describe(Fields<AudioInstaller>& fields);
    void InstallBindings(Container& container) override;
    /// AudioManager outlives the scope, so it is injected along with the scene's components.
    void Construct(Ref<Container> container) { _container = container; }

private:
    void OnCreate() override;

    Ref<Container> _container;
    Ref<AudioClips> _audioClips;
};

}  // namespace Core::Audio
