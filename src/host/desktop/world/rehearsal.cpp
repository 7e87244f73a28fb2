/*
 * Draws one tiny box per call, each time with another material, so that the painter meets its
 * usual shader variants early. The constructor queues the materials, and Step takes them from the
 * back until IsOver is true.
 */
#include "host/desktop/world/rehearsal.h"

Rehearsal::Rehearsal() {
    constexpr float kSeeThrough = 0.5f;
    for (const Pattern pattern : {Pattern::none, Pattern::bands, Pattern::waves}) {
        _looks.emplace_back().PatternKind = pattern;
        _looks.back().Gloss = 0;
    }
    for (const float alpha : {1.f, kSeeThrough}) {
        for (const float glitter : {0.f, 1.f}) {
            _looks.emplace_back().Tint.a = alpha;
            _looks.back().Glitter = glitter;
        }
    }
}

// Needs a look that is left: call it only while IsOver is false.
void Rehearsal::Step(WorldPainter& painter, const gl::Framebuffer& target) {
    const auto speck = std::make_shared<const Geometry>(Bake({.Kind = Shape::box, .Size = Vec3(0.01f)}));
    const Mat4 identity(1);
    const Material& look = _looks.back();

    // One default flake in each list puts the shadow and particle passes through their paces as
    // well.
    Sighting sighting{.Shadows = {Flake()}, .Particles = {Flake()}};
    auto& pass = look.Tint.a < 1 ? sighting.SeeThrough : sighting.Opaque;
    pass.push_back({{&speck, &speck->Sections.front(), &look, &identity}, 0});
    painter.Paint(target, View({}, {}, identity, Sky::Current()), sighting, WorldPainter::Backdrop::Sky);
    painter.EndFrame();
    _looks.pop_back();
}
