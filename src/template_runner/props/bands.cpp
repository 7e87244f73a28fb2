/*
 * Adds up a scroll distance frame by frame and writes it, negated, to a material's z offset. The
 * derived classes differ only in which material they fetch, which must be set before the first
 * update that isn't stopped.
 */
#include "template_runner/props/bands.h"

#include "platform/clocks.h"
#include "platform/mesh.h"
#include "platform/scene.h"

void ScrollingBand::Describe(Fields<ScrollingBand>& fields) {
    fields.Add("_bandSpeed", &ScrollingBand::_bandSpeed).Add("_isStop", &ScrollingBand::_isStop);
}

void ScrollingBand::OnUpdate() {
    if (_isStop) return;
    // Summing keeps the pattern from jumping when the speed changes: half a second at speed 2 adds
    // 1, whatever came before.
    _offset += clocks::Delta() * _bandSpeed;
    _bandMaterial->Offset = {0, 0, -_offset};
}

void SlowerMove::OnCreate() {
    _bandMaterial = GetComponent<Mesh>()->OwnMaterial();
}

void ConveyorMove::Describe(Fields<ConveyorMove>& fields) {
    fields.Add("_renderer", &ConveyorMove::_renderer);
}

void ConveyorMove::OnCreate() {
    _bandMaterial = _renderer->OwnMaterial(1);
}
