/*
 * Answers questions of consent from two sources: the GDPR values are read from the device at each
 * call, the others from one record in app state behind a lock.
 */
#include "sdk/core/privacy.h"

#include "platform/app_state.h"
#include "platform/device.h"

namespace Karvel {

// Touches both once, so that calls from other threads later find them made.
void Privacy::Prepare() {
    AppState<Privacy>();
    device::Current();
}

int Privacy::IS_GDPR_APPLICABLE() {
    return device::SharedInt("IABTCF_gdprApplies", 0);
}

std::string Privacy::TCString() {
    return device::SharedString("IABTCF_TCString", "");
}

bool Privacy::HAS_ATT_CONSENT() {
    Privacy& privacy = AppState<Privacy>();
    const std::lock_guard held(privacy._lock);
    return privacy._hasAttConsent;
}

std::string Privacy::CCPA_STRING() {
    Privacy& privacy = AppState<Privacy>();
    const std::lock_guard held(privacy._lock);
    // Copied while the lock is held, so a later SetConsent cannot alter the caller's text.
    return privacy._ccpaString;
}

void Privacy::SetConsent(bool hasAttConsent, std::string ccpaString) {
    Privacy& privacy = AppState<Privacy>();
    const std::lock_guard held(privacy._lock);
    privacy._hasAttConsent = hasAttConsent;
    privacy._ccpaString = std::move(ccpaString);
}

}  // namespace Karvel
