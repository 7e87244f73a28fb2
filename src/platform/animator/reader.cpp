/*
 * Turns content nodes into a Controller. ReadController hands a node to a Reader, which reads
 * layers, their states, and each state's clip and conditions, while parts and parameters are
 * gathered into shared lists the first time that a name comes up. The rest of the controller
 * refers to both by index, so these lists only ever grow. Content that breaks a rule is reported
 * through Fail on the node concerned.
 */
#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "platform/animator/controller.h"
#include "platform/app_state.h"
#include "platform/content/expander.h"
#include "platform/fields.h"

namespace animation {

ENUM_NAMES(Playback, Loop, Hold, Once)

namespace {

constexpr std::string_view kTimesAreFractions = "times are fractions of the length, from 0 to 1";

template <class V>
V read(const Node& node) {
    return detail::ReadValue<V>(node, {});
}

// Makes a misspelt key an error rather than a setting that silently does nothing.
void allowOnly(const Node& map, std::initializer_list<std::string_view> keys) {
    for (const Node& member : map.AsMap()) {
        if (std::ranges::count(keys, member.Key()) == 0) member.Fail("unknown field");
    }
}

/// What a key such as "turn" or "turn.x" drives.
struct Channels {
    Channel First;
    int Count;
};

// Relies on the order of Channel: three vectors of three axes each, x first. "turn.y" is index 1
// and axis 1, so channel 4, TurnY.
Channels channelsNamed(const Node& member) {
    constexpr std::array<std::string_view, 3> kVectors{"move", "turn", "scale"};
    const std::string& key = member.Key();
    if (key == "active") return {Channel::Active, 1};
    for (int index = 0; index < 3; ++index) {
        const std::string vector(kVectors[index]);
        if (key == vector) return {Channel(index * 3), 3};
        for (int axis = 0; axis < 3; ++axis) {
            if (key == vector + '.' + "xyz"[axis]) return {Channel(index * 3 + axis), 1};
        }
    }
    member.Fail("expected move, turn or scale, each with an optional .x, .y or .z, or active or shift");
}

/// `[0, 1, 0]` is one vector for a move or a turn, but three keys for anything else.
bool isConstant(const Node& node, Channels channels) {
    if (!node.IsList()) return !node.IsMap();
    // A scale is left out, so a list under it is read as keys even when it holds three plain
    // numbers.
    const bool takesVectors = channels.Count == 3 && channels.First != Channel::ScaleX;
    return takesVectors && std::ranges::none_of(node.AsList(), &Node::IsList);
}

// Called once for each axis of the same node; a key that holds a vector gives up only the
// component for `axis`.
Curve readCurve(const Node& node, Channels channels, int axis, std::optional<Ease> ease) {
    const auto number = [&](const Node& value) -> float {
        if (channels.First == Channel::Active) return value.AsBool();
        return channels.Count == 1 ? value.AsFloat() : read<Vec3>(value)[axis];
    };
    if (isConstant(node, channels)) return Curve({{0, number(node)}});

    std::vector<Curve::Key> keys = Curve::ReadKeys(node, number);
    for (Curve::Key& key : keys) {
        if (key.Time < 0 || key.Time > 1) node.Fail(kTimesAreFractions);
        // An ease written on the key itself wins over the state's. Active switches in steps, since
        // it has no values between on and off.
        if (!key.Arrival) key.Arrival = channels.First == Channel::Active ? Ease::Step : ease;
    }
    return Curve(std::move(keys));
}

std::vector<Marker> readEvents(const Node& events) {
    std::vector<Marker> markers;
    for (const Node& member : events.AsMap()) {
        std::istringstream key(member.Key());
        float phase = 0;
        // The whole key must be a number: "0.5" passes, but "0.5s" leaves a letter unread and
        // fails.
        if (!(key >> phase) || !key.eof() || phase < 0 || phase > 1) member.Fail(kTimesAreFractions);
        markers.push_back({phase, member.AsText()});
    }
    // LayerPlayer walks the events by index and takes the next one as its goal, so they must not
    // run backwards. The stable sort keeps events of equal phase in the order of the map.
    std::ranges::stable_sort(markers, {}, &Marker::Phase);
    return markers;
}

// Good for one Read, which moves the gathered controller out at its end.
class Reader {
public:
    Controller Read(const Node& node) {
        allowOnly(node, {"parameters", "states", "layers"});
        // The top node is itself the first layer. Its "weight" is refused above, so that layer
        // keeps the full weight of 1.
        _controller.Layers.push_back(layer(node));
        if (const Node* layers = node.Find("layers")) {
            for (const Node& item : layers->AsList()) {
                allowOnly(item, {"weight", "states"});
                _controller.Layers.push_back(layer(item));
            }
        }
        // Read after all the states, so that a default written here replaces the 1 that "speed"
        // gives its parameter. A name that no state uses is added as well.
        if (const Node* defaults = node.Find("parameters")) {
            for (const Node& member : defaults->AsMap()) {
                parameter(member.Key()).Default = member.IsBool() ? member.AsBool() : member.AsFloat();
            }
        }
        return std::move(_controller);
    }

private:
    Layer layer(const Node& node) {
        Layer layer;
        if (const Node* weight = node.Find("weight")) layer.Weight = Clamp01(weight->AsFloat());
        for (const Node& member : node.At("states").AsMap()) {
            // A state may be a name alone; it then has a clip of one second without tracks, which
            // leaves the pose below as it is.
            layer.States.push_back(state(member.IsNull() ? Node::Map() : Expander().Asset(member)));
            layer.States.back().Name = member.Key();
        }
        if (layer.States.empty()) node.At("states").Fail("expected at least one state");
        return layer;
    }

    State state(const Node& node) {
        allowOnly(node, {"length", "ease", "parts", "events", "play", "when", "on", "speed", "fade"});
        State state{.Motion = clip(node)};
        if (const Node* play = node.Find("play")) state.Plays = read<Playback>(*play);
        if (const Node* fade = node.Find("fade")) state.FadeSeconds = std::max(fade->AsFloat(), 0.f);
        if (const Node* when = node.Find("when")) {
            // A single condition may stand without a list around it. All the conditions of a list
            // must hold together.
            for (const Node& item : when->IsList() ? when->AsList() : std::vector{*when}) {
                state.When.push_back(condition(item));
            }
        }
        if (const Node* trigger = node.Find("on")) {
            state.Trigger = parameterIndex(trigger->AsText());
            parameter(trigger->AsText()).IsTrigger = true;
        }
        if (const Node* speed = node.Find("speed")) {
            if (!speed->IsText()) speed->Fail("expected the name of a parameter");
            state.SpeedParameter = parameterIndex(speed->AsText());
            // Without this the parameter would start at 0 and the clip would stand still.
            parameter(speed->AsText()).Default = 1;
        }
        return state;
    }

    /// "Killed", "not Killed" or "State >= 1".
    Condition condition(const Node& node) {
        // In the order of Condition::Test, since the position found is cast to it: ">=" is at 4,
        // AtLeast.
        constexpr std::array<std::string_view, 6> kTests{"<", "<=", "==", "!=", ">=", ">"};
        std::istringstream words(node.AsText());
        std::string first, second;
        words >> first >> second;
        // A name alone uses the defaults of Condition, "unequal to 0", and "not" below turns that
        // into "equal to 0". The search for signs keeps "State>=1", written without spaces, from
        // passing as a name.
        if (second.empty() && first.find_first_of("<=>!") == std::string::npos) return {parameterIndex(first)};
        if (first == "not" && words.eof()) return {parameterIndex(second), Condition::Test::Equal};

        const auto test = std::ranges::find(kTests, second);
        float against = 0;
        if (test == kTests.end() || !(words >> against) || !words.eof()) {
            node.Fail("expected a condition such as \"Open\", \"not Open\" or \"State >= 1\"");
        }
        return {parameterIndex(first), Condition::Test(test - kTests.begin()), against};
    }

    Clip clip(const Node& node) {
        Clip clip;
        if (const Node* length = node.Find("length")) {
            clip.Seconds = length->AsFloat();
            // The player divides by the length to get its rate.
            if (clip.Seconds <= 0) length->Fail("expected a time above 0");
        }
        if (const Node* events = node.Find("events")) clip.Events = readEvents(*events);
        const Node* ease = node.Find("ease");
        if (const Node* parts = node.Find("parts")) {
            for (const Node& part : parts->AsMap())
                addTracks(clip, part, ease ? read<std::optional<Ease>>(*ease) : std::nullopt);
        }
        return clip;
    }

    void addTracks(Clip& clip, const Node& part, std::optional<Ease> ease) {
        const size_t index = partIndex(part);
        const Node* shift = part.Find("shift");
        for (const Node& member : part.AsMap()) {
            // Told by its address, since channelsNamed would refuse the key. It applies to every
            // track of the part, wherever it stands in the map.
            if (&member == shift) continue;
            const Channels channels = channelsNamed(member);
            for (int axis = 0; axis < channels.Count; ++axis) {
                const int channel = static_cast<int>(channels.First) + axis;
                Track track{index, Channel(channel), readCurve(member, channels, axis, ease),
                            shift ? shift->AsFloat() : 0};
                // One state may drive a slot only once, so "turn" beside "turn.x" fails, and so
                // does a channel given under both "Tail" and "(Tail)".
                if (std::ranges::count(clip.Tracks, track.Slot(), &Track::Slot) > 0)
                    member.Fail("this axis has keys already");
                clip.Tracks.push_back(std::move(track));
                // Gathered over all states and layers: Rig writes no channel that is not marked
                // here.
                _controller.Parts[index].Driven.set(channel);
            }
        }
    }

    /// A part in brackets, "(Tail)", may be missing.
    size_t partIndex(const Node& written) {
        std::string path = written.Key();
        const bool optional = path.starts_with('(') && path.ends_with(')');
        if (optional) path = path.substr(1, path.size() - 2);
        auto& parts = _controller.Parts;
        const size_t index = std::ranges::find(parts, path, &Part::Path) - parts.begin();
        if (index == parts.size()) parts.push_back({.Path = path, .Place = Node().PlaceAt(written)});
        // Brackets in one place make the part optional everywhere, because all states share the
        // one entry.
        parts[index].Optional |= optional;
        return index;
    }

    size_t parameterIndex(const std::string& name) {
        // A new name makes a parameter with a default of 0, so content need not declare it first.
        if (!_controller.FindParameter(name)) _controller.Parameters.push_back({name});
        return *_controller.FindParameter(name);
    }

    // The reference holds only until another parameter is added, which may move the vector's
    // elements.
    Parameter& parameter(const std::string& name) { return _controller.Parameters[parameterIndex(name)]; }

    Controller _controller;
};

struct ControllerFiles {
    std::map<std::string, std::shared_ptr<const Controller>> ByName;
};

}  // namespace

std::shared_ptr<const Controller> ReadController(const Node& node) {
    if (node.IsMap()) return std::make_shared<Controller>(Reader().Read(Expander().Asset(node)));

    // The entry stays null until a read succeeds, so one that throws is tried again at the next
    // call. A reference into a std::map stays valid while other entries are added.
    auto& known = AppState<ControllerFiles>().ByName[node.AsText()];
    if (!known) known = std::make_shared<Controller>(Reader().Read(Expander().AssetFile(node)));
    return known;
}

}  // namespace animation
