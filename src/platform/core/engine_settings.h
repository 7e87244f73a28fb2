#pragma once

#include "platform/fields.h"

/// settings/engine.
struct EngineSettings : Asset {
    static void Describe(Fields<EngineSettings>& fields);
    static const EngineSettings& Current();

    std::string BundleId;
    /// In the order in which the app goes through them.
    std::vector<std::string> Scenes;
    std::vector<std::string> Tags;
    std::vector<std::string> Layers{"Default"};
};
