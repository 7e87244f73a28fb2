#include "platform/application.h"

#include "platform/core/engine_settings.h"

const std::string& application::BundleId() {
    return EngineSettings::Current().BundleId;
}
