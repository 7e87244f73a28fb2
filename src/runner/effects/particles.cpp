/*
 * Finds effects by name and switches their objects on and off around playback. Play resolves the
 * name at once and leaves the timed part to a coroutine. Its waits use the same token source as
 * DestroySelf, so either call cancels what the other has pending on this component.
 */
#include "runner/effects/particles.h"

#include "common/extensions/value_extensions.h"
#include "platform/particles.h"

namespace quelbo::runner {

void Particles::ParticleItem::Describe(Fields<ParticleItem>& fields) {
    fields.Add("Id", &ParticleItem::Id).Add("Particle", &ParticleItem::Particle);
}

void Particles::Describe(Fields<Particles>& fields) {
    fields.Add("Items", &Particles::Items);
}

// True means that the effect exists, not that it has started: the start may still be waiting, or
// be cancelled.
bool Particles::Play(std::string_view id, float delay, float autoHide) {
    const Ref<ParticleSystem> particle = find(id);
    // The object's own source, which disabling cancels: a rope put away must not light up later.
    if (particle) play(particle, delay, autoHide, cts.Renew());
    return bool(particle);
}

void Particles::PlayWithEmissionRate(std::string_view id, float emissionRate) {
    // The rate is written to the particle system itself, so it also holds for later plays.
    if (const Ref<ParticleSystem> particle = find(id)) particle->EmissionRate = emissionRate;
    Play(id);
}

void Particles::Stop(std::string_view id) {
    if (const Ref<ParticleSystem> particle = find(id)) particle->Object().SetActive(false);
}

void Particles::DisableAll() {
    for (const ParticleItem& item : Items) {
        if (item.Particle) item.Particle->Object().SetActive(false);
    }
}

Ref<ParticleSystem> Particles::GetParticle(std::string_view id) const {
    const auto item = std::ranges::find(Items, id, &ParticleItem::Id);
    return item != Items.end() ? item->Particle : nullptr;
}

Ref<ParticleSystem> Particles::find(std::string_view id) const {
    const auto item = std::ranges::find_if(
        Items, [&](const ParticleItem& each) { return StringExtension::EqualsIgnoreCase(each.Id, id); });
    return item != Items.end() ? item->Particle : nullptr;
}

Task Particles::play(Ref<ParticleSystem> particle, float delay, float autoHide, CancelToken token) {
    co_await RealDelay(delay, token);
    particle->Object().SetActive(true);
    particle->Play();
    // At 0 or below, this play does no hiding. With a delay of 1 and an autoHide of 2, the effect
    // comes on after 1 second and goes off after 3.
    if (autoHide <= 0) co_return;
    co_await RealDelay(autoHide, token);
    particle->Object().SetActive(false);
}

}  // namespace quelbo::runner
