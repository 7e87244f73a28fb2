/*
 * Decides which state of a layer the parameter values call for, and answers questions about a
 * controller's parameters and events. StateFor asks Holds about each state's conditions, from the
 * last state down. Nothing here changes a controller, so the answers depend only on its content
 * and the values passed in.
 */
#include "platform/animator/controller.h"

#include <algorithm>

namespace animation {

bool Condition::Holds(Values values) const {
    const float value = values[Parameter];
    switch (Compares) {
        case Test::Less: return value < Against;
        case Test::AtMost: return value <= Against;
        case Test::Equal: return value == Against;
        case Test::Unequal: return value != Against;
        case Test::AtLeast: return value >= Against;
        case Test::Greater: return value > Against;
    }
    return false;
}

size_t Layer::StateFor(Values values) const {
    const auto holds = [&](const Condition& condition) { return condition.Holds(values); };
    // Stops above 0 because the first state is the fallback, whatever its own conditions say. An
    // empty list would wrap size() - 1 round.
    for (size_t index = States.size() - 1; index > 0; --index) {
        const auto& when = States[index].When;
        // all_of is true of an empty list, so without the first test a state that only a trigger
        // enters would always match.
        if (!when.empty() && std::ranges::all_of(when, holds)) return index;
    }
    return 0;
}

std::optional<size_t> Controller::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(Parameters, name, &Parameter::Name);
    if (found == Parameters.end()) return std::nullopt;
    return found - Parameters.begin();
}

bool Controller::RaisesEvents() const {
    return std::ranges::any_of(Layers, [](const Layer& layer) {
        return std::ranges::any_of(layer.States, [](const State& state) { return !state.Motion.Events.empty(); });
    });
}

std::vector<std::string> Controller::EventNames() const {
    std::vector<std::string> names;
    for (const Layer& layer : Layers) {
        for (const State& state : layer.States) {
            for (const Marker& event : state.Motion.Events) {
                if (std::ranges::find(names, event.Name) == names.end()) names.push_back(event.Name);
            }
        }
    }
    return names;
}

}  // namespace animation
