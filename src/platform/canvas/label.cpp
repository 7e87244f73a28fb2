/*
 * Holds a text with its format, measures it for layouts and appends it to draw lists. Labels with
 * no canvas above them when enabled also join a roster, from which `WorldLabels` reads. A new text
 * or font marks the layouts on the same object as stale, so that a fitter there measures again.
 */
#include "platform/canvas/label.h"

#include "platform/app_state.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/root.h"
#include "platform/roster.h"
#include "platform/scene.h"

namespace {

Roster<Label>& inWorld() {
    return AppState<Roster<Label>>();
}

}  // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Add("text", &Label::_text)
        .Add("font", &Label::_font)
        .Add("size", &Label::_size)
        .Add("min_size", &Label::_minSize)
        .Add("line_height", &Label::_lineHeight)
        .Add("shrink", &Label::_shrinks)
        .Add("wrap", &Label::_wraps)
        .Add("align", &Label::_align)
        .Add("outline", &Label::Outline)
        .Add("outline_color", &Label::OutlineColor)
        .Add("face_camera", &Label::FacesCamera)
        .Operation("SetText", &Label::SetText);
}

void Label::OnEnable() {
    if (!Object().GetComponentInParent<Canvas>()) inWorld().Add(this);
}

void Label::OnDisable() {
    inWorld().Remove(this);
}

void Label::OnParentChanged() {
    // The canvas test has to run again, or a label moved off its canvas would be missing from the
    // roster. One that is not running gets the test when it is enabled.
    if (IsRunning()) OnEnable();
}

void Label::SetText(std::string text) {
    // Setting the same text again leaves the layouts alone, so callers may repeat it without
    // causing a new layout.
    if (text == _text) return;
    _text = std::move(text);
    Layout::Invalidate(Object());
}

void Label::SetFont(Font font) {
    _font = font;
    Layout::Invalidate(Object());
}

Vec2 Label::PreferredSize() const {
    TextFormat fullSize = format();
    // Switches shrinking off for the measurement, as `format` does for a label that does not
    // shrink.
    fullSize.MinSize = 0;
    // The width is passed only for a wrapping text and the height is always 0, so the result does
    // not depend on the rectangle's current height.
    return TextMetrics::Current(_font).LayOut(_text, fullSize, {_wraps ? LocalArea().Size().x : 0, 0}).Size;
}

void Label::Draw(const DrawBox& box, DrawList& list) const {
    if (_text.empty()) return;
    TextDraw draw{box};
    draw.Text = _text;
    draw.Format = format();
    draw.Align = _align.Center();
    draw.Outline = Outline;
    draw.OutlineColor = OutlineColor;
    list.push_back(std::move(draw));
}

TextFormat Label::format() const {
    // Without a minimum of its own, a shrinking text may go down to half its size: 40 to 20.
    const float minSize = _shrinks ? _minSize.value_or(_size / 2) : 0;
    return {.Size = _size, .MinSize = minSize, .Wrap = _wraps, .LineHeight = _lineHeight, .Font = _font};
}

std::vector<Label*> canvas::WorldLabels() {
    std::vector<Label*> labels;
    inWorld().ForEach([&](Label& label) { labels.push_back(&label); });
    return labels;
}
