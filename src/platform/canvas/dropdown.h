#pragma once

#include "platform/canvas/pointer.h"
#include "platform/event.h"

class Label;

/// Shows one of its options; a click opens the list of all.
class Dropdown : public Component, public PointerHandler {
public:
    static void Describe(Fields<Dropdown>& fields);
    void OnEnable() override { showCaption(); }
    void OnDisable() override { close(); }
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent&) override;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    /// The position of the chosen option.
    int Value() const { return _value; }
    void SetValue(int value);

    Event<int> OnValueChanged;

private:
    void open();
    void close();
    void showCaption() const;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<SceneObject> _list;
    /// An inactive button with a label, copied beside itself for each option.
    Ref<SceneObject> _item;
    std::vector<Ref<SceneObject>> _rows;
};
