/*
 * Sizes and places rectangles in repeated passes. Layouts carry a stale flag, and a pass applies
 * the stale ones; since that can affect others, passes go on until one finds nothing to do or the
 * limit is reached. Groups measure their items, align the whole within the padded room and place
 * each item from the top left, while a fitter gives its own rectangle the size that the group or
 * label beside it asks for.
 */
#include "platform/canvas/layout.h"

#include "platform/app_state.h"
#include "platform/canvas/label.h"
#include "platform/roster.h"
#include "platform/scene.h"

namespace {

/// A change takes about one pass for each level of nesting. Layouts that contradict each other never settle.
constexpr int kMostPasses = 12;

Roster<Layout>& running() {
    return AppState<Roster<Layout>>();
}

Ref<LayoutElement> elementOf(const SceneObject& object) {
    const Ref<LayoutElement> element = object.GetComponent<LayoutElement>();
    // A disabled element counts as none, so its flex and its wish to be ignored both lapse.
    return element && element->IsEnabled() ? element : nullptr;
}

/// `corner` is the item's top left one, measured from the group's.
void place(Rect& item, Vec2 corner, Vec2 size) {
    const Vec2 topLeft(0, 1);
    // With both anchors on one point, the size delta is the size itself and the position is
    // measured from the parent's top left corner, which the next two lines rely on.
    if (item.AnchorMin() != topLeft || item.AnchorMax() != topLeft) item.SetAnchors(topLeft, topLeft);
    item.SetSizeDelta(size);
    // The position is that of the pivot: for a size of 100 by 40 and a central pivot, it lies (50,
    // -20) from the corner.
    item.SetAnchoredPosition(corner + size * (item.Pivot() - topLeft));
}

Vec2 topLeftOf(const Area& area) {
    return {area.Min.x, area.Max.y};
}

}  // namespace

void Layout::OnEnable() {
    _isStale = true;
    running().Add(this);
}

void Layout::OnDisable() {
    running().Remove(this);
}

void Layout::Invalidate(const SceneObject& object) {
    // Marks every layout on the object, so a group and a fitter beside it are both applied again.
    for (const Ref<Layout>& layout : object.GetComponents<Layout>()) layout->_isStale = true;
}

void Layout::UpdateAll() {
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < kMostPasses; ++pass) {
        hasChanged = false;
        // `|=` calls `applyIfStale` whatever the flag holds; a short-circuiting `||` would skip
        // the other layouts after the first change.
        running().ForEach([&](Layout& layout) { hasChanged |= layout.applyIfStale(); });
    }
}

void Layout::Rebuild(const SceneObject& tree) {
    // Takes the layouts from the tree and not from the roster of running ones, and marks them all
    // so that each is looked at even if nothing has changed.
    std::vector<Ref<Layout>> layouts = tree.GetComponentsInChildren<Layout>();
    std::erase_if(layouts, [](const Ref<Layout>& layout) { return !layout->IsEnabled(); });
    for (const Ref<Layout>& layout : layouts) layout->_isStale = true;

    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < kMostPasses; ++pass) {
        hasChanged = false;
        for (const Ref<Layout>& layout : layouts) hasChanged |= layout->applyIfStale();
    }
}

bool Layout::applyIfStale() {
    // Goes through `Invalidate` instead of setting its own flag, so that a fitter on the same
    // object also learns of changed children.
    if (hasChangedUnannounced()) Invalidate(Object());
    // The flag is cleared before `apply`, so if applying marks this layout stale again, the mark
    // survives for the next pass.
    if (!std::exchange(_isStale, false)) return false;
    if (const Ref<Rect> rect = GetComponent<Rect>()) apply(*rect);
    return true;
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::_padding).Add("align", &LayoutGroup::_align);
}

void LayoutGroup::SetPadding(Edges padding) {
    _padding = padding;
    Invalidate(Object());
}

Area LayoutGroup::aligned(Vec2 size, const Area& room) const {
    // Spreads the spare room by the alignment: content 200 wide in a room of 300 starts at 50 when
    // centred. Content larger than the room makes the spare part negative and, when centred,
    // sticks out evenly on both sides.
    const Vec2 min = room.Min + (room.Size() - size) * _align.Center();
    return {min, min + size};
}

void LayoutGroup::apply(Rect& rect) {
    // The room has its origin at the rectangle's top left and y running down to the negative
    // height, the same frame that `place` expects for corners.
    arrange(items(), _padding.Shrink({{0, -rect.Height()}, {rect.Width(), 0}}));
}

bool LayoutGroup::hasChangedUnannounced() {
    // Compares the counts before the resize, which would hide the loss of a last child.
    bool hasChanged = std::ssize(_childStates) != Object().ChildCount();
    _childStates.resize(Object().ChildCount());
    for (int i = 0; i < Object().ChildCount(); ++i) {
        // An inactive child is recorded as -1, so hiding, showing, replacing and reordering
        // children all show up as differences.
        const int state = Object().Child(i).IsActive() ? Object().Child(i).Id() : -1;
        hasChanged |= std::exchange(_childStates[i], state) != state;
    }
    return hasChanged;
}

LayoutGroup::Items LayoutGroup::items() const {
    Items items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const Ref<Rect> rect = child.GetComponent<Rect>();
        const Ref<LayoutElement> element = elementOf(child);
        // Children left out here take up neither room nor spacing.
        if (child.IsActive() && rect && !(element && element->IgnoresLayout())) items.push_back(rect.Get());
    }
    return items;
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Add("spacing", &LineLayout::_spacing)
        .Add("stretch", &LineLayout::_stretches)
        .Add("expand", &LineLayout::_expands);
}

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    Invalidate(Object());
}

Vec2 LineLayout::contentSize(const Items& items) const {
    Vec2 size(0);
    for (const Rect* item : items) {
        // Spacing goes before each item except the first: widths of 50, 30 and 20 with a spacing
        // of 10 make 120.
        size[_axis] += item->Size()[_axis] + (item == items.front() ? 0 : _spacing);
        size[1 - _axis] = std::max(size[1 - _axis], item->Size()[1 - _axis]);
    }
    return size;
}

void LineLayout::arrange(const Items& items, const Area& room) const {
    // Must come before `contentSize`, which reads the sizes set here.
    resize(items, room.Size());
    float along = topLeftOf(aligned(contentSize(items), room))[_axis];
    // A row advances to the right, a column downwards, where y falls.
    const float onwards = _axis == 0 ? 1 : -1;
    for (Rect* item : items) {
        const Vec2 size = item->Size();
        // Each item is aligned by itself across the line; along it, the running position replaces
        // that result.
        Vec2 corner = topLeftOf(aligned(size, room));
        corner[_axis] = along;
        place(*item, corner, size);
        along += (size[_axis] + _spacing) * onwards;
    }
}

void LineLayout::resize(const Items& items, Vec2 room) const {
    // One spacing is added up front because the loop takes one away for each item, though n items
    // have only n - 1 gaps. For a room of 300, a spacing of 10, a fixed item of 100 and two
    // flexible ones, 310 - 110 - 10 - 10 leaves 180.
    float spare = room[_axis] + _spacing;
    float totalFlex = 0;
    for (const Rect* item : items) {
        spare -= _spacing + (flexOf(*item) > 0 ? 0 : item->Size()[_axis]);
        totalFlex += flexOf(*item);
    }
    for (Rect* item : items) {
        Vec2 size = item->Size();
        // Shares the spare room by flex: 180 between 1 and 2 gives 60 and 120. The total cannot be
        // zero here, as it includes this item's own flex. When fixed items overfill the room,
        // flexible ones shrink to 0.
        if (flexOf(*item) > 0) size[_axis] = std::max(spare, 0.0f) * flexOf(*item) / totalFlex;
        if (_stretches) size[1 - _axis] = room[1 - _axis];
        item->SetSize(size);
    }
}

float LineLayout::flexOf(const Rect& item) const {
    const Ref<LayoutElement> element = elementOf(item.Object());
    // A positive flex of the element's own goes before the group's `_expands`; zero or less falls
    // back to it.
    if (element && element->Flex() > 0) return element->Flex();
    return _expands ? 1 : 0;
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Add("cell", &GridLayout::_cell)
        .Add("spacing", &GridLayout::_spacing)
        .Add("columns", &GridLayout::_columns)
        .Require([](const GridLayout& grid) { return grid._cell.x + grid._spacing.x > 0; }, "cells need a width");
}

Vec2 GridLayout::contentSize(const Items& items) const {
    if (items.empty()) return Vec2(0);
    const int count = static_cast<int>(items.size());
    // Rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows. Fewer items than
    // columns count only the columns they fill.
    const Vec2 cells(std::min(count, columns()), (count + columns() - 1) / columns());
    // The last column and row have no spacing after them: three cells of 50 with a spacing of 10
    // take 3 * 60 - 10 = 170.
    return cells * (_cell + _spacing) - _spacing;
}

void GridLayout::arrange(const Items& items, const Area& room) const {
    const Vec2 start = topLeftOf(aligned(contentSize(items), room));
    const int perRow = columns();
    for (int i = 0; i < std::ssize(items); ++i) {
        // Fills row by row and downwards: with 3 to a row, item 4 lands in column 1 of row 1,
        // counted from 0.
        place(*items[i], start + Vec2(i % perRow, -(i / perRow)) * (_cell + _spacing), _cell);
    }
}

int GridLayout::columns() const {
    if (_columns > 0) return _columns;
    // A canvas's width comes out of a division and may fall a hair short of a whole number.
    constexpr float kSlack = 0.01f;
    const float width = GetComponent<Rect>()->Width() - Padding().Total().x + kSlack;
    // One spacing is added because the last cell needs none: a width of 170 with cells of 50 and a
    // spacing of 10 gives 180 / 60 = 3. A room too narrow for one cell still gets one column.
    return std::max(1, static_cast<int>((width + _spacing.x) / (_cell.x + _spacing.x)));
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("ignore", &LayoutElement::_ignoresLayout).Add("flex", &LayoutElement::_flex);
}

void LayoutElement::SetIgnoresLayout(bool ignores) {
    _ignoresLayout = ignores;
    invalidateGroup();
}

void LayoutElement::invalidateGroup() const {
    // The parent's group is what reads this element, so the parent's layouts are marked and not
    // those on this object.
    if (const Ref<SceneObject> parent = Object().Parent()) Layout::Invalidate(*parent);
}

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::_fitsWidth).Add("height", &SizeFitter::_fitsHeight);
}

void SizeFitter::apply(Rect& rect) {
    const Ref<LayoutGroup> group = GetComponent<LayoutGroup>();
    const Ref<Label> label = GetComponent<Label>();
    if (!group && !label) return;
    // Where both are present, the group decides and the label is not measured.
    const Vec2 preferred = group ? group->PreferredSize() : label->PreferredSize();
    // An axis that is not fitted keeps its present size.
    rect.SetSize({_fitsWidth ? preferred.x : rect.Width(), _fitsHeight ? preferred.y : rect.Height()});
}
