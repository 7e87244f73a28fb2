/*
 * Turns each visible particle into a flat, four-sided flake. AppendFlakes asks the system for its
 * sprites, drops those out of view, and has flakeOf lay out the rest. A flake starts as a disc
 * that faces the camera, and the system's look then changes its shape, size or tint.
 */
#include "host/desktop/world/particle_flakes.h"

#include "platform/particles.h"

namespace {

/// A streak is as long as its way in this many seconds.
constexpr float kStreakSeconds = 0.05f;

Flake flakeOf(const ParticleSprite& sprite, const ParticleSystem& system, const View& view) {
    const float half = sprite.Size / 2;
    const Quat facing = view.Rotation * AngleAxis(sprite.Angle, kForward);
    Flake flake{sprite.Position, facing * kRight * half, facing * kUp * half,
                sprite.Tint,     Flake::Outline::Disc,   system.IsAdditive};
    switch (system.Look) {
        case ParticleLook::Dot: flake.Shape = Flake::Outline::Glow; break;
        case ParticleLook::Puff: break;
        case ParticleLook::Star: flake.Shape = Flake::Outline::Sparkle; break;
        case ParticleLook::Ring: flake.Shape = Flake::Outline::Ring; break;
        case ParticleLook::Confetti: {
            // The flip follows the sprite's own angle, so no extra state is needed. At 0 degrees
            // it is 1, and at 90 it is cos(153°), about -0.89, which shows the darker back.
            const float flip = std::cos(glm::radians(sprite.Angle) * 1.7f);
            flake.Shape = Flake::Outline::Square;
            flake.Up *= 0.6f * flip;
            if (flip < 0) flake.Tint = (sprite.Tint * 0.82f).WithAlpha(sprite.Tint.a);
            break;
        }
        case ParticleLook::Streak: {
            const Vec3 sideways = glm::cross(sprite.Velocity, Normalized(sprite.Position - view.Eye));
            // A particle that rests or flies along the line of sight has no sideways direction, so
            // it stays a disc.
            if (Normalized(sideways) == Vec3()) break;
            flake.Right = Normalized(sideways) * half / 2.0f;
            // At size 0.2 and speed 10 this is 0.1 + 0.25, a streak 0.7 long from end to end.
            flake.Up = Normalized(sprite.Velocity) * half + sprite.Velocity * kStreakSeconds / 2.0f;
            break;
        }
    }
    return flake;
}

}  // namespace

void AppendFlakes(std::vector<Flake>& flakes, const ParticleSystem& system, const View& view) {
    std::vector<ParticleSprite> sprites;
    system.AppendSprites(sprites);
    for (const ParticleSprite& sprite : sprites) {
        if (view.Sees({sprite.Position - sprite.Size, sprite.Position + sprite.Size})) {
            flakes.push_back(flakeOf(sprite, system, view));
        }
    }
}
