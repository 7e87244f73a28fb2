/*
 * Reads edges and anchors from content and keeps rectangles placed relative to the nearest
 * rectangle above them. The setters for anchors, pivot and size end in follow, which refreshes the
 * parent's size, moves the object so that its anchored position holds, and passes a changed area
 * on to the layouts and the rectangles below. The anchored position itself is not stored, only its
 * difference from the local position.
 */
#include "platform/canvas/rect.h"

#include "platform/canvas/layout.h"
#include "platform/scene.h"

namespace {

// Each entry is the lower left and the upper right anchor. Where the two differ on an axis, the
// rectangle stretches along it.
const std::map<std::string, Anchors> kNamedAnchors = {
    {"top_left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom_left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom_right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"top_stretch", {{0, 1}, {1, 1}}},
    {"middle_stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom_stretch", {{0, 0}, {1, 0}}},
    {"left_stretch", {{0, 0}, {0, 1}}},
    {"center_stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right_stretch", {{1, 0}, {1, 1}}},
};

/// A list of four numbers, or of two that stand for both halves.
Vec4 readTwoOrFour(const Node& node) {
    const std::vector<Node>& numbers = node.AsList();
    if (numbers.size() != 2 && numbers.size() != 4) node.Fail("expected 2 or 4 numbers");
    Vec4 values;
    // The index wraps around for two numbers: [8, 4] reads as 8, 4, 8, 4, which as edges is 8 left
    // and right and 4 at top and bottom.
    for (int i = 0; i < 4; ++i) values[i] = numbers[i % numbers.size()].AsFloat();
    return values;
}

}  // namespace

Edges Edges::FromContent(const Node& node) {
    const Vec4 values = node.IsNumber() ? Vec4(node.AsFloat()) : readTwoOrFour(node);
    return {values[0], values[1], values[2], values[3]};
}

Anchors Anchors::FromContent(const Node& node) {
    if (node.IsList()) {
        const Vec4 values = readTwoOrFour(node);
        return {{values[0], values[1]}, {values[2], values[3]}};
    }
    if (const auto named = kNamedAnchors.find(node.AsText()); named != kNamedAnchors.end()) return named->second;
    std::string names;
    for (const auto& [name, anchors] : kNamedAnchors) names += ", " + name;
    // Each name was added with ", " before it; dropping the first character leaves the space that
    // the message needs.
    node.Fail("expected numbers or one of" + names.substr(1));
}

void Rect::Describe(Fields<Rect>& fields) {
    fields.Add("anchor", &Rect::_anchors)
        .Add("pivot", &Rect::_pivot)
        .Add("size", &Rect::_sizeDelta)
        .Add("pos", &Rect::_localToAnchored)
        .Add("inset", &Rect::_inset);
}

void Rect::Construct() {
    // The inset goes first, because it alters the size delta and the offset that follow works
    // from.
    applyInset();
    findParent();
    follow();
}

void Rect::OnParentChanged() {
    const bool hadParent = static_cast<bool>(_parent);
    findParent();
    // Parked outside any canvas, as in a pool, it keeps its anchored position for its return.
    if (!_parent) return;
    // From one rectangle to another it stays where SetParent has put it.
    if (hadParent) _localToAnchored = -anchorPoint();
    follow();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    // An unset pivot is taken from the anchors, so it is pinned down before they change.
    _pivot = Anchors{Pivot(), Pivot()};
    _anchors = {min, max};
    follow();
}

void Rect::SetPivot(Vec2 pivot) {
    _pivot = Anchors{pivot, pivot};
    follow();
}

Vec2 Rect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) + _localToAnchored;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    const Vec3 local(position - _localToAnchored, Object().LocalPosition().z);
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
}

void Rect::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) follow();
}

void Rect::SetSize(Vec2 size) {
    // An axis that stays keeps its very delta, so that rounding cannot keep a layout busy.
    SetSizeDelta(glm::mix(size - anchorSpan(), _sizeDelta, glm::equal(size, Size())));
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, since the position needs the new delta. Offsets of 10 and -10 with a
    // pivot of 0.5 give a delta of -20 and a position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * Pivot());
}

Area Rect::WorldArea() const {
    return LocalArea().Transformed(Object().WorldMatrix());
}

Vec2 Rect::anchorPoint() const {
    if (!_parent) return Vec2(0);
    const Area around = _parent->LocalArea();
    // Between differing anchors the pivot picks the point. In a parent reaching from -200 to 200,
    // anchors 0 and 1 with a pivot of 0.25 give -100.
    return around.Min + around.Size() * glm::mix(_anchors.Min, _anchors.Max, Pivot());
}

void Rect::findParent() {
    const Ref<SceneObject> parent = Object().Parent();
    _parent = parent ? parent->GetComponentInParent<Rect>() : nullptr;
}

void Rect::applyInset() {
    if (!_inset) return;
    // 1 on each stretched axis and 0 on the others, where the inset has no effect.
    const Vec2 stretched(glm::notEqual(_anchors.Min, _anchors.Max));
    const Vec2 lost = _inset->Total() * stretched;
    _sizeDelta -= lost;
    // With 10 left, 30 right and a pivot of 0.5, the delta shrinks by 40 and the position moves by
    // 10 - 20 = -10. That puts the edges 10 and 30 inside the anchors.
    _localToAnchored += Vec2(_inset->Left, _inset->Bottom) * stretched - lost * Pivot();
    _inset.reset();
}

void Rect::follow() {
    // Has to come before LocalArea is used below, as Size builds on it.
    _parentSize = _parent ? _parent->Size() : Vec2(0);
    const Vec2 anchor = anchorPoint();
    // If the anchor point goes from 100 to 150, the old difference is -100 and the object shifts
    // by 50.
    const Vec2 shift = anchor + std::exchange(_localToAnchored, -anchor);
    if (shift != Vec2(0)) Object().SetLocalPosition(Object().LocalPosition() + Vec3(shift, 0));

    // Rectangles below depend on this area, not on where the object stands, so a mere move ends
    // here.
    if (std::exchange(_announced, LocalArea()) == LocalArea()) return;
    Layout::Invalidate(Object());
    if (_parent) Layout::Invalidate(_parent->Object());
    announceBelow(Object());
}

void Rect::announceBelow(const SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Ref<Rect> child = object.Child(i).GetComponent<Rect>();
        if (child) {
            // Also links up rectangles that had found another parent, or none, before this one
            // existed.
            child->_parent = this;
            child->follow();
        } else {
            // An object without a rectangle is looked through, so that those further down still
            // follow.
            announceBelow(object.Child(i));
        }
    }
}
