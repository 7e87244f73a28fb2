/*
 * Builds the box run on the first frame: one row and one multiplier label per entry of _boxValues,
 * then the reward behind the last row. The record index is read once from the preferences, kept in
 * _highScoreIndex and used to place a single marker. CheckHighScore later raises it and moves the
 * marker to the new row.
 */
#include "template_runner/level_end/level_end.h"

#include <fmt/format.h>

#include "platform/canvas/label.h"
#include "platform/canvas/rect.h"
#include "platform/container.h"
#include "platform/mesh.h"
#include "platform/stores.h"
#include "template_runner/level_end/level_end_object.h"

namespace {

constexpr const char* kHighScoreKey = "HighScore";
constexpr float kCanvasPerRoadOffset = 6.92f;
constexpr float kMarkerScale = 1.5f;
constexpr float kMarkerSeconds = 0.5f;

}  // namespace

void LevelEndPart::Describe(Fields<LevelEndPart>& fields) {
    fields.Add("_levelEndObjects", &LevelEndPart::_levelEndObjects)
        .Add("_highScoreTransform", &LevelEndPart::_highScoreTransform);
}

// Each box of the row starts with the same count.
void LevelEndPart::Init(float count, int index) {
    _index = index;
    for (const Ref<LevelEndObject>& box : _levelEndObjects) box->Init(count);
}

void LevelEnd::Describe(Fields<LevelEnd>& fields) {
    fields.Add("_zOffset", &LevelEnd::_zOffset)
        .Add("_zRewardOffset", &LevelEnd::_zRewardOffset)
        .Add("_boxValues", &LevelEnd::_boxValues)
        .Add("_reward", &LevelEnd::_reward)
        .Add("_roadRenderer", &LevelEnd::_roadRenderer)
        .Add("_multiplierTextCanvas", &LevelEnd::_multiplierTextCanvas)
        .Add("_multiplierTMPText", &LevelEnd::_multiplierTMPText)
        .Add("_highScore", &LevelEnd::_highScore);
}

void LevelEnd::OnFirstFrame() {
    _highScoreIndex = GetHighScoreIndex();
    float z = 0;
    for (int index = 0; index < std::ssize(_boxValues); ++index, z += _zOffset) addPart(index, z);
    // Has to follow the loop, because the marker is attached to a row that must already exist.
    showHighScore();
    // After the loop z is one step past the last row: ten rows 3 apart stand at 0 to 27, and the
    // reward goes to 30 plus its own offset.
    place(*Instantiate(_reward, Object()), z + _zRewardOffset);

    const float height = std::abs(_roadRenderer->MaterialAt().Offset.z * kCanvasPerRoadOffset);
    _multiplierTextCanvas->SetSizeDelta({_multiplierTextCanvas->SizeDelta().x, height});
}

void LevelEnd::addPart(int index, float z) {
    const Ref<LevelEndPart> part = _partFactory->Create(Object());
    place(part->Object(), z);
    part->Init(static_cast<float>(_boxValues[index]), index);
    // Rows are added in order, so a position in this list equals the row's index, which
    // showHighScore relies on.
    _createdLevelEnds.push_back(part);

    const Ref<Label> multiplier = Instantiate(_multiplierTMPText, _multiplierTextCanvas->Object());
    multiplier->SetText(fmt::format("X{}", index + 1));
    // The row's distance doubles as the label's height on the canvas, which keeps each label level
    // with its row.
    multiplier->GetComponent<Rect>()->SetAnchoredY(z);
    multiplier->Object().SetActive(true);
}

void LevelEnd::place(SceneObject& object, float z) const {
    object.SetPosition(Object().Position() + kForward * z);
    object.SetEuler(Vec3(0));
}

int LevelEnd::GetHighScoreIndex() const {
    return stores::Preferences().LoadWithin(kHighScoreKey, -1, -1);
}

bool LevelEnd::CheckHighScore(int index) {
    // A tie is no record. The first row's GetIndex gives -1, which can never beat the starting -1.
    // Call this only after the first frame has loaded the record, or a lower index could overwrite
    // it.
    if (index <= _highScoreIndex) return false;
    _highScoreIndex = index;
    stores::Preferences().Save(kHighScoreKey, index);
    showHighScore();
    return true;
}

void LevelEnd::showHighScore() {
    // A record from a longer run may lie beyond these rows; it stays stored but gets no marker.
    if (_highScoreIndex < 0 || _highScoreIndex >= std::ssize(_createdLevelEnds)) return;
    _highScore->SetActive(true);
    _highScore->SetParent(_createdLevelEnds[_highScoreIndex]->HighScoreTransform());
    _highScore->SetLocalPosition(Vec3(0));
    _highScore->SetLocalEuler(Vec3(0));
    tween::Scale(_highScore, kMarkerScale, kMarkerSeconds).From(0).Ease(Ease::InOutBack);
}
