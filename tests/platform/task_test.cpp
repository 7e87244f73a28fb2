/*
 * Runs coroutines on a component and tells how far they got mainly from the letters they append to
 * one shared string. The tests start them through the worker, advance the engine, then check that
 * string, the task count or the logged errors.
 */
#include "platform/task.h"

#include "platform/clocks.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Worker : Component {
    Task Scaled(float seconds, CancelToken token = {}) {
        co_await Delay(seconds, token);
        Done += 's';
    }
    Task Real(float seconds) {
        co_await RealDelay(seconds);
        Done += 'r';
    }
    Routine Chore() {
        Done += 'c';
        co_await NextFrame();
        Done += 'C';
    }
    TaskOf<int> Answer(CancelToken token) {
        co_await Scaled(0.1f, token);
        co_return 7;
    }
    Task Ask(CancelToken token) { Done += std::to_string(co_await Answer(token)); }
    Task Quit(int* steps) {
        co_await Until([this] { return !Done.empty(); });
        // Destroying the owner does not cut off the running coroutine: the first increment still
        // happens, but the wait after it never resumes, so steps ends at 1.
        Destroy(Object());
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
    Task Stumble() {
        co_await EndOfFrame();
        throw std::runtime_error("stumbled");
    }

    std::string Done;
};

class TaskTest : public EngineTest {
protected:
    Ref<Worker> worker = CreateObject("Worker")->AddComponent<Worker>();
};

TEST_F(TaskTest, OnlyScaledWaitsFollowTheTimeScale) {
    clocks::SetTimeScale(0);
    worker->Scaled(0.5f);
    worker->Real(0.5f);
    worker->Real(0);
    EXPECT_EQ(worker->Done, "r");
    RunSeconds(0.5);
    EXPECT_EQ(worker->Done, "rr");
    clocks::SetTimeScale(2);
    // At scale 2 the 0.5 scaled seconds take 0.25 real ones. The counts fit frames of 1/60 s: 14
    // of them give 28/60, just short, and the 15th reaches 30/60.
    RunFrames(14);
    EXPECT_EQ(worker->Done, "rr");
    RunFrames();
    EXPECT_EQ(worker->Done, "rrs");
}

TEST_F(TaskTest, CancellingEndsTheWholeChainQuietly) {
    CancelSource source;
    worker->Ask(source.Renew());
    // Renewing cancels the token held by the first chain, which is still in its delay, so only the
    // second chain adds its s and 7.
    worker->Ask(source.Renew());
    RunSeconds(0.1);
    EXPECT_EQ(worker->Done, "s7");
    EXPECT_EQ(tasks::Count(), 0);
}

TEST_F(TaskTest, ARoutineStopsWithDeactivationAndATaskDoesNot) {
    worker->Chore();
    worker->Scaled(0);
    worker->Object().SetActive(false);
    // On an inactive object the routine does not even reach its first statement, or a second c
    // would show.
    worker->Chore();
    worker->Object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(worker->Done, "cs");
}

TEST_F(TaskTest, TasksDieWithTheirOwnerAndTheirFailuresAreLogged) {
    int steps = 0;
    worker->Quit(&steps);
    const Task dropped = worker->Scaled(1);
    const Task failed = worker->Stumble();
    const Task finished = worker->Scaled(0);
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Worker"), HasSubstr("stumbled"))));
    EXPECT_FALSE(failed.IsRunning() || failed.HasFinished());
    EXPECT_TRUE(finished.HasFinished());
    worker->Real(0);
    RunSeconds(2);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(dropped.IsRunning() || dropped.HasFinished());
    EXPECT_EQ(tasks::Count(), 0);
}

}  // namespace
