#pragma once

#include "framework/ui/popup.h"
#include "platform/event.h"
#include "platform/tween/handle.h"

class Button;
class Label;
class LineLayout;

/// One line of the mission list.
class MissionText : public Component {
public:
    static void Describe(Fields<MissionText>& fields);

    void SetText(const std::string& text);
    /// Acts only the first time.
    void Complete();

    Event<> OnMarkedComplete;

private:
    Ref<Label> _missionText;
    Ref<SceneObject> _checkmark;
    bool _isMarkedComplete = false;
};

/// The mission list shown during a calendar run. It collapses by sliding its lines behind the header.
class MissionTextsPopup : public Corvane::IPopup {
public:
    static void Describe(Fields<MissionTextsPopup>& fields);

    Ref<MissionText> CreateText();
    void ClearMissionTexts();

    void ToggleMissionCollapse() { setCollapsed(!_isCollapsed); }
    void CollapseMissions() { setCollapsed(true); }
    void ExpandMissions() { setCollapsed(false); }

private:
    void OnInit() override;

    void OnMissionComplete();
    void UpdateObjectivesText();
    void setCollapsed(bool isCollapsed);

    Ref<SceneObject> _missionTextsParent;
    Ref<MissionText> _missionTextPrefab;
    Ref<Button> _collapseButton;
    Ref<LineLayout> _layoutGroup;
    Ref<SceneObject> _objectivesTransform;
    Ref<Label> _objectivesText;

    std::vector<Ref<SceneObject>> _textObjects;
    int _completedMissionCount = 0;
    bool _isCollapsed = false;
    Tween _collapseTween;
};
