#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/rect.h"

/// A text on a canvas. With no canvas above it, it stands in the world, its sizes in world units, and is read from
/// behind its object (looking along +z).
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& fields);
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _size; }
    void SetFont(Font font);
    /// Whether a text too large for its rectangle shrinks. On unless content says otherwise.
    void SetShrinkToFit(bool shrinks) { _shrinks = shrinks; }

    /// What the text needs at its full size; a wrapping one keeps to the rectangle's width.
    Vec2 PreferredSize() const;
    void Draw(const DrawBox& box, DrawList& list) const override;

    /// In ems.
    float Outline = 0;
    Color OutlineColor{0, 0, 0, 1};
    /// For a label in the world.
    bool FacesCamera = false;

private:
    TextFormat format() const;

    std::string _text;
    Font _font = TextFormat().Font;
    float _size = TextFormat().Size;
    std::optional<float> _minSize;
    float _lineHeight = TextFormat().LineHeight;
    bool _shrinks = true;
    bool _wraps = false;
    Anchors _align;
};

namespace canvas {

/// The running labels that were on no canvas when they were enabled or last changed parent.
std::vector<Label*> WorldLabels();

}  // namespace canvas
