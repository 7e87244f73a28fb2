#include "platform/engine.h"

#include "platform/animator.h"
#include "platform/application.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/root.h"
#include "platform/chance.h"
#include "platform/class_registry.h"
#include "platform/content/broken_content_screen.h"
#include "platform/core/engine_settings.h"
#include "platform/core/frame_clock.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scheduler.h"
#include "platform/core/step_motion.h"
#include "platform/core/world.h"
#include "platform/input.h"
#include "platform/logging.h"
#include "platform/particles.h"
#include "platform/physics/frame.h"
#include "platform/physics/settings.h"
#include "platform/tween.h"

namespace {

Engine* current = nullptr;

/// A hook that meets broken content throws it on, as the start cannot go on without that content.
void runHooks(const std::vector<std::function<void()>>& hooks) {
    for (const auto& hook : hooks) logging::GuardedBut<ContentError>(nullptr, hook);
}

std::string firstScene() {
    const auto& names = EngineSettings::Current().Scenes;
    if (names.empty()) throw ContentError("settings/engine.yaml: Scenes: there must be a scene to start with");
    return names.front();
}

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error("an Engine is already running");
    current = this;
    chance::Seed(_options.Seed);
    RegisterPlatformClasses(Classes());
}

Engine::~Engine() {
    World::Current().Broadcast([](Component& component) { component.OnAppQuit(); });
    AppState<SceneLoader>().Shutdown();
    detail::EmptyAppSlots();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no Engine is running");
    return *current;
}

ClassRegistry& Engine::Classes() {
    return AppState<ClassRegistry>();
}

void Engine::Start(const std::string& scene) {
    try {
        // Read now, though the first collider needs it later: broken, it would fail every collider of the game.
        physics::Settings::Load();
        runHooks(_beforeFirstScene);
        scenes::Load(scene.empty() ? firstScene() : scene);
        AppState<SceneLoader>().Advance();
        if (!application::BrokenContent()) runHooks(_afterFirstScene);
    } catch (const ContentError& error) {
        AppState<SceneLoader>().BreakDown(error.what());
    }
}

void Engine::Frame(double realSeconds, const std::function<void()>& draw) {
    World& world = World::Current();
    Scheduler& scheduler = AppState<Scheduler>();

    AppState<FrameClock>().BeginFrame(realSeconds);
    logging::Guarded(nullptr, [] { AppState<SceneLoader>().Advance(); });
    world.RunFirstFrames();

    input::BeginFrame();
    canvas::RoutePointer();

    runPhysicsSteps();
    world.RunUpdates();
    scheduler.RunDue(Scheduler::Moment::AfterUpdates);

    tween::Update();
    animation::Update();

    Redraw([&] {
        world.RunLateUpdates();

        particles::Advance();

        canvas::UpdateLayout();

        if (draw) draw();
    });

    scheduler.RunDue(Scheduler::Moment::EndOfFrame);
    physics::StartSweeps();
    world.DestroyDoomed();
    scheduler.DropStopped();
}

void Engine::Redraw(const std::function<void()>& draw) {
    StepMotion& motion = AppState<StepMotion>();
    motion.Show(AppState<FrameClock>().StepFraction());
    logging::Guarded(nullptr, draw);
    motion.Hide();
}

void Engine::Halt(const std::string& problem) {
    _isHalted = true;
    World& world = World::Current();
    world.BringToLife(world.ReplaceScene(MakeBrokenContentScreen(problem)));
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    World::Current().Broadcast([=](Component& component) { component.OnAppPause(isPaused); });
}

void Engine::SetFocused(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    World::Current().Broadcast([=](Component& component) { component.OnAppFocus(hasFocus); });
}

void Engine::runPhysicsSteps() {
    StepMotion& motion = AppState<StepMotion>();
    while (AppState<FrameClock>().TakePhysicsStep()) {
        motion.BeginStep();
        World::Current().RunPhysicsSteps();
        physics::MoveBodies();
        motion.EndStep();
        physics::ReportContacts();
        AppState<Scheduler>().RunDue(Scheduler::Moment::PhysicsStep);
    }
}
