/*
 * Runs the engine one frame at a time, 1/60 s of its time for each, and turns script lines into
 * answers. Start, Step, WaitUntil and Drag all let time pass through frame(), which also times the
 * engine, notes toasts and calls AfterFrame. Errors come as exceptions or as lines at error level,
 * which the log listener puts in a list behind a mutex. Unless errors are allowed, a logged one
 * becomes an exception too, and Run turns the exception into an answer.
 */
#include "driver/driver.h"

#include <chrono>

#include "app/app.h"
#include "driver/commands.h"
#include "host/desktop/gl_context.h"
#include "host/desktop/renderer.h"
#include "host/seams.h"
#include "platform/application.h"
#include "platform/canvas/label.h"
#include "platform/canvas/toast_view.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/logging.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/stores.h"

namespace {

Node answerOf(bool isOk) {
    Node answer = Node::Map();
    answer.Set("ok", isOk);
    return answer;
}

}  // namespace

Driver::Driver(DriverOptions options) : _options(std::move(options)), _dice(~_options.App.Seed) {
    // Listens before the engine exists, so that errors logged while it is built and set up are
    // kept for the first check.
    _logListener = logging::Listen([this](logging::Level level, std::string_view line) {
        const std::lock_guard held(_errorLock);
        if (level == logging::Level::Error) _errors.emplace_back(line);
    });
    _engine = std::make_unique<Engine>(_options.App);
    screen::SetDeviceSize(_options.Size.x, _options.Size.y);
    clocks::SetDate(_options.Date);
    locale::Use(_options.Locale);
    device::Current().Environment = _options.Environment;
    stores::Open();
    ProvideSharedSeams();
    SetUpGame(*_engine);
}

// Defined here because the header only declares GlContext and Renderer, which unique_ptr must see
// whole to delete.
Driver::~Driver() = default;

std::optional<Node> Driver::Run(std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return std::nullopt;
    try {
        Node answer = answerOf(true);
        RunCommand(*this, arguments, answer);
        failOnLoggedError();
        return answer;
    } catch (const std::exception& error) {
        // A fresh answer, so nothing that the command had added before it failed is passed on.
        Node answer = answerOf(false);
        answer.Set("error", error.what());
        return answer;
    }
}

bool Driver::Quit() {
    _renderer.reset();
    _engine.reset();
    // Locked only now: an error logged while the engine is torn down makes the listener take this
    // same lock.
    const std::lock_guard held(_errorLock);
    return _options.AllowsErrors || _errors.empty();
}

void Driver::Start() {
    if (std::exchange(_isStarted, true)) return;
    _engine->Start(_options.Scene);
    frame();
}

void Driver::Step(int frames) {
    // The first frame belongs to Start: Step(3) on a new driver runs one there and two here.
    if (!_isStarted) --frames;
    Start();
    for (int i = 0; i < frames; ++i) frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Start();
    // The condition is tested before each frame and once after the last: 0.05 s gives up to 3
    // frames and 4 tests.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

int Driver::FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

void Driver::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Start();
    input::PushPointerDown(from);
    frame();
    // A tap needs no moves, just a frame each for press and release. A real drag gets at least
    // one, so the pointer reaches `to` before it lifts: 0.05 s makes 3 moves, at 1/3, 2/3 and 1.
    const int moves = from == to ? FramesIn(seconds) : std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= moves; ++i) {
        input::PushPointerMove(glm::mix(from, to, static_cast<float>(i) / moves));
        frame();
    }
    input::PushPointerUp(to);
    frame();
}

Renderer& Driver::Draw() {
    Start();
    if (!_context) _context = std::make_unique<GlContext>(GlContext::Offscreen());
    if (!_renderer) _renderer = std::make_unique<Renderer>(Renderer::Multisampling::Always);
    // A window draws every frame, and takes the pictures of a page of models over the first few of them. This draws
    // only when asked, so it gives the frames that it skipped to the pictures still missing.
    int draws = 0;
    _mostTriangles = 0;
    // Draws once even if no frame has passed since the last draw; after 5 undrawn frames, at most
    // 5 times.
    do {
        _engine->Redraw([this] { _renderer->Draw(); });
        _mostTriangles = std::max(_mostTriangles, _renderer->Triangles());
    } while (++draws < _framesUndrawn && _renderer->IsMissingPictures());
    _framesUndrawn = 0;
    return *_renderer;
}

std::vector<std::string> Driver::TakeErrors() {
    const std::lock_guard held(_errorLock);
    return std::exchange(_errors, {});
}

void Driver::frame() {
    const auto start = std::chrono::steady_clock::now();
    _engine->Frame(1.0 / kFramesPerSecond);
    ++_framesUndrawn;
    const std::chrono::duration<float, std::milli> cost = std::chrono::steady_clock::now() - start;
    _frameMilliseconds.push_back(cost.count());
    noteToasts();
    if (AfterFrame) AfterFrame();
    // The game cannot go on, whether errors are allowed or not.
    if (const auto& broken = application::BrokenContent()) throw std::runtime_error("broken content: " + *broken);
    failOnLoggedError();
}

// A toast lives for a few seconds only, so it is looked for after every frame rather than when asked. It is a root
// object, so only the roots are looked at.
void Driver::noteToasts() {
    for (const Ref<SceneObject>& holder : SceneRoots()) {
        for (int i = 0; i < holder->ChildCount(); ++i) {
            const SceneObject& root = holder->Child(i);
            if (!root.GetComponent<ToastView>()) continue;
            const Ref<Label> label = root.GetComponentInChildren<Label>();
            if (label && !label->Text().empty() && std::ranges::count(_toasts, label->Text()) == 0)
                _toasts.push_back(label->Text());
        }
    }
}

void Driver::failOnLoggedError() {
    if (_options.AllowsErrors) return;
    // Taking the list empties it, so an error that was thrown here no longer counts against Quit.
    const std::vector<std::string> errors = TakeErrors();
    if (!errors.empty()) throw std::runtime_error("the app logged an error: " + errors.front());
}
