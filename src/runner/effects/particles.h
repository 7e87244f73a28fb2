#pragma once

#include "runner/core/core_obj.h"

class ParticleSystem;

namespace quelbo::runner {

/// An object's effects by name. Each is inactive except while it plays; names match in either case.
class Particles : public CoreObj {
public:
    struct ParticleItem {
        static void Describe(Fields<ParticleItem>& fields);

        std::string Id;
        Ref<ParticleSystem> Particle;
    };

    static void Describe(Fields<Particles>& fields);

    void OnCreate() override { DisableAll(); }
    void OnLevelCreated() override { DisableAll(); }

    /// Times are real seconds. It cancels the pending start or hiding of any earlier play of this list, as
    /// disabling the list's object does. False when there is no such effect.
    bool Play(std::string_view id, float delay = 0, float autoHide = -1);
    void PlayWithEmissionRate(std::string_view id, float emissionRate);
    void Stop(std::string_view id);
    void DisableAll();
    /// Here the case of the letters counts.
    Ref<ParticleSystem> GetParticle(std::string_view id) const;

    std::vector<ParticleItem> Items;

private:
    Ref<ParticleSystem> find(std::string_view id) const;
    Task play(Ref<ParticleSystem> particle, float delay, float autoHide, CancelToken token);
};

}  // namespace quelbo::runner
