/*
 * Asks the store for a review flow and, once that request succeeds, launches it with the info the
 * request returned. Both entry points share one coroutine and differ in how it waits and in
 * whether a running flow blocks another.
 */
#include "sdk/promotion/review.h"

#include "platform/app_state.h"
#include "platform/store_review.h"
#include "sdk/core/zentro_logger.h"

namespace Karvel::Review {
namespace {

constexpr float kPollSeconds = 0.2f;

using Operation = std::shared_ptr<const ReviewOperation>;
using Waiter = Task (*)(Operation operation, const char* step);

/// Kept as the task itself, so that however a flow ends, the next may start.
struct RunningReview {
    Task Flow;
};

// Writes a log line before each pause, so a slow store shows up in the log; an operation already
// done adds no line.
Task poll(Operation operation, const char* step) {
    while (!operation->IsDone) {
        ZentroLogger::Info("Waiting for {} flow operation to finish", step);
        co_await RealDelay(kPollSeconds);
    }
}

Task watch(Operation operation, const char* /*step*/) {
    while (!operation->IsDone) co_await NextFrame();
}

Task runFlow(Waiter waitFor) {
    const Operation request = Seam<IStoreReview>().RequestFlow();
    co_await waitFor(request, "review");
    if (!request->Error.empty()) co_return ZentroLogger::Error("{}", request->Error);

    const Operation launch = Seam<IStoreReview>().LaunchFlow(request->Info);
    co_await waitFor(launch, "launch");
    if (!launch->Error.empty()) ZentroLogger::Error("{}", launch->Error);
}

}  // namespace

void RequestReview() {
    Task& flow = AppState<RunningReview>().Flow;
    if (flow.IsRunning()) return ZentroLogger::Warn("Review is already working");
    flow = runFlow(poll);
}

// Leaves the stored task alone, so it neither blocks RequestReview nor is blocked by it.
Task PrepareAndDisplay() {
    return runFlow(watch);
}

}  // namespace Karvel::Review
