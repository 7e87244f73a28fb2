#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/content.h"
#include "platform/event.h"

namespace animation {

struct Controller;
class Performance;
struct RestPose;

/// The frame's animator step.
void Update();

}  // namespace animation

/// Plays keyframed clips on the objects below it, as its parameters choose. Disabling it freezes the pose;
/// deactivating its object also rewinds it. A parameter or layer that the controller does not have is ignored, so that
/// the same code can drive figures that can do more or less.
class Animator : public Component, public ChecksItsTree {
public:
    static void Describe(Fields<Animator>& fields);
    /// Every part that the controller names and does not bracket must be there below it once content is read.
    void CheckTree(const ContentOf& contentOf) const override;

    Animator();
    ~Animator() override;

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Stays set until the animator next runs.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTriggers();

    /// From 0 to 1. A layer without weight raises no events.
    void SetLayerWeight(int layer, float weight);
    /// Empty until the animator has run.
    std::string_view StateName(int layer = 0) const;
    /// The names of the events that the controller's clips raise, each once.
    std::vector<std::string> EventNames() const;
    /// Back to the first pose, with parameters and layer weights as the controller has them.
    void Rewind();

    void OnEnable() override;
    void OnDisable() override;

    /// Raised for each event of a clip, in order, with the parts posed as they are at that very moment.
    Event<std::string> TimelineEvent;
    /// Runs in real time, whatever the time scale.
    bool Unscaled = false;

private:
    friend void animation::Update();

    struct SharedController {
        static SharedController FromContent(const Node& node);
        std::shared_ptr<const animation::Controller> Data;
    };
    /// A field only so that the copy of a figure in mid-stride does not take that stride for its rest pose.
    struct SharedRestPose {
        static SharedRestPose FromContent(const Node& node);
        std::shared_ptr<const animation::RestPose> Data;
    };

    animation::Performance& performance() const;
    void advance(float seconds);

    SharedController _controller;
    SharedRestPose _restPose;
    mutable std::unique_ptr<animation::Performance> _performance;
};
