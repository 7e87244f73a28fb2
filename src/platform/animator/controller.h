#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animator/clip.h"
#include "platform/node.h"

namespace animation {

/// The present value of each parameter of a controller. A bool, and a trigger that is set, is 1.
using Values = std::span<const float>;

struct Parameter {
    std::string Name;
    float Default = 0;
    bool IsTrigger = false;
};

struct Condition {
    enum class Test { Less, AtMost, Equal, Unequal, AtLeast, Greater };

    size_t Parameter = 0;
    Test Compares = Test::Unequal;
    float Against = 0;

    bool Holds(Values values) const;
};

enum class Playback {
    Loop,
    Hold,  ///< Stays on its last pose.
    Once,  ///< Goes back to the state that it interrupted.
};

struct State {
    std::string Name;
    Clip Motion;
    Playback Plays = Playback::Loop;
    std::vector<Condition> When;
    std::optional<size_t> Trigger;
    std::optional<size_t> SpeedParameter;
    float FadeSeconds = 0.1f;
};

struct Layer {
    float Weight = 1;
    /// Never empty.
    std::vector<State> States;

    /// The last state whose conditions hold, or else the first state.
    size_t StateFor(Values values) const;
};

struct Part {
    /// A name anywhere below the animator, a path from it, or "." for its own object.
    std::string Path;
    bool Optional = false;
    std::bitset<kChannels> Driven;
    /// Where content first names it, for the error when it is missing.
    Node Place;
};

/// What an animator plays. It never changes once read, and any number of animators share it.
struct Controller {
    std::vector<Parameter> Parameters;
    std::vector<Part> Parts;
    std::vector<Layer> Layers;

    std::optional<size_t> FindParameter(std::string_view name) const;
    /// Whether any state of any layer has an event.
    bool RaisesEvents() const;
    /// The names of every state's events, each once.
    std::vector<std::string> EventNames() const;
};

/// From the name of a content file, which is read once, or from an inline map.
std::shared_ptr<const Controller> ReadController(const Node& node);

}  // namespace animation
