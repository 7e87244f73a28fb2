/*
 * Holds the running tweens and moves them on by the frame's seconds. Start adds a timeline, Update
 * advances the list, and Kill, Complete and IsTweening walk it for one target. An ended timeline
 * is only marked during a walk; Update drops it once its own walk is over.
 */
#include <algorithm>

#include "platform/app_state.h"
#include "platform/clocks.h"
#include "platform/logging.h"
#include "platform/tween.h"
#include "platform/tween/timeline.h"

namespace tween {
namespace {

/// In the order they were made. Entries that have ended or joined a sequence stay until the end of the next update.
struct Running {
    std::vector<std::shared_ptr<Timeline>> Timelines;
};

std::vector<std::shared_ptr<Timeline>>& timelines() {
    return AppState<Running>().Timelines;
}

bool isRunning(const std::shared_ptr<Timeline>& timeline) {
    // A step with a Parent is played by its sequence, so advancing it here too would move it
    // twice.
    return !timeline->Parent && timeline->IsActive();
}

/// Leaves out the tweens that `visit` itself makes.
template <class Visit>
void forEachRunning(Visit visit) {
    const auto& all = timelines();
    // Goes by index and a fixed count, because a callback may start a tween and the growing vector
    // would invalidate iterators.
    for (size_t index = 0, count = all.size(); index < count; ++index) {
        if (isRunning(all[index])) visit(*all[index]);
    }
}

template <class Visit>
void forEachOf(const Ref<Tracked>& target, Visit visit) {
    forEachRunning([&](Timeline& timeline) {
        if (target && timeline.Touches(*target)) visit(timeline);
    });
}

}  // namespace

Tween Start(std::shared_ptr<Timeline> timeline) {
    if (!timeline->Target) return {};
    // The list shares ownership while the handle is only weak, so letting go of the handle does
    // not stop the tween.
    return Tween(timelines().emplace_back(std::move(timeline)));
}

void Kill(Ref<Tracked> target) {
    forEachOf(target, [](Timeline& timeline) { timeline.Kill(); });
}

void Complete(Ref<Tracked> target) {
    forEachOf(target, [](Timeline& timeline) { timeline.Complete(); });
}

bool IsTweening(Ref<Tracked> target) {
    bool found = false;
    forEachOf(target, [&](Timeline&) { found = true; });
    return found;
}

int Count() {
    return static_cast<int>(std::ranges::count_if(timelines(), isRunning));
}

void Update() {
    const float scaled = clocks::Delta();
    const float unscaled = clocks::UnscaledDelta();
    forEachRunning([&](Timeline& timeline) {
        const float seconds = timeline.Unscaled ? unscaled : scaled;
        try {
            if (seconds > 0) timeline.Advance(seconds);
        } catch (...) {
            // Killed so that it does not throw again next frame; the other tweens still advance.
            timeline.Kill();
            logging::Caught(timeline.Target.Get());
        }
    });
    std::erase_if(timelines(), std::not_fn(isRunning));
}

}  // namespace tween
