/*
 * Emits particles, moves them and ends them. Starting a system puts it on the clock's roster, and
 * each frame's Advance steps the systems there: old particles move, due ones are born, and then
 * collisions are looked for. A system leaves the roster when it is disabled, or once it has
 * stopped emitting and its last particle is gone. Particles are stored in the object's space if
 * IsLocal is set and in world space otherwise, so code that reads a position has to check which it
 * is.
 */
#include "platform/particles.h"

#include "platform/app_state.h"
#include "platform/clocks.h"
#include "platform/particles/particle_image.h"
#include "platform/physics/simulation.h"
#include "platform/roster.h"

/// Visits only the systems that are emitting or still have particles.
class ParticleClock {
public:
    Roster<ParticleSystem> Busy;

    void Advance() {
        Busy.ForEach([&](ParticleSystem& system) {
            system.advance(system.UseUnscaledTime ? clocks::UnscaledDelta() : clocks::Delta(), chance::Cosmetic());
            // A stopped system stays until its last particle has ended. The removal happens inside
            // the roster's own ForEach, so Roster has to allow that.
            if (!system.IsEmitting() && system.ParticleCount() == 0) Busy.Remove(&system);
        });
    }
};

namespace {

struct Launch {
    Vec3 Position;
    Vec3 Direction;
};

float drawFrom(Vec2 range, Dice& dice) {
    return dice.Between(range.x, range.y);
}

Vec3 flatDirection(Dice& dice) {
    const float angle = glm::radians(dice.Between(0, 360));
    return {std::cos(angle), 0, std::sin(angle)};
}

/// Evenly spread over the cap within `degrees` of the up axis.
Vec3 leaning(Vec3 towards, float degrees, Dice& dice) {
    // Equal bands of height on a sphere have equal area, so an even draw of the height spreads
    // directions evenly. At 180 degrees it runs from -1 to 1, the whole sphere; at 60 from 0.5 to
    // 1.
    const float up = dice.Between(std::cos(glm::radians(degrees)), 1);
    // Gives a unit vector, provided that `towards` is flat and of length 1. The max keeps rounding
    // from putting a negative number under the root.
    return kUp * up + towards * std::sqrt(std::max(1 - up * up, 0.f));
}

Launch drawLaunch(const ParticleSystem& system, Dice& dice) {
    const Vec3 outwards = flatDirection(dice);
    switch (system.Shape) {
        case EmitterShape::Sphere: {
            const Vec3 direction = leaning(outwards, 180, dice);
            // The cube root fills the ball evenly; without it the particles would crowd at the
            // centre.
            return {direction * system.Radius * std::cbrt(dice.Value()), direction};
        }
        case EmitterShape::Cone:
            // The square root fills the disc evenly: a quarter of the draws land within half the
            // radius. Position and lean share one outward direction, so the cone opens away from
            // its axis.
            return {outwards * system.Radius * std::sqrt(dice.Value()), leaning(outwards, system.Spread, dice)};
        case EmitterShape::Circle: return {outwards * system.Radius, outwards};
        case EmitterShape::Box: break;
    }
    const Vec3 share{dice.Value(), dice.Value(), dice.Value()};
    return {(share - 0.5f) * system.BoxSize, leaning(outwards, system.Spread, dice)};
}

template <class T>
T overLife(const std::vector<T>& keys, float share, T otherwise) {
    if (keys.empty()) return otherwise;
    // With three values, a share of 0.25 gives place 0.5, halfway between the first and the
    // second. A share of 1 gives place 2, where the next index is held at the last value.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

// One factor for sizes and speeds, which cannot follow an uneven scale: 1, 2, 3 gives 2.
float meanScale(const SceneObject& object) {
    const Vec3 scale = object.WorldScale();
    return (scale.x + scale.y + scale.z) / 3;
}

}  // namespace

void ParticleSystem::Burst::Describe(Fields<Burst>& fields) {
    fields.Add("Time", &Burst::Time).Add("Count", &Burst::Count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Add("PlayOnEnable", &Self::PlayOnEnable).Add("Loop", &Self::Loop).Add("Duration", &Self::Duration);
    fields.Add("UseUnscaledTime", &Self::UseUnscaledTime).Add("EmissionRate", &Self::EmissionRate);
    fields.Add("Bursts", &Self::Bursts).Add("MaxParticles", &Self::MaxParticles);
    fields.Add("Shape", &Self::Shape).Add("Radius", &Self::Radius).Add("Spread", &Self::Spread);
    fields.Add("BoxSize", &Self::BoxSize).Add("IsLocal", &Self::IsLocal);
    fields.Add("Life", &Self::Life).Add("Speed", &Self::Speed).Add("Size", &Self::Size).Add("Spin", &Self::Spin);
    fields.Add("Gravity", &Self::Gravity).Add("Drag", &Self::Drag).Add("Colors", &Self::Colors);
    fields.Add("TintOverLife", &Self::TintOverLife).Add("AlphaOverLife", &Self::AlphaOverLife);
    fields.Add("SizeOverLife", &Self::SizeOverLife);
    fields.Add("Look", &Self::Look).Add("IsAdditive", &Self::IsAdditive).Add("Collides", &Self::Collides);
    fields.Operation("Play", &Self::Play).Operation("Stop", &Self::Stop);

    // takeDueCount uses up a step cycle by cycle, and a looping system with a Duration of 0 would
    // never get to the end of it.
    fields.Require([](const Self& system) { return system.Duration >= 0.01f; }, "Duration must be at least 0.01");
    // AppendSprites divides the age by the life.
    fields.Require([](const Self& system) { return system.Life.x > 0 && system.Life.y > 0; }, "Life must be above 0");
    fields.Require(
        [](const Self& system) {
            // A burst exactly at the Duration would never fire, because takeDueCount leaves out
            // the end of each span.
            const auto isInTime = [&](const Burst& burst) { return burst.Time >= 0 && burst.Time < system.Duration; };
            return std::ranges::all_of(system.Bursts, isInTime);
        },
        "a burst's Time must lie within the Duration");
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->start();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::AppendSprites(std::vector<ParticleSprite>& sprites) const {
    // World particles already took in the object's scale at birth, so only local ones are
    // transformed here.
    const Mat4 toWorld = IsLocal ? Object().WorldMatrix() : Mat4(1);
    const float scale = IsLocal ? meanScale(Object()) : 1;
    for (const Particle& particle : _particles) {
        const float share = particle.Age / particle.Life;
        Color tint = particle.Tint * overLife(TintOverLife, share, Color());
        tint.a *= overLife(AlphaOverLife, share, 1.f);
        // The 1 lets the matrix move the position; the 0 below leaves a velocity only turned and
        // scaled.
        sprites.push_back({.Position = toWorld * Vec4(particle.Position, 1),
                           .Velocity = toWorld * Vec4(particle.Velocity, 0),
                           .Size = particle.Size * particle.Scale * scale * overLife(SizeOverLife, share, 1.f),
                           .Angle = particle.Angle + particle.Spin * particle.Age,
                           .Tint = tint});
    }
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) start();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    // Unlike Stop, disabling drops the particles in the air at once.
    _particles.clear();
    AppState<ParticleClock>().Busy.Remove(this);
}

void ParticleSystem::start() {
    // A loop that is emitting keeps its place in the cycle, while a one-shot system begins its
    // cycle again.
    if (!IsRunning() || (Loop && _isEmitting)) return;
    _isEmitting = true;
    _time = 0;
    AppState<ParticleClock>().Busy.Add(this);
}

void ParticleSystem::advance(float seconds, Dice& dice) {
    if (seconds <= 0) return;
    // Moving comes before adding, so a new particle is first drawn at its starting point with age
    // 0.
    moveParticles(seconds);
    // Particles over the limit are lost, not put off, since takeDueCount has already counted them
    // as paid: with 195 of 200 alive and 12 due, 5 are born. A negative count adds none.
    const int count = std::min(takeDueCount(seconds), MaxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) _particles.push_back(makeParticle(dice));
    if (Collides) collide();
}

void ParticleSystem::moveParticles(float seconds) {
    // Local particles live in the object's turned space, so the world's up is turned back into it.
    // For a unit quaternion the conjugate is the inverse.
    const Vec3 up = IsLocal ? glm::conjugate(Object().Rotation()) * kUp : kUp;
    const Vec3 fall = up * (-Gravity * seconds);
    // The exponential makes drag independent of the frame rate: two half steps keep as much speed
    // as one whole step.
    const float kept = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * kept + fall * particle.Scale;
        particle.Position += particle.Velocity * seconds;
    }
    // Together with lives above 0, this keeps a drawn particle's share of its life below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

int ParticleSystem::takeDueCount(float seconds) {
    // Each pass covers the rest of the step or of the cycle, whichever is shorter. With a Duration
    // of 1, a time of 0.75, a rate of 10 and a step of 0.5, the first pass owes 2.5. A loop then
    // goes on from 0 and reaches 5; a one-shot system ends with 2 due.
    while (_isEmitting && seconds > 0) {
        const bool endsCycle = seconds >= Duration - _time;
        const float until = endsCycle ? Duration : _time + seconds;
        _owed += std::max(EmissionRate, 0.f) * (until - _time);
        for (const Burst& burst : Bursts) {
            // The span includes its start but not its end, so a burst on the border of two steps
            // fires once.
            if (burst.Time >= _time && burst.Time < until) _owed += static_cast<float>(burst.Count);
        }
        seconds = endsCycle ? seconds - (until - _time) : 0;
        _time = endsCycle ? 0 : until;
        _isEmitting = Loop || !endsCycle;
    }
    // The fraction is carried over, so a low rate still emits: 10 a second at 60 frames a second
    // owes a sixth of a particle each frame.
    const float due = std::floor(_owed);
    _owed -= due;
    return static_cast<int>(due);
}

ParticleSystem::Particle ParticleSystem::makeParticle(Dice& dice) const {
    const Launch launch = drawLaunch(*this, dice);
    Particle particle{.Position = launch.Position,
                      .Velocity = launch.Direction * drawFrom(Speed, dice),
                      .Age = 0,
                      .Life = drawFrom(Life, dice),
                      .Size = drawFrom(Size, dice),
                      .Scale = 1,
                      .Angle = Spin == Vec2(0) ? 0 : dice.Between(0, 360),
                      .Spin = drawFrom(Spin, dice),
                      .Tint = Colors.empty() ? Color() : Colors[dice.Int(0, static_cast<int>(Colors.size()))]};
    // A world particle takes the object's place, turn and scale once, at birth, and later moves of
    // the object do not touch it.
    if (!IsLocal) {
        particle.Scale = meanScale(Object());
        particle.Position = Object().ToWorld(particle.Position);
        particle.Velocity = Object().Rotation() * particle.Velocity * particle.Scale;
    }
    return particle;
}

void ParticleSystem::collide() {
    // Gathers the objects first and tells them after the erase, because listeners run game code
    // that may change this system's particles. Each object is told once a step, however many
    // particles struck it.
    std::vector<Ref<SceneObject>> struck;
    std::erase_if(_particles, [&](const Particle& particle) {
        // Tests only the point where the particle is now, not the path it took during the step.
        const Vec3 at = IsLocal ? Object().ToWorld(particle.Position) : particle.Position;
        const Collider* solid = physics::Simulation::Current().SolidAt(at, Object());
        if (solid && std::ranges::count(struck, Ref(solid->Object())) == 0) struck.push_back(solid->Object());
        return solid != nullptr;
    });
    for (const Ref<SceneObject>& other : struck) {
        physics::Tell(Object(), [&](Component& listener) { listener.OnParticleCollision(*other); });
        physics::Tell(*other, [&](Component& listener) { listener.OnParticleCollision(Object()); });
    }
}

namespace particles {

std::vector<const ParticleSystem*> Visible() {
    std::vector<const ParticleSystem*> visible;
    AppState<ParticleClock>().Busy.ForEach([&](const ParticleSystem& system) {
        // Systems with a ParticleImage are left out, as that draws them on its canvas.
        if (system.ParticleCount() > 0 && !system.GetComponent<ParticleImage>()) visible.push_back(&system);
    });
    return visible;
}

void Advance() {
    AppState<ParticleClock>().Advance();
}

}  // namespace particles
