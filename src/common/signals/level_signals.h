#pragma once

// The life of a level, from its build to its end.

struct LevelLoadedStartedSignal {};
/// One for each top-level element of the level being built.
struct LevelObjectInstantiatedSignal {};
/// The loading bar has filled, which is later than the level's announcement.
struct LevelLoadedEndedSignal {};

struct OnLevelCreatedSignal {
    bool isCalendarLevel = false;
};
struct OnLevelStartedSignal {};
struct GamePausedSignal {};
struct OnLevelCompletedSignal {};
struct OnLevelFailedSignal {};

/// At once when a calendar run ends; the two completion signals follow after the delay, in this order.
struct OnCalendarGameEndedSignal {};
struct OnCalendarLevelCompletedSignal {};
struct OnCalendarGameCompletedSignal {};
struct OnCalendarGameReloadedSignal {};
