/*
 * Takes a scene from request to running game. Request only records what to load; Advance then
 * reads it, builds its objects apart from the running scene in prepare, and swaps them in with
 * activate. An injected scene gets a container of its own, whose parent is a project container
 * that is made once and kept across scenes. A ContentError on the way shuts everything down and
 * halts the engine.
 */
#include "platform/core/scene_loader.h"

#include "platform/application.h"
#include "platform/content.h"
#include "platform/content/library.h"
#include "platform/content/tree_builder.h"
#include "platform/core/engine_settings.h"
#include "platform/core/frame_clock.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/logging.h"

namespace {

constexpr const char* kProjectScene = "scenes/project";
constexpr float kShareOfReading = 0.9f;

/// The scene after `name` in the list of settings/engine, if it has one.
std::optional<std::string> sceneAfter(const std::string& name) {
    const auto& names = EngineSettings::Current().Scenes;
    const auto listed = std::ranges::find(names, name);
    // The distance is 0 for an unlisted name and 1 for the last one; neither has a successor.
    if (names.end() - listed < 2) return std::nullopt;
    return listed[1];
}

/// One exit with a way on is enough; a scene without any would hold the player for good.
void checkWayOn(const std::string& name, const SceneObject& root, const TreeBuilder& builder, const Node& description) {
    const std::optional<std::string> next = sceneAfter(name);
    if (!next) return;
    const std::vector<Ref<SceneExit>> exits = root.GetComponentsInChildren<SceneExit>(Include::Inactive);
    if (exits.empty()) description.Fail(fmt::format("nothing in the scene leads on to {}", *next));
    std::optional<std::pair<const SceneExit*, std::string>> firstProblem;
    for (const Ref<SceneExit>& exit : exits) {
        std::string problem = exit->MissingWayOn();
        if (problem.empty()) return;
        if (!firstProblem) firstProblem.emplace(exit.Get(), std::move(problem));
    }
    builder.DescriptionOf(dynamic_cast<const Component&>(*firstProblem->first)).Fail(firstProblem->second);
}

std::unique_ptr<SceneObject> build(const Node& description, const std::string& name) {
    TreeBuilder builder;
    std::unique_ptr<SceneObject> root = builder.MakeObjects(description);
    builder.ReadFields();
    if (!builder.Unfilled().empty()) throw builder.Unfilled().front();
    checkWayOn(name, *root, builder, description);
    return root;
}

// The scope is set first, so that code run from here on finds it through scenes::Scope. Services
// are built once all installers and bindings have had their turn, and are initialized after the
// objects have come to life.
void startScope(Container& scope, SceneObject& root) {
    World::Current().SetScope(&scope);
    for (const Ref<Installer>& installer : root.GetComponents<Installer>()) {
        logging::GuardedBut<ContentError>(installer.Get(), [&] {
            scope.InstallFrom(installer->Place(), [&] { installer->InstallBindings(scope); });
        });
    }
    for (const Ref<SceneBinding>& binding : root.GetComponentsInChildren<SceneBinding>(Include::Inactive)) {
        logging::GuardedBut<ContentError>(
            binding.Get(), [&] { scope.InstallFrom(binding->Place(), [&] { binding->InstallBindings(scope); }); });
    }
    scope.BuildServices();
    World::Current().BringToLife(root);
    scope.InitializeServices();
}

}  // namespace

// A new request replaces one still pending, whose status then never becomes done.
std::shared_ptr<SceneLoad> SceneLoader::Request(std::string name, bool allowsActivation) {
    const auto status = std::make_shared<SceneLoad>(SceneLoad{.AllowsActivation = allowsActivation});
    _pending = Pending{name, status, ReadAhead("scenes/" + name)};
    return status;
}

void SceneLoader::Advance() {
    if (_breakingDown) return BreakDown(*std::exchange(_breakingDown, std::nullopt));
    if (!_pending) return;
    // Taken out of the member first, because activate brings scene code to life that may call
    // Request, and that new request must not be overwritten.
    Pending load = *std::exchange(_pending, std::nullopt);
    try {
        // A load that may activate is prepared at once and finishes within this call. Any other
        // reads one step per call, is prepared when reading is done, and then waits with its Root
        // built until AllowsActivation is set.
        if (!load.Root) load.Status->AllowsActivation || load.Reading.IsDone() ? prepare(load) : readOn(load);
        if (!load.Status->AllowsActivation) {
            _pending = std::move(load);
            return;
        }
        activate(std::move(load));
        AppState<Library>().ForgetDescriptions();
    } catch (const ContentError& error) {
        BreakDown(error.what());
    }
}

// Services are disposed of while the objects still exist, the scene's before the project's. The
// world lets go of its scope before the containers are freed, and the scene's container is freed
// before its parent.
void SceneLoader::Shutdown() {
    _pending.reset();
    if (_sceneScope) _sceneScope->DisposeServices();
    if (_projectScope) _projectScope->DisposeServices();
    World::Current().DestroyEverything();
    AppState<Scheduler>().DropAll();
    World::Current().SetScope(nullptr);
    _sceneScope.reset();
    _projectScope.reset();
}

void SceneLoader::readOn(Pending& load) {
    load.Reading.Step();
    // Reading fills the first 0.9 of the progress, so half read shows as 0.45, and prepare sets it
    // to 1. Taking the maximum keeps it from falling.
    load.Status->Progress = std::max(load.Status->Progress, load.Reading.Progress() * kShareOfReading);
}

void SceneLoader::prepare(Pending& load) {
    if ("scenes/" + load.Name == kProjectScene)
        throw ContentError(fmt::format("{} holds the project's installers, and is no scene to start", kProjectScene));
    Library& library = AppState<Library>();
    const Node& description = library.Description("scenes/" + load.Name);
    const Node* injected = description.Find("injected");
    load.IsInjected = injected && injected->AsBool();
    // description is used again after this second lookup, so Library must leave nodes it has
    // already handed out in place.
    if (load.IsInjected && !_projectScope && content::Exists(kProjectScene))
        load.ProjectRoot = build(library.Description(kProjectScene), kProjectScene);
    load.Root = build(description, load.Name);
    load.Status->Progress = 1;
}

void SceneLoader::activate(Pending load) {
    World& world = World::Current();
    if (_sceneScope) _sceneScope->DisposeServices();
    SceneObject& root = world.ReplaceScene(std::move(load.Root));
    // Turns the world away from the old scene's container before that is freed. A scene that is
    // not injected stays with the project scope, or with none.
    world.SetScope(_projectScope.get());
    _sceneScope.reset();
    _currentName = load.Name;
    AppState<FrameClock>().SceneLoadedAt = AppState<FrameClock>().Time;
    // Set before the objects come to life, so that their code already sees the load as done.
    load.Status->IsDone = true;

    if (!load.IsInjected) return world.BringToLife(root);
    if (load.ProjectRoot) {
        // Must come before the scene's container, which takes this one as its parent.
        _projectScope = std::make_unique<Container>();
        startScope(*_projectScope, world.Place(std::move(load.ProjectRoot), world.KeptRoot()));
    }
    _sceneScope = std::make_unique<Container>(_projectScope.get());
    startScope(*_sceneScope, root);
}

void SceneLoader::BreakDownLater(std::string problem) {
    // The first problem is kept and later ones are ignored.
    if (!_breakingDown) _breakingDown = std::move(problem);
}

void SceneLoader::BreakDown(const std::string& problem) {
    logging::Error("{}", problem);
    Shutdown();
    application::SetBrokenContent(problem);
    Engine::Current().Halt(problem);
}

namespace scenes {

void Load(std::string name) {
    AppState<SceneLoader>().Request(std::move(name), true);
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string name) {
    return AppState<SceneLoader>().Request(std::move(name), false);
}

const std::string& CurrentName() {
    return AppState<SceneLoader>().CurrentName();
}

std::string NextName() {
    const auto& names = EngineSettings::Current().Scenes;
    const auto current = std::ranges::find(names, CurrentName());
    if (names.end() - current < 2)
        throw ContentError("settings/engine.yaml: Scenes: no scene comes after " + CurrentName());
    return current[1];
}

Container& Scope() {
    return World::Current().Scope();
}

void Break(std::string problem) {
    AppState<SceneLoader>().BreakDownLater(std::move(problem));
}

}  // namespace scenes
