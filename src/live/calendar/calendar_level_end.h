/*
 * Declares the level element that ends a calendar run, and the pair that saves it with a level:
 * the SL object holds the Data and hands it to the element on load.
 */
#pragma once

#include "framework/levels/saveable_level_object.h"
#include "runner/elements/level_element.h"

class CalendarGameManager;
class TriggerListener;

namespace Corvane {
class GameManager;
}

/// The finish line of a calendar level.
class CalendarLevelEnd : public quelbo::runner::LevelElement {
public:
    static void Describe(Fields<CalendarLevelEnd>& fields);
    void Construct(Ref<Corvane::GameManager> gameManager, Ref<CalendarGameManager> calendarGameManager);

    void OnCreate() override;

private:
    void OnLevelEndTriggered();

    Ref<TriggerListener> _levelEndTrigger;
    Ref<Label> _dayText;

    Ref<Corvane::GameManager> _sGameManager;
    Ref<CalendarGameManager> _calendarGameManager;
};

// Empty, because the element takes its day from the queued date and keeps no settings of its own
// in the level.
struct CalendarLevelEndData : game::ILevelSaveData {
    static void Describe(Fields<CalendarLevelEndData>&) {}
};

class CalendarLevelEndSL : public SaveableLevelObject {
public:
    static void Describe(Fields<CalendarLevelEndSL>& fields) { fields.Add("Data", &CalendarLevelEndSL::Data); }

    CalendarLevelEndData Data;

private:
    void OnLoad() override { getComponentOnLoad<CalendarLevelEnd>()->LoadFromLevelSave(Data); }
    // There is nothing to copy back into Data, so the component that is looked up is not used
    // further.
    void OnSave() override { getComponentOnSave<CalendarLevelEnd>(); }
};
