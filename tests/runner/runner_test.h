#pragma once

#include "game/run_test.h"
#include "runner/core/core_game_manager.h"

/// The menu of an empty level, with the runner framework's classes at hand.
class RunnerTest : public RunTest {
protected:
    RunnerTest() { OpenMenu(); }

    /// Out of the runner's way.
    template <class T>
    Ref<T> Make(const std::string& yaml) {
        return Place(yaml, -30)->GetComponent<T>();
    }
    Ref<quelbo::runner::CoreGameManager> Manager() { return Resolve<quelbo::runner::CoreGameManager>(); }
};
