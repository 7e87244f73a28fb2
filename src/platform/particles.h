#pragma once

#include <vector>

#include "platform/chance.h"
#include "platform/scene.h"

/// A dot is a soft glow and a puff a crisp disc. A streak lies along its velocity, and confetti flips as it spins.
enum class ParticleLook { Dot, Streak, Star, Ring, Confetti, Puff };
ENUM_NAMES(ParticleLook, Dot, Streak, Star, Ring, Confetti, Puff)

/// Where particles start, and which way they go:
/// Sphere: within `Radius`, outwards. Cone: within `Radius` of the up axis, up to `Spread` degrees off it.
/// Circle: on the flat circle of `Radius`, outwards. Box: within `BoxSize`, up to `Spread` degrees off the up axis.
enum class EmitterShape { Sphere, Cone, Circle, Box };
ENUM_NAMES(EmitterShape, Sphere, Cone, Circle, Box)

/// One particle as it is drawn, in world terms.
struct ParticleSprite {
    Vec3 Position{0};
    Vec3 Velocity{0};
    float Size = 0;  // from edge to edge
    float Angle = 0;
    Color Tint;
};

/// A cosmetic effect. It has particles only while it is running. A Vec2 field is a range to draw from for each
/// particle, and an OverLife list holds evenly spaced values from birth to death. Lengths follow the object's scale.
class ParticleSystem : public Component {
public:
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        float Time = 0;
        int Count = 0;
    };

    static void Describe(Fields<ParticleSystem>& fields);

    bool PlayOnEnable = false;
    bool Loop = false;
    float Duration = 1;
    bool UseUnscaledTime = false;
    /// Particles a second.
    float EmissionRate = 0;
    std::vector<Burst> Bursts;
    int MaxParticles = 200;

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    float Spread = 25;
    Vec3 BoxSize{1};
    /// The particles move with the object in place of staying behind in the world.
    bool IsLocal = false;

    Vec2 Life{1};
    Vec2 Speed{1};
    Vec2 Size{0.2f};
    Vec2 Spin{0};  // degrees a second
    /// Pulls down the world's y, in units a second squared; below zero it lifts.
    float Gravity = 0;
    float Drag = 0;
    /// Each particle takes one.
    std::vector<Color> Colors;
    /// Multiplies the particle's colour.
    std::vector<Color> TintOverLife;
    std::vector<float> AlphaOverLife;
    std::vector<float> SizeOverLife;

    ParticleLook Look = ParticleLook::Dot;
    bool IsAdditive = false;
    /// A particle ends in a solid collider whose layer meets this object's; both objects get OnParticleCollision.
    bool Collides = false;

    /// Starts this system and the running ones below it from the top, keeping the particles that are in the air.
    /// A loop that is playing just goes on.
    void Play();
    /// Ends the emission here and below; the particles live out their time.
    void Stop();
    bool IsEmitting() const { return _isEmitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void AppendSprites(std::vector<ParticleSprite>& sprites) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleClock;

    struct Particle {
        Vec3 Position, Velocity;
        float Age, Life;
        float Size, Scale;
        float Angle, Spin;
        Color Tint;
    };

    void start();
    void advance(float seconds, Dice& dice);
    void moveParticles(float seconds);
    int takeDueCount(float seconds);
    Particle makeParticle(Dice& dice) const;
    void collide();

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _time = 0;
    float _owed = 0;
};

namespace particles {

/// The systems that have particles in the world (see ParticleImage), in a fixed order. Good until game code runs again.
std::vector<const ParticleSystem*> Visible();

/// The frame calls this once.
void Advance();

}  // namespace particles
