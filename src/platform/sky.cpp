#include "platform/sky.h"

#include "platform/app_state.h"

namespace {

struct SkyChoice {
    Ref<Sky> Chosen;
    Sky Plain;
};

}  // namespace

void Sky::Describe(Fields<Sky>& fields) {
    fields.Add("zenith", &Sky::Zenith)
        .Add("horizon", &Sky::Horizon)
        .Add("nadir", &Sky::Nadir)
        .Add("haze", &Sky::Haze)
        .Add("sun_direction", &Sky::SunDirection)
        .Add("sun", &Sky::Sun)
        .Add("sky_light", &Sky::SkyLight)
        .Add("ground_light", &Sky::GroundLight)
        .Add("rim", &Sky::Rim)
        .Add("shadow", &Sky::Shadow)
        .Require([](const Sky& sky) { return sky.Haze.x < sky.Haze.y; }, "the haze must begin before it ends");
}

const Sky& Sky::Current() {
    const SkyChoice& choice = AppState<SkyChoice>();
    return choice.Chosen ? *choice.Chosen : choice.Plain;
}

void Sky::SetCurrent(const Ref<Sky>& sky) {
    AppState<SkyChoice>().Chosen = sky;
}

Color Sky::ColorTowards(Vec3 direction) const {
    // Seen from a raised camera the haze closes in below the true horizon, so the band of its colour lies there too.
    constexpr float kBandTop = -0.09f, kBandBottom = -0.16f, kZenithFrom = 0.22f, kNadirFrom = -0.6f;
    const float up = Clamp01((direction.y - kBandTop) / (kZenithFrom - kBandTop));
    const float down = Clamp01((direction.y - kBandBottom) / (kNadirFrom - kBandBottom));
    return up > 0 ? Lerp(Horizon, Zenith, up * (2 - up)) : Lerp(Horizon, Nadir, down * (2 - down));
}

float Sky::HazeAt(float distance) const {
    return Clamp01((distance - Haze.x) / (Haze.y - Haze.x));
}

void Skybox::Describe(Fields<Skybox>& fields) {
    fields.Add("sky", &Skybox::Shown);
}
