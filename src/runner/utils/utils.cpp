/*
 * Gathers free helpers for ray casts, debug lines, random positions, particles and short number
 * texts. RAYCAST_SINGLE goes through RAYCAST and so shares its layer and tag filters. The two
 * emission rate functions share a list held in AppState: setting a rate notes the one that was
 * there before, and resetting puts it back.
 */
#include "runner/utils/utils.h"

#include "common/extensions/transform_extension.h"
#include "platform/app_state.h"
#include "platform/chance.h"
#include "platform/layers.h"
#include "platform/locale.h"
#include "platform/logging.h"
#include "platform/particles.h"

namespace quelbo::runner::Utils {
namespace {

struct StoredEmission {
    Ref<ParticleSystem> Particle;
    float Rate;
};

std::vector<StoredEmission>& storedParticleEmission() {
    return AppState<std::vector<StoredEmission>>();
}

// Drops entries whose particle system is gone before it searches. The result points into the
// shared list, so it holds only until that list next changes.
const StoredEmission* findStored(const Ref<ParticleSystem>& particle) {
    auto& stored = storedParticleEmission();
    std::erase_if(stored, [](const StoredEmission& entry) { return !entry.Particle; });
    const auto entry = std::ranges::find(stored, particle, &StoredEmission::Particle);
    return entry != stored.end() ? &*entry : nullptr;
}

void debugLine(Vec3 from, Vec3 to, Color color) {
    logging::Verbose("line ({}, {}, {}) to ({}, {}, {}) in ({}, {}, {})", from.x, from.y, from.z, to.x, to.y, to.z,
                     color.r, color.g, color.b);
}

void debugRay(Vec3 start, Vec3 end, const std::vector<RayHit>& hits) {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f};
    constexpr Color kHitColors[] = {{1, 0, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}};
    debugLine(start, end, kGrey);
    // The colours repeat after four, so the fifth hit is red like the first.
    for (size_t i = 0; i < hits.size(); ++i) debugLine(start, hits[i].Point, kHitColors[i % std::size(kHitColors)]);
}

// Draws each axis on its own, which covers the whole box between the two corners.
Vec3 randomBetween(Vec3 a, Vec3 b) {
    return {chance::Between(a.x, b.x), chance::Between(a.y, b.y), chance::Between(a.z, b.z)};
}

}  // namespace

void TransformValue::SetTransform(SceneObject& object, bool isLocal) const {
    TransformExtension::SetPosition(object, Position, isLocal);
    TransformExtension::SetRotation(object, Rotation, isLocal);
    // Scale is set as local whatever isLocal says, unlike position and rotation.
    object.SetLocalScale(Scale);
}

std::vector<RayHit> RAYCAST(Vec3 start, Vec3 lengthAndDirection, const Names& layerNames,
                            const std::optional<Names>& tags, bool debugDraw) {
    // One vector gives both direction and reach: {0, 0, 5} casts 5 units along z.
    std::vector<RayHit> hits = physics::Raycast(start, Normalized(lengthAndDirection), glm::length(lengthAndDirection),
                                                layers::Mask(layerNames));
    // No tag list at all keeps the hits of every tag, whereas an empty list removes them all.
    if (tags)
        std::erase_if(hits, [&](const RayHit& hit) {
            return std::ranges::find(*tags, hit.Target->Object().Tag()) == tags->end();
        });
    // Drawn after the filter, so hits with other tags do not show.
    if (debugDraw) debugRay(start, start + lengthAndDirection, hits);
    return hits;
}

RayHit RAYCAST_SINGLE(Vec3 start, Vec3 lengthAndDirection, const Names& layerNames, const std::optional<Names>& tags,
                      bool debugDraw) {
    const std::vector<RayHit> hits = RAYCAST(start, lengthAndDirection, layerNames, tags, debugDraw);
    // A miss gives a default RayHit, so callers have to check its Target before use.
    return hits.empty() ? RayHit() : hits.front();
}

void DebugDrawRect(Vec3 position, float size, Color color) {
    // The position is the upper left corner, as the square extends to positive x and negative y.
    // The modulo below joins the fourth corner to the first.
    const Vec3 corners[] = {{0, 0, 0}, {size, 0, 0}, {size, -size, 0}, {0, -size, 0}};
    for (int i = 0; i < 4; ++i) debugLine(position + corners[i], position + corners[(i + 1) % 4], color);
}

Vec3 GetRandomPositionInBoxCollider(const BoxCollider& box, bool isLocal) {
    const Bounds bounds = box.WorldBounds();
    // Extents reach from the centre to each side. With isLocal the result stays an offset from
    // that centre.
    return randomBetween(-bounds.Extents, bounds.Extents) + (isLocal ? Vec3(0) : bounds.Center);
}

Vec3 GetRandomPositionInVector(std::span<const Vec3> corners) {
    // A missing corner counts as the origin, so a single corner gives a point between it and zero.
    return randomBetween(corners.size() > 0 ? corners[0] : Vec3(0), corners.size() > 1 ? corners[1] : Vec3(0));
}

float RANDOM_FLOAT_CLAMP(float from, float to, float min, float max) {
    // Narrows the range before drawing instead of clamping the result, so values do not pile up at
    // the limits: 0 to 10 within 2 to 5 draws from 2 to 5.
    return chance::Between(std::max(from, min), std::min(to, max));
}

void SetParticle(const Ref<ParticleSystem>& particle, bool enable) {
    if (particle) enable ? particle->Play() : particle->Stop();
}

void SetParticleEmissionRate(const Ref<ParticleSystem>& particle, float rate) {
    // Only the first change is noted. Going from 10 to 50 and then to 80 still resets to 10.
    if (!findStored(particle)) storedParticleEmission().push_back({particle, particle->EmissionRate});
    particle->EmissionRate = rate;
}

void ResetParticleEmissionRate(const Ref<ParticleSystem>& particle) {
    // The entry stays after a reset, so later changes go back to the same rate; a system never
    // changed is left alone.
    if (const StoredEmission* stored = findStored(particle)) particle->EmissionRate = stored->Rate;
}

std::string ValueRounding(int value, std::string_view suffix) {
    if (value > -1000 && value < 1000) return std::to_string(value);
    // The integer division cuts off instead of rounding and leaves one decimal: 1999 becomes 19
    // and then 1.9, and -1999 becomes -1.9.
    return locale::Shortest(static_cast<float>(value / 100) / 10) + std::string(suffix);
}

}  // namespace quelbo::runner::Utils
