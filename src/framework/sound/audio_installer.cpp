#include "framework/sound/audio_installer.h"

#include "framework/sound/audio_clips.h"
#include "framework/sound/audio_manager.h"

namespace Core::Audio {

void AudioInstaller::Describe(Fields<AudioInstaller>& fields) {
    fields.Add("_audioClips", &AudioInstaller::_audioClips);
}

void AudioInstaller::InstallBindings(Container& container) {
    container.BindInstance(_audioClips);
}

// Not sooner: the manager asks the sound toggle for its state, and that must have been injected.
void AudioInstaller::OnCreate() {
    _container->Inject(AudioManager::Instance());
}

}  // namespace Core::Audio
