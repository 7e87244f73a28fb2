/*
 * Builds a growing line of fill objects from a number, and later clears the stretch of it that
 * belongs to one column. A routine lays the objects one at a time, and a column asks for its
 * stretch to be removed by naming its position. Both halves share the vector of laid objects: its
 * size places the next object and its indices choose what goes, so entries stay in it even after
 * their objects are destroyed.
 */
#include "template_runner/mini_games/mini_game_gate.h"

#include "common/extensions/value_extensions.h"
#include "common/signals/template_runner_signals.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"
#include "template_runner/mini_games/mini_game_gate_column.h"
#include "template_runner/tags.h"

namespace {

constexpr float kFillInterval = 0.15f;
constexpr float kScaleSeconds = 0.15f;

}  // namespace

void MiniGameGate::Describe(Fields<MiniGameGate>& fields) {
    fields.Add("_fillObjectOffset", &MiniGameGate::_fillObjectOffset)
        .Add("_createCountDivisionValue", &MiniGameGate::_createCountDivisionValue)
        .Add("_leftGateFillIndex", &MiniGameGate::_leftGateFillIndex)
        .Add("_centerGateFillIndex", &MiniGameGate::_centerGateFillIndex)
        .Add("_rightGateFillIndex", &MiniGameGate::_rightGateFillIndex)
        .Add("_fillObject", &MiniGameGate::_fillObject)
        .Add("_fillCreatePoint", &MiniGameGate::_fillCreatePoint)
        .Add("_miniGameGateColumns", &MiniGameGate::_miniGameGateColumns)
        .Require([](const MiniGameGate& gate) { return gate._createCountDivisionValue > 0; },
                 "_createCountDivisionValue must be above 0");
}

void MiniGameGate::FillGate(float value) {
    // Ends a fill that is still running. Objects already laid stay, and the new ones continue
    // their line.
    StopRoutines();
    // The fraction is dropped: a value of 7.5 with a division value of 2 lays 3 objects.
    fill(FloatExtension::FloorToInt(value / _createCountDivisionValue));
}

Routine MiniGameGate::fill(int count) {
    for (int i = 0; i < count; ++i) {
        AddGateFillObject();
        co_await Delay(kFillInterval);
    }
}

void MiniGameGate::AddGateFillObject() {
    // This also holds for an empty list, so a gate without columns lays nothing.
    if (std::ranges::all_of(_miniGameGateColumns, [](const auto& column) { return column->IsDoorOpened(); })) return;
    const Ref<SceneObject> object = Instantiate(_fillObject, _fillCreatePoint);
    // The first object lies on the create point, the fourth three steps further on.
    object->Move(step() * static_cast<float>(_gateFillObjects.size()));
    tween::Scale(object, 1, kScaleSeconds).From(0).Ease(Ease::OutElastic);
    _gateFillObjects.push_back(object);
}

Vec3 MiniGameGate::step() const {
    // An offset of {0, 0.5, 2} gives steps of 0.5 upwards, and its z is ignored.
    if (_fillObjectOffset.x != 0) return kRight * _fillObjectOffset.x;
    return _fillObjectOffset.y != 0 ? kUp * _fillObjectOffset.y : kForward * _fillObjectOffset.z;
}

Vec2 MiniGameGate::indicesOf(MiniGameGateColumnPosition position) const {
    if (position == MiniGameGateColumnPosition::Left) return _leftGateFillIndex;
    return position == MiniGameGateColumnPosition::Center ? _centerGateFillIndex : _rightGateFillIndex;
}

void MiniGameGate::DestroyFillObject(MiniGameGateColumnPosition position) {
    const Vec2 indices = indicesOf(position);
    // Indices {3, 6} remove objects 3, 4 and 5. If only five were laid, the loop ends after object
    // 4.
    for (int i = std::max(0, static_cast<int>(indices.x)); i < indices.y && i < std::ssize(_gateFillObjects); ++i) {
        const Ref<SceneObject> object = _gateFillObjects[i];
        if (!object) continue;
        // The collider goes before the shrinking starts, so it does not last through the tween.
        DestroyComponent(object->GetComponent<BoxCollider>());
        tween::Scale(object, 0, kScaleSeconds).Ease(Ease::Linear).OnComplete([object] { Destroy(object); });
    }
}

void MiniGameGate::NextConveyor() {
    if (!std::exchange(_isNextConveyor, true)) _signalBus->Fire<OnMiniGameExitSignal>();
}

void MiniGameGateCollision::OnTriggerEnter(Collider& other) {
    if (tags::Has(other, tags::kPlayer)) GetComponent<MiniGameGate>()->NextConveyor();
}
