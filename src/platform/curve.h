#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ease.h"

class Node;

/// A number that changes over time, as a rule from 0 to 1. Outside its keys it holds the nearest one's value.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        /// How the curve gets here from the key before. Without one it flows through the keys and never overshoots.
        std::optional<Ease> Arrival;
    };

    /// 0 everywhere.
    Curve() = default;
    /// The keys may come in any order, but no two at one time.
    explicit Curve(std::vector<Key> keys);

    /// Takes a constant (`2`), an ease from 0 to 1 (`OutBack`), values spread evenly from 0 to 1 (`[0, 1, 0]`), or
    /// values by time, each with an optional ease (`{0: 0, 0.2 OutQuad: 1, 1: 0}`).
    static Curve FromContent(const Node& node);
    /// The keys of the last two forms, whose values `number` reads.
    static std::vector<Key> ReadKeys(const Node& node, const std::function<float(const Node&)>& number);

    float Evaluate(float time) const;

private:
    float slopeAt(size_t index) const;

    std::vector<Key> _keys;
    std::vector<float> _slopes;
};
