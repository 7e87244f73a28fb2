/*
 * Holds the current sky for the running app and works out its colours. Skybox sets the sky through
 * SetCurrent, and a caller of Current gets the plain one while none is chosen.
 */
#include "platform/sky.h"

#include "platform/app_state.h"

namespace {

struct SkyChoice {
    Ref<Sky> Chosen;
    Sky Plain;
};

}  // namespace

void Sky::Describe(Fields<Sky>& fields) {
    // The rule on the haze matters to HazeAt, whose smoothstep divides by the distance between the
    // two ends.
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
    // The reference stays with the sky chosen at the time of the call, so ask again after
    // SetCurrent.
    return choice.Chosen ? *choice.Chosen : choice.Plain;
}

void Sky::SetCurrent(const Ref<Sky>& sky) {
    AppState<SkyChoice>().Chosen = sky;
}

Color Sky::ColorBehind(Vec3 point, Vec3 eye) const {
    // Sines of the angle above the horizon. The haze's own colour reaches down to cover water below the ground.
    constexpr float kZenithFrom = 0.3f, kHazeDownTo = -0.06f, kNadirFrom = -0.5f;
    // Seen from a height of 10 with haze that ends at 100, the horizon lies at a sine of -0.1.
    const float rise = Normalized(point - eye).y + eye.y / Haze.y;
    if (rise < 0) return Lerp(Horizon, Nadir, glm::smoothstep(-kHazeDownTo, -kNadirFrom, -rise));
    const float up = Clamp01(rise / kZenithFrom);
    // The first factor levels off at the zenith, the second starts gently at the horizon. A rise
    // of 0.15 is half way up and 75% zenith.
    return Lerp(Horizon, Zenith, up * (2 - up) * glm::smoothstep(0.0f, 0.15f, up));
}

float Sky::HazeAt(float distance) const {
    return glm::smoothstep(Haze.x, Haze.y, distance);
}

void Skybox::Describe(Fields<Skybox>& fields) {
    fields.Add("sky", &Skybox::Shown);
}
