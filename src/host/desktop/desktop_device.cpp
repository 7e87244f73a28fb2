/*
 * Connects the engine's device interface to the desktop through SDL and the operating system.
 * ProvideDesktopDevice sets the mixer and the locale first, then fills the current Device. The
 * names, platform and environment are read once, while the network, rumble and browser entries are
 * functions that do their work at each call.
 */
#include "host/desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <fstream>
#include <memory>

#include "host/desktop/speaker.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/locale.h"

namespace {

struct Pulse {
    // From 0 to 1, as SDL's rumble expects.
    float Strength;
    Uint32 Milliseconds;
};

Pulse pulseOf(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {0.2f, 15};
        case HapticType::Light: return {0.3f, 25};
        case HapticType::Medium: return {0.6f, 40};
        case HapticType::Heavy: return {1.0f, 60};
        case HapticType::Success: return {0.5f, 90};
        case HapticType::Warning: return {0.7f, 140};
        case HapticType::Failure: return {1.0f, 220};
        case HapticType::Default: break;
    }
    // Default ends here, and so would a value outside the enumerators.
    return {0.5f, 50};
}

/// The first rumble motor that is plugged in, if there is one.
class RumbleMotor {
public:
    // SDL counts the starts of a subsystem, so only a start that succeeded may be paired with a
    // quit.
    RumbleMotor() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (_started && SDL_NumHaptics() > 0) _motor = SDL_HapticOpen(0);
        // Without a motor, or with one that cannot rumble, _ready stays false and Play does
        // nothing.
        _ready = _motor && SDL_HapticRumbleInit(_motor) == 0;
    }
    // A copy would close the same motor twice.
    RumbleMotor(const RumbleMotor&) = delete;
    ~RumbleMotor() {
        // The motor must be closed before the subsystem that it belongs to stops.
        if (_motor) SDL_HapticClose(_motor);
        if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(Pulse pulse) {
        if (_ready) SDL_HapticRumblePlay(_motor, pulse.Strength, pulse.Milliseconds);
    }

private:
    bool _started;
    bool _ready = false;
    SDL_Haptic* _motor = nullptr;
};

bool leadsOut(const ifaddrs& link) {
    // An interface may have no address at all, so the null test precedes the reads below.
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return false;
    if (link.ifa_addr->sa_family != AF_INET6) return link.ifa_addr->sa_family == AF_INET;
    // A link-local IPv6 address does not count: an interface gives itself one without any router.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
}

/// Asks the system for its interfaces; nothing is sent.
bool hasNetwork() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool found = false;
    for (const ifaddrs* link = links; link && !found; link = link->ifa_next) found = leadsOut(*link);
    // The list is freed on both outcomes of the search; `found` keeps nothing from it.
    freeifaddrs(links);
    return found;
}

std::string firmwareText(const std::string& name, const std::string& fallback) {
    std::ifstream file("/sys/class/dmi/id/" + name);
    std::string line;
    // The fallback covers a file that is absent or unreadable as well as an empty first line.
    return std::getline(file, line) && !line.empty() ? line : fallback;
}

}  // namespace

void ProvideDesktopDevice(Engine&) {
    // Without a speaker no mixer is provided here, and the rest is still set up.
    if (auto speaker = Speaker::Open()) Provide<audio::Mixer>(std::move(speaker));
    locale::Use(locale::OfDevice());

    Device& desktop = device::Current();
    desktop.Manufacturer = firmwareText("sys_vendor", desktop.Manufacturer);
    desktop.Model = firmwareText("product_name", "Desktop");
    desktop.Platform = SDL_GetPlatform();
    desktop.Environment = EnvironmentSettings::OfProcess();
    desktop.IsReachable = hasNetwork;
    // The shared pointer lets the lambda be copied although RumbleMotor cannot be. The motor
    // closes with the last copy.
    desktop.Vibrate = [motor = std::make_shared<RumbleMotor>()](HapticType type) { motor->Play(pulseOf(type)); };
    // SDL hands the address to the desktop's opener as one argument, with no shell between.
    desktop.Browse = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
}
