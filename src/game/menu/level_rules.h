#pragma once

#include "runner/core/core_obj.h"

// What shows in which level.

struct OnLevelCreatedSignal;

namespace Corvane {
class LevelManager;
}

namespace game {

class DataTheme;

class HideOnCalendarLevel : public quelbo::runner::CoreObj {
public:
    static void Describe(Fields<HideOnCalendarLevel>& fields);
    void Construct();

    void OnGameOver() override;

    bool HideOnCalendar = false;
    bool HideOnEndLevel = false;

private:
    void onLevelCreated(const OnLevelCreatedSignal& level);
};

/// Shows its object from one endless level to another, both included.
class ShowByLevelRange : public quelbo::runner::CoreObj {
public:
    static constexpr float kNoEnd = -1;

    static void Describe(Fields<ShowByLevelRange>& fields);
    void Construct(Ref<Corvane::LevelManager> levelManager) { _levelManager = levelManager; }

    void OnLevelCreated() override;

    float StartLevel = 1;
    float EndLevel = kNoEnd;
    /// Once hidden, by whatever means, the object stays so.
    bool DontShowHideObject = false;

private:
    Ref<Corvane::LevelManager> _levelManager;
};

/// Gives each level the scenery and the sky of its theme.
class ThemeManager : public quelbo::runner::CoreObj {
public:
    static void Describe(Fields<ThemeManager>& fields);
    void Construct(Ref<Corvane::LevelManager> levelManager) { _levelManager = levelManager; }

    void OnLevelCreated() override;

    Ref<DataTheme> Data;
    std::vector<Ref<SceneObject>> ThmeChildObjects;

private:
    Ref<Corvane::LevelManager> _levelManager;
};

}  // namespace game
