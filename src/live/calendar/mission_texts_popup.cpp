/*
 * Shows the mission list of a calendar run as a header with a counter and one line per mission.
 * CreateText makes a line and listens to its completion event, so a call to MissionText::Complete
 * travels back to the popup, which raises the count and rewrites the header. The collapse button
 * and the public collapse calls meet in setCollapsed, which slides the spacing between lines. The
 * total in the header is the size of _textObjects, so that list and the completed count must be
 * cleared together.
 */
#include "live/calendar/mission_texts_popup.h"

#include <fmt/format.h>

#include "platform/canvas.h"
#include "platform/tween.h"

namespace {

// A negative spacing draws the lines over one another, which is what folds the list up.
constexpr float kCollapsedSpacing = -78;
constexpr float kExpandedSpacing = 20;
constexpr float kCollapseSeconds = 0.5f;

}  // namespace

void MissionText::Describe(Fields<MissionText>& fields) {
    fields.Add("_missionText", &MissionText::_missionText).Add("_checkmark", &MissionText::_checkmark);
}

void MissionText::SetText(const std::string& text) {
    _missionText->SetText(text);
}

void MissionText::Complete() {
    // The exchange sets the flag and returns its old value, so a second call leaves here. A
    // counting mission calls this again on signals past its target, and without the guard the
    // popup would count that line twice.
    if (std::exchange(_isMarkedComplete, true)) return;
    _checkmark->SetActive(true);
    OnMarkedComplete.Invoke();
}

void MissionTextsPopup::Describe(Fields<MissionTextsPopup>& fields) {
    fields.Add("_missionTextsParent", &MissionTextsPopup::_missionTextsParent)
        .Add("_missionTextPrefab", &MissionTextsPopup::_missionTextPrefab)
        .Add("_collapseButton", &MissionTextsPopup::_collapseButton)
        .Add("_layoutGroup", &MissionTextsPopup::_layoutGroup)
        .Add("_objectivesTransform", &MissionTextsPopup::_objectivesTransform)
        .Add("_objectivesText", &MissionTextsPopup::_objectivesText);
}

void MissionTextsPopup::OnInit() {
    _collapseButton->OnClick.Add(this, &MissionTextsPopup::ToggleMissionCollapse);
}

Ref<MissionText> MissionTextsPopup::CreateText() {
    const Ref<MissionText> line = Instantiate(_missionTextPrefab, _missionTextsParent);
    _textObjects.push_back(line->Object());
    line->OnMarkedComplete.Add(this, &MissionTextsPopup::OnMissionComplete);
    _objectivesTransform->SetSiblingIndex(line->Object().SiblingIndex());
    // The total has just grown, so the header goes from (1/2) to (1/3) when a third line is added.
    UpdateObjectivesText();
    return line;
}

void MissionTextsPopup::ClearMissionTexts() {
    // The member is already empty while the lines are being destroyed, so the total starts from
    // zero for the next set.
    for (const Ref<SceneObject>& line : std::exchange(_textObjects, {})) Destroy(line);
    _completedMissionCount = 0;
}

void MissionTextsPopup::OnMissionComplete() {
    ++_completedMissionCount;
    UpdateObjectivesText();
}

void MissionTextsPopup::UpdateObjectivesText() {
    _objectivesText->SetText(fmt::format("Objectives ({}/{})", _completedMissionCount, _textObjects.size()));
}

void MissionTextsPopup::setCollapsed(bool isCollapsed) {
    _isCollapsed = isCollapsed;
    // Ends a slide still under way before its spacing is read as the new start, so two tweens
    // never drive the layout at once.
    _collapseTween.Complete();
    _collapseTween = tween::Value(this, _layoutGroup->Spacing(), isCollapsed ? kCollapsedSpacing : kExpandedSpacing,
                                  kCollapseSeconds, [this](float spacing) { _layoutGroup->SetSpacing(spacing); });
}
