/*
 * Runs animators once a frame and keeps each one's parameters, weights and layer players in a
 * Performance, created on first use. Setters only store values there; the next advance hands them
 * to the players through Begin, moves each layer through the frame's time and poses the figure. An
 * event interrupts that movement, so that listeners run with the figure posed at its moment.
 * Rewind resets the stored values at once but leaves the players to the next Begin.
 */
#include "platform/animator.h"

#include "platform/animator/layer_player.h"
#include "platform/animator/rig.h"
#include "platform/app_state.h"
#include "platform/clocks.h"
#include "platform/logging.h"
#include "platform/roster.h"
#include "platform/scene.h"

namespace animation {

/// Where one animator stands in its controller.
class Performance {
public:
    // Keeps a reference, so the controller must outlive this object; the animator's shared pointer
    // or a static empty one sees to that.
    explicit Performance(const Controller& controller) : Script(controller) { Rewind(); }

    /// Safe inside an event handler: the players are only replaced by the next `Begin`.
    void Rewind() {
        Values.resize(Script.Parameters.size());
        Weights.resize(Script.Layers.size());
        std::ranges::transform(Script.Parameters, Values.begin(), &Parameter::Default);
        std::ranges::transform(Script.Layers, Weights.begin(), &Layer::Weight);
        IsRewound = true;
    }

    void Begin() {
        // Players are rebuilt here and not in Rewind, so values set between the two still count in
        // the first choice of states.
        if (std::exchange(IsRewound, false)) {
            Players.clear();
            for (const Layer& layer : Script.Layers)
                Players.emplace_back(layer, Script.Parts.size() * kChannels, Values);
        }
        for (size_t layer = 0; layer < Players.size(); ++layer) {
            Players[layer].SetWeight(Weights[layer]);
            Players[layer].Choose(Values);
        }
    }

    void Pose() {
        bool changed = false;
        // Asks every player, even after one has reported a change, so that no change is left over
        // for the next call.
        for (LayerPlayer& player : Players) changed |= player.TakeChanged();
        if (!changed) return;
        const std::span<float> pose = Figure->BeginPose();
        // One changed layer is enough to blend all of them again, in the controller's order.
        for (const LayerPlayer& player : Players) player.BlendInto(pose);
        Figure->ShowPose();
    }

    const Controller& Script;
    std::vector<float> Values;
    std::vector<float> Weights;
    std::vector<LayerPlayer> Players;
    std::optional<Rig> Figure;
    // Also tells advance that an event handler has rewound the animator.
    bool IsRewound = true;
};

void Update() {
    const float scaled = clocks::Delta();
    const float unscaled = clocks::UnscaledDelta();
    AppState<Roster<Animator>>().ForEach([&](Animator& animator) {
        logging::Guarded(&animator, [&] { animator.advance(animator.Unscaled ? unscaled : scaled); });
    });
}

}  // namespace animation

Animator::SharedController Animator::SharedController::FromContent(const Node& node) {
    return {node.IsNull() ? nullptr : animation::ReadController(node)};
}

// The field is listed in Describe for the sake of copies; content that gives a value for it is
// refused.
Animator::SharedRestPose Animator::SharedRestPose::FromContent(const Node& node) {
    node.Fail("the rest pose is the one that the parts are given in content");
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("Controller", &Animator::_controller)
        .Add("TimelineEvent", &Animator::TimelineEvent)
        .Add("Unscaled", &Animator::Unscaled)
        .Add("RestPose", &Animator::_restPose)
        .Require(
            [](const Animator& animator) {
                // A listener needs a controller with at least one event, or it would wait in vain.
                const auto& controller = animator._controller.Data;
                return !animator.TimelineEvent.HasListeners() || (controller && controller->RaisesEvents());
            },
            "TimelineEvent is bound, but no state of the Controller raises an event");
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::CheckTree(const ContentOf&) const {
    if (!_controller.Data) return;
    for (const animation::Part& part : _controller.Data->Parts) {
        if (part.Optional || animation::FindPart(part, Object())) continue;
        part.Place.Fail(fmt::format("the animator of {} finds no such part below it", Object().Path()));
    }
}

std::vector<std::string> Animator::EventNames() const {
    return _controller.Data ? _controller.Data->EventNames() : std::vector<std::string>();
}

animation::Performance& Animator::performance() const {
    static const animation::Controller kEmpty;
    // Created on demand so that parameters can be set before the first frame. Without a controller
    // the shared empty one stands in, and callers need no null check.
    if (!_performance) {
        _performance = std::make_unique<animation::Performance>(_controller.Data ? *_controller.Data : kEmpty);
    }
    return *_performance;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = performance().Script.FindParameter(name)) performance().Values[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = performance().Script.FindParameter(name);
    return index ? performance().Values[*index] : 0;
}

void Animator::ResetTriggers() {
    animation::Performance& now = performance();
    for (size_t index = 0; index < now.Values.size(); ++index) {
        if (now.Script.Parameters[index].IsTrigger) now.Values[index] = 0;
    }
}

void Animator::SetLayerWeight(int layer, float weight) {
    std::vector<float>& weights = performance().Weights;
    // With two layers, 0 and 1 are accepted and 2 is ignored; a weight of 1.5 is stored as 1.
    if (layer >= 0 && layer < std::ssize(weights)) weights[layer] = Clamp01(weight);
}

std::string_view Animator::StateName(int layer) const {
    const auto& players = performance().Players;
    // There are no players before the first Begin, hence the empty name; after a Rewind the old
    // state is reported until the next one.
    if (layer < 0 || layer >= std::ssize(players)) return {};
    return players[layer].Current().Name;
}

void Animator::Rewind() {
    performance().Rewind();
}

void Animator::OnEnable() {
    AppState<Roster<Animator>>().Add(this);
}

void Animator::OnDisable() {
    AppState<Roster<Animator>>().Remove(this);
    // Tells a deactivated object, which rewinds, from a disabled component, which keeps its place.
    if (!Object().IsActiveInHierarchy()) Rewind();
}

void Animator::advance(float seconds) {
    animation::Performance& now = performance();
    // The rig is built on the first run. A copied animator passes in the rest pose it was given,
    // and the result is stored for later copies.
    if (!now.Figure) _restPose.Data = now.Figure.emplace(now.Script, Object(), _restPose.Data).Rest();
    now.Begin();
    // Begin has read the triggers by now. Clearing them before the events are raised lets a
    // trigger set by a handler last until the next run.
    ResetTriggers();

    for (animation::LayerPlayer& player : now.Players) {
        // Each layer gets the whole step. If an event falls 0.04 into a step of 0.1, the loop goes
        // on with the remaining 0.06.
        double left = seconds;
        while (const animation::Marker* event = player.Advance(left, now.Values)) {
            now.Pose();
            TimelineEvent.Invoke(event->Name);
            // The handler may have disabled or rewound this animator; going on would move and pose
            // players that no longer count.
            if (!IsRunning() || now.IsRewound) return;
        }
    }
    // Shows the time after the last event, or the whole step if there was none.
    now.Pose();
}
