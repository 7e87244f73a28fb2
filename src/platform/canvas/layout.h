#pragma once

#include "platform/canvas/rect.h"

/// Arranges or sizes rectangles, in the layout step of a frame in which something it depends on has changed.
class Layout : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Has the layouts on the object run again.
    static void Invalidate(const SceneObject& object);
    /// Runs the stale ones until all have settled.
    static void UpdateAll();
    /// Lays out a tree at once, even one that is not active yet.
    static void Rebuild(const SceneObject& tree);

protected:
    virtual void apply(Rect& rect) = 0;
    virtual bool hasChangedUnannounced() { return false; }

private:
    bool applyIfStale();

    bool _isStale = true;
};

/// Places the active children that have a rectangle, in sibling order, anchored to its top left corner.
class LayoutGroup : public Layout {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    const Edges& Padding() const { return _padding; }
    void SetPadding(Edges padding);
    /// The size that holds the children and the padding.
    Vec2 PreferredSize() const { return contentSize(items()) + _padding.Total(); }

protected:
    using Items = std::vector<Rect*>;

    virtual Vec2 contentSize(const Items& items) const = 0;
    /// `room` lies inside the padding, measured from the group's top left corner.
    virtual void arrange(const Items& items, const Area& room) const = 0;
    /// Where something of that size stands in `room`.
    Area aligned(Vec2 size, const Area& room) const;

private:
    void apply(Rect& rect) override;
    bool hasChangedUnannounced() override;
    Items items() const;

    Edges _padding;
    Anchors _align;
    /// The id of each child as last seen, or -1 for an inactive one.
    std::vector<int> _childStates;
};

/// What rows and columns share.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

protected:
    explicit LineLayout(int axis = 0) : _axis(axis) {}

private:
    Vec2 contentSize(const Items& items) const override;
    void arrange(const Items& items, const Area& room) const override;
    void resize(const Items& items, Vec2 room) const;
    float flexOf(const Rect& item) const;

    int _axis;
    float _spacing = 0;
    bool _stretches = false;
    bool _expands = false;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    Vec2 contentSize(const Items& items) const override;
    void arrange(const Items& items, const Area& room) const override;
    int columns() const;

    Vec2 _cell{100};
    Vec2 _spacing{0};
    /// 0: as many as fit.
    int _columns = 0;
};

/// While enabled, changes how the group above treats this object.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);
    void OnEnable() override { invalidateGroup(); }
    void OnDisable() override { invalidateGroup(); }

    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores);
    /// Its weight in sharing the length that the other children of a row or column leave.
    float Flex() const { return _flex; }

private:
    void invalidateGroup() const;

    bool _ignoresLayout = false;
    float _flex = 0;
};

/// Sizes its rectangle to the layout group or the label on the same object.
class SizeFitter : public Layout {
public:
    static void Describe(Fields<SizeFitter>& fields);

private:
    void apply(Rect& rect) override;

    bool _fitsWidth = false;
    bool _fitsHeight = false;
};
