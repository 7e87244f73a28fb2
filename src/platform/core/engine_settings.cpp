/*
 * Supplies the engine's settings from content, or the defaults where the file does not exist, and
 * translates between layer names and numbers. The settings live in the app state, and the layer
 * functions read them through Current. A layer's number is its place in Layers, so reordering that
 * list renumbers the layers.
 */
#include "platform/core/engine_settings.h"

#include "platform/app_state.h"
#include "platform/content.h"
#include "platform/layers.h"

namespace {

constexpr std::string_view kFile = "settings/engine";

struct LoadedSettings {
    EngineSettings Value = content::Exists(kFile) ? *LoadAsset<EngineSettings>(kFile) : EngineSettings();
};

}  // namespace

void EngineSettings::Describe(Fields<EngineSettings>& fields) {
    fields.Add("BundleId", &EngineSettings::BundleId);
    fields.Add("Scenes", &EngineSettings::Scenes)
        .Add("Tags", &EngineSettings::Tags)
        .Add("Layers", &EngineSettings::Layers);
    // Mask gives each layer one bit of a uint32_t, so the highest index it can hold is 31.
    fields.Require(
        [](const EngineSettings& settings) { return !settings.Layers.empty() && settings.Layers.size() <= 32; },
        "there must be from 1 to 32 layers");
    fields.Require([](const EngineSettings& settings) { return !settings.Scenes.empty(); },
                   "Scenes: there must be a scene to start with");
}

const EngineSettings& EngineSettings::Current() {
    return AppState<LoadedSettings>().Value;
}

namespace layers {

std::optional<int> Find(std::string_view name) {
    const auto& names = EngineSettings::Current().Layers;
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? std::optional(static_cast<int>(found - names.begin())) : std::nullopt;
}

int Index(std::string_view name) {
    if (const std::optional<int> layer = Find(name)) return *layer;
    throw ContentError("settings/engine lists no layer \"" + std::string(name) + "\"");
}

// A number outside the list, negative ones included, makes `at` throw std::out_of_range.
const std::string& Name(int layer) {
    return EngineSettings::Current().Layers.at(layer);
}

// No names means all 32 bits, also those that no layer uses. Layers at places 0 and 3 give 1 + 8 =
// 9; a repeated name changes nothing, and an unknown one throws from Index.
uint32_t Mask(const std::vector<std::string>& names) {
    uint32_t mask = names.empty() ? ~0u : 0;
    for (const std::string& name : names) mask |= 1u << Index(name);
    return mask;
}

}  // namespace layers
