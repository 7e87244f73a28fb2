#pragma once

#include <optional>

#include "platform/container.h"
#include "platform/content/read_ahead.h"
#include "platform/scenes.h"

/// Changes scenes and owns the two scopes.
class SceneLoader {
public:
    std::shared_ptr<SceneLoad> Request(std::string name, bool allowsActivation);
    /// Moves the requested load on. When the scene is broken, everything of the app ends and the broken content screen
    /// takes its place, as no game can go on without its scenes.
    void Advance();
    void Shutdown();
    /// Ends everything of the app and shows the broken content screen in its place.
    void BreakDown(const std::string& problem);
    /// The same at the next Advance, as the frame under way still runs on what would end.
    void BreakDownLater(std::string problem);

    const std::string& CurrentName() const { return _currentName; }

private:
    struct Pending {
        std::string Name;
        std::shared_ptr<SceneLoad> Status;
        ReadAhead Reading;
        std::unique_ptr<SceneObject> Root;
        std::unique_ptr<SceneObject> ProjectRoot;
        bool IsInjected = false;
    };

    void readOn(Pending& load);
    void prepare(Pending& load);
    void activate(Pending load);

    std::string _currentName;
    std::optional<Pending> _pending;
    std::optional<std::string> _breakingDown;
    std::unique_ptr<Container> _projectScope;
    std::unique_ptr<Container> _sceneScope;
};
