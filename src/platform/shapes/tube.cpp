/*
 * Sweeps a ring of points along a smooth curve, as a plain tube or a twisted cord. The given
 * points are first sampled into a finer line, then each sample becomes a station with its own axes
 * and its distance from the start. Tube places one ring at each station, turned and narrowed by
 * its share of the whole length, and joins the rings. An open tube is capped at both ends; a
 * closed one ends with a ring that falls on its first.
 */
#include <algorithm>

#include "platform/shapes/building.h"

namespace shapes {
namespace {

/// Points along a Catmull-Rom curve, no further apart than `longest` and closer where it bends.
std::vector<vec3> sampleCurve(std::span<const vec3> points, bool closed, float longest, float detail) {
    const int count = int(points.size());
    // Neighbours for the end tangents: a closed curve wraps round, an open one is continued in a
    // straight line beyond its ends. This needs at least two points.
    const auto at = [&](int i) {
        if (closed) return points[(i + count) % count];
        if (i < 0) return 2.0f * points[0] - points[1];
        return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
    };
    std::vector<vec3> samples;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const vec3 from = at(i), to = at(i + 1), leaving = (to - at(i - 1)) / 2.0f,
                   arriving = (at(i + 2) - from) / 2.0f;
        const vec3 chord = Unit(to - from);
        // Zero on a straight, evenly spaced run. For the points (0, 0), (1, 0), (1, 1) the first
        // stretch leaves along its chord and arrives 45 degrees off, which gives 0.77 and, at
        // detail 1, two steps.
        const float bend = glm::distance(Unit(leaving), chord) + glm::distance(chord, Unit(arriving));
        const float wanted = std::max(bend * 2 * detail, glm::distance(from, to) / longest);
        // The 0.1 forgives a slight excess: 3.05 wanted steps stay 3.
        const int steps = std::clamp(int(std::ceil(wanted - 0.1f)), 1, 256);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            // Each stretch leaves out its end, which is the start of the next; the last end is
            // added after the loop.
            samples.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                              t * (1 - t) * ((1 - t) * leaving - t * arriving));
        }
    }
    samples.push_back(closed ? points.front() : points.back());
    return samples;
}

/// A place on a tube's centre line, with axes that turn as little as they can from one to the next.
struct Station {
    vec3 Centre, Along, Side;
    float Distance;
};

std::vector<Station> stationsOn(const std::vector<vec3>& line, bool closed) {
    std::vector<Station> stations;
    const size_t last = line.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // The last sample of a closed line repeats the first, so the neighbours across the seam
        // are the second last and the second.
        const vec3 before = line[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const vec3 after = line[i < last ? i + 1 : closed ? 1 : last];
        const vec3 along = Unit(after - before);
        // Any start axis will do that is not nearly parallel to the line. Later stations take over
        // the previous one and only remove its part along the line, which keeps the tube from
        // spinning.
        const vec3 side = i > 0 ? stations.back().Side : std::abs(along.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
        const float distance = i > 0 ? stations.back().Distance + glm::distance(before, line[i]) : 0;
        stations.push_back({line[i], along, Unit(side - along * glm::dot(side, along)), distance});
    }
    return stations;
}

/// The turn from end to end, nearest to `wanted`, at which a closed tube's strands meet themselves.
float seamlessTurn(const Station& first, const Station& last, float wanted, int strands) {
    // The angle by which the carried axes miss their start after one round. With three strands, a
    // drift of 10 degrees and 300 wanted, the nearest fit is 10 + 2 * 120 = 250.
    const float drift =
        std::atan2(glm::dot(first.Side, glm::cross(last.Along, last.Side)), glm::dot(first.Side, last.Side));
    const float period = kTurn / strands;
    return drift + period * std::round((wanted - drift) / period);
}

}  // namespace

Surface Tube(std::span<const vec3> points, const TubeStyle& style, float detail) {
    if (points.size() < 2) return {};
    constexpr float kGrooveDepth = 0.22f, kStationsPerTurn = 7;
    const bool twisted = style.Strands > 1;
    const int perStrand = twisted ? std::max(2, int(std::lround(3 * detail))) : 1;
    // A plain tube counts each point of its ring as a strand, so closing it also lines up the
    // points.
    const int strands = twisted ? style.Strands : StepsAround(style.Thickness / 2, detail);
    const int ringSize = strands * perStrand;
    const float twist = twisted ? style.Twist : 0;
    // A twist of 1.5 at detail 1 allows steps of 1 / 10.5, about 0.095. Without twist the limit is
    // so long that only bends matter.
    const float longest = 1 / std::max(std::abs(twist) * kStationsPerTurn * detail, kTiny);

    const std::vector<Station> stations = stationsOn(sampleCurve(points, style.Closed, longest, detail), style.Closed);
    const Station &first = stations.front(), &last = stations.back();
    float turn = kTurn * twist * last.Distance;
    if (style.Closed) turn = seamlessTurn(first, last, turn, strands);

    Surface surface;
    for (const Station& station : stations) {
        const float progress = station.Distance / std::max(last.Distance, kTiny);
        const float radius = style.Thickness / 2 * glm::mix(1.0f, style.Tip, progress);
        const vec3 other = glm::cross(station.Along, station.Side);
        for (int i = 0; i < ringSize; ++i) {
            const vec2 around = OnCircle(turn * progress + kTurn * i / ringSize);
            const vec3 out = station.Side * around.x + other * around.y;
            // The first point of each strand is its groove. With three points to a strand the
            // other two lean by -1/3 and 1/3.
            const float groove = twisted && i % perStrand == 0 ? 1 : 0;
            // Each strand's normals lean towards its grooves, so that it is lit as a cord of its own.
            const float lean = twisted && !groove ? 2.0f * (i % perStrand) / perStrand - 1 : 0;
            surface.Points.push_back({station.Centre + out * radius * (1 - kGrooveDepth * groove),
                                      Unit(out + glm::cross(station.Along, out) * lean), groove});
        }
    }
    JoinRings(surface, ringSize);
    if (!style.Closed) {
        // Has to be worked out before the first cap appends its middle point.
        const auto lastRing = uint32_t(surface.Points.size()) - ringSize;
        const float bulge = style.Thickness / 4;
        CapRing(surface, 0, ringSize, {first.Centre - first.Along * bulge, -first.Along});
        CapRing(surface, lastRing, ringSize, {last.Centre + last.Along * bulge * style.Tip, last.Along});
    }
    return surface;
}

}  // namespace shapes
