#include "host/desktop/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/app_state.h"
#include "platform/logging.h"

namespace {

constexpr Uint16 kBufferSamples = 512;

/// The system's sound libraries complain on standard error, line after line, for each device they try in vain.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};

/// Lasts as long as the app even when no device opens: stopping it takes a tenth of a second.
struct AudioSystem {
    ~AudioSystem() {
        if (IsStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
};

void fill(void* speaker, Uint8* bytes, int size) {
    static_cast<Speaker*>(speaker)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    std::unique_ptr<Speaker> speaker(new Speaker);
    const SDL_AudioSpec format{.freq = audio::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = fill,
                               .userdata = speaker.get()};
    {
        const QuietStandardError quiet;
        if (AppState<AudioSystem>().IsStarted) speaker->_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (!speaker->_device) {
        logging::Warning("There is no audio device, so the game runs without sound.");
        return nullptr;
    }
    SDL_PauseAudioDevice(speaker->_device, 0);
    return speaker;
}

Speaker::~Speaker() {
    if (_device) SDL_CloseAudioDevice(_device);
}
