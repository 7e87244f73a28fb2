#pragma once

#include <map>

#include "framework/flow/game_manager.h"
#include "game/character/player_char.h"
#include "game/data/data_game.h"
#include "game/data/data_shooter.h"
#include "game/player/player.h"
#include "game/player/player_move.h"
#include "game/ropes/ropes.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "support/game_test.h"

/// The game scene with empty levels, for tests that put their own elements in the runner's way.
class RunTest : public GameTest {
protected:
    RunTest();

    /// Starts the app with these ropes saved, and waits until the swing has settled.
    void OpenMenu(const std::vector<int>& savedRopes = {0});
    void StartRun();
    /// Completes the run and has the next level built.
    void NextLevel();
    /// Makes the object that the YAML describes, `ahead` of the runner.
    Ref<SceneObject> Place(const std::string& yaml, float ahead);
    /// Fails the test when it takes more than ten seconds.
    void WaitUntil(const std::function<bool()>& condition);

    template <class Signal>
    void Fire(Signal signal = Signal()) {
        Resolve<SignalBus>()->Fire(signal);
    }
    /// Every such signal from now on.
    template <class Signal>
    std::shared_ptr<std::vector<Signal>> Record() {
        auto heard = std::make_shared<std::vector<Signal>>();
        Resolve<SignalBus>()->Subscribe<Signal>(&_listener,
                                                [heard](const Signal& signal) { heard->push_back(signal); });
        return heard;
    }

    Ref<game::Player> Runner() { return Resolve<game::Player>(); }
    Vec3 RunnerAt() { return Runner()->Object().Position(); }
    Ref<PlayerMove> Move() { return Resolve<PlayerMove>(); }
    Ref<game::PlayerChar> Character() { return Resolve<game::PlayerChar>(); }
    Ref<game::Ropes> Stack() { return Character()->Ropes(); }
    Ref<game::DataShooter> Stats() { return Resolve<game::DataShooter>(); }
    Ref<game::DataGame> Tuning() { return Resolve<game::DataGame>(); }
    Corvane::GameState State() { return Resolve<Corvane::GameManager>()->GetState(); }

    std::vector<int> RopeLevels();
    std::vector<int> SavedRopeLevels();

private:
    Tracked _listener;
    int _placedCount = 0;
};
