#include "framework/sound/audio_installer.h"

#include "framework/sound/audio_clips.h"
#include "framework/sound/audio_manager.h"

namespace Core::Audio {

void AudioInstaller::Describe(Fields<AudioInstaller>& fields) { fields.Add("_audioClips", &AudioInstaller::_audioClips); }

void AudioInstaller::InstallBindings(Container& container) { container.BindInstance(_audioClips); }

void AudioInstaller::Construct(Ref<Container> container) { container->Inject(AudioManager::Instance()); }

}  // namespace Core::Audio
