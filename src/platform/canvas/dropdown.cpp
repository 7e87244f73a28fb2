/*
 * Keeps rows only while the list is open: opening copies the item once for each option, and
 * closing hides the list and destroys the copies. Choosing a row, pressing elsewhere, replacing
 * the options and disabling the component all close it the same way. Every new value passes
 * through `SetValue`, which clamps it, refreshes the caption and then raises the event.
 */
#include "platform/canvas/dropdown.h"

#include "platform/canvas/button.h"
#include "platform/canvas/hit_test.h"
#include "platform/canvas/label.h"
#include "platform/input.h"
#include "platform/scene.h"

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Add("options", &Dropdown::_options)
        .Add("value", &Dropdown::_value)
        .Add("caption", &Dropdown::_caption)
        .Add("list", &Dropdown::_list)
        .Add("item", &Dropdown::_item)
        .Add("on_value_changed", &Dropdown::OnValueChanged)
        .Require([](const Dropdown& dropdown) { return dropdown._caption && dropdown._list && dropdown._item; },
                 "a dropdown needs a caption, a list and an item");
}

void Dropdown::OnUpdate() {
    if (!_list->IsActive() || !input::PointerDown()) return;
    const Ref<SceneObject> hit = canvas::HitAt(input::PointerPosition());
    // A press on the dropdown itself is left to `OnPointerClick`; closing here would make the
    // click that follows open the list again.
    if (!hit || !(hit->IsWithin(Object()) || hit->IsWithin(*_list))) close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    _list->IsActive() ? close() : open();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    close();
    _options = std::move(options);
    // Fits the old position to the new options: 4 becomes 2 when three remain, and listeners hear
    // of it. If the position still fits, only the caption is refreshed.
    SetValue(_value);
}

void Dropdown::SetValue(int value) {
    // The lower bound is applied last, so an empty list, whose upper bound is -1, gives 0.
    value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    const bool hasChanged = std::exchange(_value, value) != value;
    showCaption();
    if (hasChanged) OnValueChanged.Invoke(value);
}

void Dropdown::open() {
    for (int i = 0; i < std::ssize(_options); ++i) {
        const Ref<SceneObject> row = _rows.emplace_back(Instantiate(_item, _item->Parent()));
        row->SetActive(true);
        row->GetComponentInChildren<Label>()->SetText(_options[i]);
        row->GetComponent<Button>()->OnClick.Add(this, [this, i] {
            // Closing comes first, so listeners of the value find the list already hidden.
            close();
            SetValue(i);
        });
    }
    _list->SetActive(true);
}

void Dropdown::close() {
    if (_list) _list->SetActive(false);
    for (const Ref<SceneObject>& row : std::exchange(_rows, {})) Destroy(row);
}

void Dropdown::showCaption() const {
    _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}
