/*
 * Turns the settings/physics asset into gravity and a table of layer masks, which starts with
 * every bit set and loses those that the asset rules out.
 */
#include "platform/physics/settings.h"

#include "platform/content.h"
#include "platform/layers.h"

namespace physics {
namespace {

struct NamedLayer {
    static NamedLayer FromContent(const Node& node) {
        const std::optional<int> index = layers::Find(node.AsText());
        if (!index) node.Fail("settings/engine lists no such layer");
        return {*index};
    }

    int Index = 0;
};

struct SettingsFile : Asset {
    static void Describe(Fields<SettingsFile>& fields) {
        fields.Add("Gravity", &SettingsFile::Gravity).Add("Apart", &SettingsFile::Apart);
        fields.Add("Untouchable", &SettingsFile::Untouchable);
    }

    Vec3 Gravity{0};
    std::vector<std::array<NamedLayer, 2>> Apart;
    std::vector<NamedLayer> Untouchable;
};

}  // namespace

Settings Settings::Load() {
    const Ref<SettingsFile> file = LoadAsset<SettingsFile>("settings/physics");
    Settings settings{.Gravity = file->Gravity};
    settings.LayersMet.fill(~0u);
    // Clears the bit on both sides, so that Meet() answers alike whichever layer comes first.
    // Parting layers 3 and 5 takes bit 5 from LayersMet[3] and bit 3 from LayersMet[5].
    const auto part = [&](int a, int b) {
        settings.LayersMet[a] &= ~(1u << b);
        settings.LayersMet[b] &= ~(1u << a);
    };
    for (const auto& [a, b] : file->Apart) part(a.Index, b.Index);
    for (const NamedLayer& layer : file->Untouchable) {
        // Runs over the layer itself too, so two colliders on one untouchable layer do not meet
        // either.
        for (int other = 0; other < std::ssize(settings.LayersMet); ++other) part(layer.Index, other);
    }
    return settings;
}

}  // namespace physics
