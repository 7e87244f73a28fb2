#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/chance.h"
#include "platform/date_time.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/node.h"

class GlContext;
class Renderer;

struct DriverOptions {
    EngineOptions App;
    /// The game's first scene when empty.
    std::string Scene;
    IVec2 Size{800, 1733};
    DateTime Date{2026, 3, 1, 9, 0};
    std::string Locale = "en_US";
    EnvironmentSettings Environment;
    bool AllowsErrors = false;
};

/// One run of the real app with no window, on a virtual clock. Whatever goes wrong is thrown; Run turns it into an
/// answer.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Driver(DriverOptions options);
    ~Driver();

    /// Carries out one line of a script. The answer holds "ok", and "error" when that is false. A line that is blank
    /// or only a comment has no answer.
    std::optional<Node> Run(std::string_view line);
    /// Ends the app as a player would, and says whether the whole run logged no error that is still unreported.
    bool Quit();

    /// Starts the app and runs its first frame, unless that has happened.
    void Start();
    void Step(int frames = 1);
    void Wait(double seconds) { Step(FramesIn(seconds)); }
    /// Gives false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    static int FramesIn(double seconds);

    /// Points are render pixels from the bottom left.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);

    /// Draws the present frame. Models' pictures that a window would have taken in the frames since the last draw are
    /// taken as well, so that a page of them shows as a player sees it.
    Renderer& Draw();
    /// The most triangles that a frame of the last draw took, those that took the missing pictures included.
    int MostTriangles() const { return _mostTriangles; }

    /// For the driver's own choices, so that they take no draw away from the game.
    Dice& Chance() { return _dice; }
    /// What each frame has cost since the last call.
    std::vector<float> TakeFrameMilliseconds() { return std::exchange(_frameMilliseconds, {}); }
    /// The errors logged since the last call. They pile up only while errors are allowed.
    std::vector<std::string> TakeErrors();
    /// The texts of every toast shown since the start, each once, in the order they first showed.
    const std::vector<std::string>& Toasts() const { return _toasts; }

    /// Called after every frame, outside its measured cost.
    std::function<void()> AfterFrame;

private:
    void frame();
    void failOnLoggedError();
    void noteToasts();

    DriverOptions _options;
    Dice _dice;
    bool _isStarted = false;
    std::vector<float> _frameMilliseconds;
    std::vector<std::string> _toasts;

    std::mutex _errorLock;
    std::vector<std::string> _errors;
    std::shared_ptr<void> _logListener;

    std::unique_ptr<GlContext> _context;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Renderer> _renderer;
    int _framesUndrawn = 0;
    int _mostTriangles = 0;
};
