/*
 * Builds curves from content and evaluates them. The constructor sorts the keys and works out a
 * slope for each in advance; Evaluate then finds the two keys around a time and either eases
 * between them or joins them with a cubic that follows those slopes. Bad content is reported
 * through the node that holds it.
 */
#include "platform/curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/node.h"

namespace {

Ease easeNamed(std::string_view name, const Node& place) {
    const std::optional<Ease> ease = ParseEnum<Ease>(name);
    if (!ease) place.Fail("there is no ease " + std::string(name));
    return *ease;
}

/// Reads "0.2" or "0.2 OutQuad".
Curve::Key keyNamed(const Node& member, float value) {
    const std::string& text = member.Key();
    Curve::Key key{.Value = value};
    // For "0.2 OutQuad" this reads 0.2 and leaves rest at the space. The string's terminator keeps
    // *rest readable when nothing follows the number.
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), key.Time);
    if (error != std::errc() || !std::isfinite(key.Time))
        member.Fail("expected a time, with an optional ease after it");
    if (*rest != '\0') key.Arrival = easeNamed(*rest == ' ' ? rest + 1 : rest, member);
    return key;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::sort(_keys, {}, &Key::Time);
    // A single key gets no slope and needs none, as Evaluate then returns before it reads _slopes.
    for (size_t index = 0; _keys.size() > 1 && index < _keys.size(); ++index) _slopes.push_back(slopeAt(index));
}

Curve Curve::FromContent(const Node& node) {
    if (node.IsNumber()) return Curve({{0, node.AsFloat()}});
    if (node.IsText()) return Curve({{0, 0}, {1, 1, easeNamed(node.AsText(), node)}});
    return Curve(ReadKeys(node, &Node::AsFloat));
}

std::vector<Curve::Key> Curve::ReadKeys(const Node& node, const std::function<float(const Node&)>& number) {
    std::vector<Key> keys;
    if (node.IsList()) {
        // Three items have two gaps and land at 0, 0.5 and 1. The lower limit of 1 puts a lone
        // item at 0 instead of dividing by zero.
        const float gaps = std::max(static_cast<float>(node.AsList().size()) - 1, 1.f);
        for (const Node& item : node.AsList()) keys.push_back({static_cast<float>(keys.size()) / gaps, number(item)});
    } else {
        for (const Node& member : node.AsMap()) {
            const Key key = keyNamed(member, number(member));
            if (std::ranges::count(keys, key.Time, &Key::Time) > 0) member.Fail("there is a key at this time already");
            keys.push_back(key);
        }
    }
    if (keys.empty()) node.Fail("expected at least one key");
    return keys;
}

float Curve::slopeAt(size_t index) const {
    const size_t last = _keys.size() - 1;
    const auto chord = [&](size_t from) {
        return (_keys[from + 1].Value - _keys[from].Value) / (_keys[from + 1].Time - _keys[from].Time);
    };
    // A curve that ends where it began is taken for a loop, whose ends must meet without a kink.
    const bool isClosed = _keys.front().Value == _keys.back().Value;
    // At an open end both chords are the same one, so the slope is that chord's.
    const float before = chord(index > 0 ? index - 1 : isClosed ? last - 1 : 0);
    const float after = chord(index < last ? index : isClosed ? 0 : last - 1);
    // The harmonic mean is gentle enough that the curve never swings past a key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > _keys.front().Time)) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::Time) - _keys.begin();
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float width = to.Time - from.Time;
    const float t = (time - from.Time) / width;
    if (to.Arrival) return std::lerp(from.Value, to.Value, Eased(*to.Arrival, t));

    // Zero at both keys, this adds the slopes to the smooth step below. From 0 to 1 over a width
    // of 1 with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = width * t * (1 - t) * (_slopes[next - 1] * (1 - t) - _slopes[next] * t);
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) + bend;
}
