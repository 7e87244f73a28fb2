/*
 * Runs the built program as a process on a virtual display, and measures its time to the first
 * frame and its peak memory. WindowedGame starts the process when constructed and follows it from
 * outside, through its error output, the event file in its data folder and /proc. The waits poll,
 * and throw once the process has ended.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <thread>

#include "support/virtual_display.h"
#include "timings.h"

using namespace std::chrono_literals;

namespace {

/// The shipped program in a window of the full render size, on fresh data.
class WindowedGame {
public:
    explicit WindowedGame(const VirtualDisplay& display)
        : _display("DISPLAY=" + display.Name()),
          _game({"env", _display, "WAYLAND_DISPLAY=", BuiltProgram("whirlcord"), "--verbose", "--size", "800x1733",
                 "--data", _data.Path()}) {}

    void WaitForFirstFrame() {
        // The pause is short because this wait is part of the launch time being measured.
        waitUntil([&] { return _game.Errors().find("The first frame") != std::string::npos; }, 1ms);
    }

    void PlayLevel() {
        const auto click = [&] {
            Process({"env", _display, "xdotool", "mousemove", "400", "800", "click", "1"}).Wait();
        };
        // Clicks anew in each round, since an early click may come before the game can take it.
        const auto hasStarted = [&] {
            click();
            return hasReported("Started");
        };
        waitUntil(hasStarted, 200ms);
        waitUntil([&] { return hasReported("Completed"); }, 200ms);
        // The end panel's turn.
        std::this_thread::sleep_for(4s);
    }

    double PeakMegabytes() const {
        // `env` replaces itself with the program it starts, so the process id is the game's own.
        std::ifstream status("/proc/" + std::to_string(_game.Id()) + "/status");
        std::string word;
        // Skips word by word to the peak resident size, whose number follows in kilobytes. If the
        // label is absent the stream has failed, and the result is 0.
        while (status >> word && word != "VmHWM:") {
        }
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

private:
    void waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds pause) {
        for (; !condition(); std::this_thread::sleep_for(pause)) {
            // Without this check a game that ended early would be waited for without end.
            if (!_game.IsRunning()) throw std::runtime_error("the game has ended: " + _game.Errors());
        }
    }

    bool hasReported(const std::string& kind) const {
        // Opened afresh for each poll, as the file grows; while it does not exist the text is
        // empty and the answer is false.
        std::ifstream events(_data.Path() / "events.jsonl");
        const std::string text(std::istreambuf_iterator<char>(events), {});
        return text.find(R"("kind":")" + kind) != std::string::npos;
    }

    // The order matters: the process is started with the folder and the display, so both must be
    // initialised before it.
    TemporaryFolder _data;
    std::string _display;
    Process _game;
};

/// The aim is 300 ms.
void LaunchToFirstFrame(benchmark::State& state) {
    const VirtualDisplay display("800x1733");
    for (auto _ : state) {
        // Lives outside the timed lambda, so that closing the game is not counted.
        std::optional<WindowedGame> game;
        state.SetIterationTime(MillisecondsOf([&] { game.emplace(display).WaitForFirstFrame(); }) / 1000);
    }
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// The most that was resident, libraries included, from launch to the end of a level. The aim is 170 MB.
void WindowedMemory(benchmark::State& state) {
    const VirtualDisplay display("800x1733");
    for (auto _ : state) {
        WindowedGame game(display);
        game.PlayLevel();
        state.counters["peak_mb"] = game.PeakMegabytes();
    }
}
BENCHMARK(WindowedMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
