#pragma once

#include <memory>
#include <string>

class Container;

/// A scene on its way in.
struct SceneLoad {
    /// 1 once the scene is ready to take over.
    float Progress = 0;
    bool AllowsActivation = true;
    bool IsDone = false;
};

/// A component that takes the game on from its scene. A scene that settings/engine lists before another must hold one
/// whose content gives it a way on, or the scene would stand for good; that is checked as the scene is read.
class SceneExit {
public:
    virtual ~SceneExit() = default;
    /// What the content leaves out that this exit needs to move on, or nothing.
    virtual std::string MissingWayOn() const { return {}; }
};

/// Scenes are the files of scenes/. One with `injected: true` gets a container of its own, under the project's, which
/// scenes/project installs when the first such scene starts. A change of scene happens at the start of a frame.
namespace scenes {

/// A newer request replaces one that is still waiting.
void Load(std::string name);
/// Gets the scene ready while the current one goes on; it takes over once AllowsActivation is set.
std::shared_ptr<SceneLoad> LoadInBackground(std::string name);

const std::string& CurrentName();
/// The scene after the current one in the list of settings/engine. Throws when there is none.
std::string NextName();

/// The current scene's container.
Container& Scope();

/// Content that the scene cannot go on without, found once it runs: at the next frame's start everything of the app
/// ends and the broken content screen takes its place. The first problem told is the one shown.
void Break(std::string problem);

}  // namespace scenes
