/*
 * Reads a level's JSON into a container and builds its elements one by one under a new root
 * object. The container is replaced before the build starts, so listeners to the start and element
 * signals can take the element count from it. The root stays in _unfinishedRoot until the last
 * element is loaded, which lets a failed build be removed and keeps IsClear false meanwhile.
 */
#include "framework/levels/level_loader.h"

#include "common/signals/level_signals.h"
#include "framework/flow/level_prefab.h"
#include "framework/levels/level_manager.h"
#include "platform/content.h"
#include "platform/logging.h"
#include "platform/scenes.h"
#include "platform/service.h"
#include "platform/signal_bus.h"
#include "platform/toast.h"

using Corvane::LevelPrefab;

namespace {

constexpr std::string_view kResourceFolder = "Levels/JSON/";
constexpr std::string_view kExtension = ".json";

}  // namespace

std::string LevelLoader::LoadResourceString(std::string path) {
    // Drops the extension wherever it occurs, so "Level_3.json" and "Level_3" both ask for
    // "Levels/JSON/Level_3".
    for (size_t at = path.find(kExtension); at != path.npos; at = path.find(kExtension, at))
        path.erase(at, kExtension.size());
    std::optional<std::string> text = content::ResourceText(std::string(kResourceFolder) + path);
    if (!text) throw ContentError("the file is missing");
    return *std::move(text);
}

LevelLoader::LevelLoader(Ref<Corvane::LevelManager> levelManager, Ref<LevelLoaderPrefabSettings> prefabSettings,
                         Ref<SignalBus> signalBus)
    : _levelManager(levelManager), _levelLoaderPrefabSettings(prefabSettings), _signalBus(signalBus) {
    _levelManager->SetLevelLoader(this);
}

void LevelLoader::Initialize() {
    _levelManager->CreateLevel();
}

Ref<LevelPrefab> LevelLoader::LoadLevel(int id) {
    const std::string name = LevelName(id);
    try {
        // Reading and parsing come before build creates a root, so a bad file leaves no new object
        // in the scene.
        _levelSaveContainer = FromNode<LevelSaveContainer>(ParseJson(LoadResourceString(name)));
        return build(name);
    } catch (const MissingBinding& error) {
        // The scene lacks what every level asks for: no stand-in can do better.
        Destroy(_unfinishedRoot);
        scenes::Break(error.what());
        return nullptr;
    } catch (const ContentError& error) {
        // Nobody else knows of the half-built root.
        Destroy(_unfinishedRoot);
        logging::Error("Cannot build {}{}{}: {}", kResourceFolder, name, kExtension, error.what());
        toast::Show("This level could not be loaded");
        return nullptr;
    }
}

void LevelLoader::LoadLevel() {
    if (const Ref<LevelPrefab> level = LoadLevel(ID)) level->LevelCreated(false);
}

Ref<LevelPrefab> LevelLoader::build(const std::string& name) {
    _unfinishedRoot = CreateObject(name);
    const Ref<LevelPrefab> level = _unfinishedRoot->AddComponent<LevelPrefab>();
    // Must follow the filling of the container: the loading popup reads the element count when
    // this arrives.
    _signalBus->Fire<LevelLoadedStartedSignal>();

    const SaveableLevelObjectList& elements = _levelSaveContainer.SaveableObjectList;
    for (size_t i = 0; i < elements.size(); ++i) {
        elements.Load(i, _levelLoaderPrefabSettings, _unfinishedRoot);
        _signalBus->Fire<LevelObjectInstantiatedSignal>();
    }
    // Only a complete build gets here. Clearing the reference makes IsClear true while the root
    // itself stays.
    _unfinishedRoot = nullptr;
    return level;
}
