#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app_state.h"

class ClassRegistry;

struct EngineOptions {
    /// Searched in order, so that a test can lay files of its own over the game's.
    std::vector<std::filesystem::path> ContentFolders;
    std::filesystem::path DataFolder;
    uint64_t Seed = 1;
    /// The developer tools are on.
    bool IsDev = false;
};

/// One run of the app, with or without a window. There is one at a time, and every AppState ends with it.
/// A host makes it, provides the seams, registers classes and hooks, calls Start and then Frame after Frame.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    const EngineOptions& Options() const { return _options; }
    ClassRegistry& Classes();

    /// A hook that throws ContentError stops the start as a broken scene does: it is for content read as the app
    /// starts.
    void BeforeFirstScene(std::function<void()> hook) { _beforeFirstScene.push_back(std::move(hook)); }
    void AfterFirstScene(std::function<void()> hook) { _afterFirstScene.push_back(std::move(hook)); }

    /// Loads the named scene, or the first of settings/engine. When that or a later scene is broken, or content that a
    /// hook or the physics read as the app starts, see application::BrokenContent.
    void Start(const std::string& scene = {});
    /// `draw`, if given, runs at the frame's drawing moment.
    void Frame(double realSeconds, const std::function<void()>& draw = {});
    /// Runs `draw` between frames, with everything where the last frame showed it.
    void Redraw(const std::function<void()>& draw);

    /// Puts up, in place of any scene and for the rest of the run, a still screen that tells the player what keeps
    /// the game from starting. Broken content is shown so too.
    void Halt(const std::string& problem);
    /// What is on screen changes only with the screen's size.
    bool IsHalted() const { return _isHalted; }

    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);

private:
    void runPhysicsSteps();

    EngineOptions _options;
    std::vector<std::function<void()>> _beforeFirstScene;
    std::vector<std::function<void()>> _afterFirstScene;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _isHalted = false;
};
