/*
 * Fills a list with categories, numbers and actions by copying template objects, and ties their
 * controls to the values behind them. Rows go into the category opened last, so AddCategory has to
 * be called before the first number or action. A tap or typed text goes through Change, which
 * clamps the value and writes it. The field's text is refreshed from the value once a frame, not
 * by the handlers.
 */
#include "platform/canvas/options_panel.h"

#include <algorithm>

#include "platform/canvas/button.h"
#include "platform/canvas/label.h"
#include "platform/canvas/text_input.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/scene.h"

namespace {

constexpr int kShownDecimals = 3;

void setTitle(const SceneObject& row, const std::string& title) {
    row.FindDescendant("Title")->GetComponent<Label>()->SetText(title);
}

template <class Control>
Ref<Control> nameControl(const SceneObject& row, const std::string& optionName, const char* part) {
    // The part is found by its template name before it is renamed. With the option name "Speed",
    // the copy's "Minus" becomes "SpeedMinus".
    const Ref<SceneObject> control = row.FindDescendant(part);
    control->SetName(optionName + part);
    return control->GetComponent<Control>();
}

}  // namespace

void OptionsPanel::Describe(Fields<OptionsPanel>& fields) {
    fields.Add("list", &OptionsPanel::_list)
        .Add("category", &OptionsPanel::_categoryTemplate)
        .Add("number", &OptionsPanel::_numberTemplate)
        .Add("action", &OptionsPanel::_actionTemplate);
}

void OptionsPanel::AddCategory(const std::string& title) {
    _category = Instantiate(_categoryTemplate, _list);
    setTitle(*_category, title);
}

void OptionsPanel::AddAction(const std::string& name, const std::string& title, std::function<void()> action) {
    const Ref<SceneObject> button = addTo("Actions", _actionTemplate);
    button->SetName(name);
    button->GetComponentInChildren<Label>()->SetText(title);
    button->GetComponent<Button>()->OnClick.Add(this, std::move(action));
}

void OptionsPanel::addNumber(const std::string& name, const std::string& title, Number number) {
    const Ref<SceneObject> row = addTo("Numbers", _numberTemplate);
    setTitle(*row, title);
    // The handlers copy `number` while its Field is still empty. That is enough, because Change
    // uses just Get, Set and Bounds, and these copies reach the same value.
    nameControl<Button>(*row, name, "Minus")->OnClick.Add(this, [number] {
        number.Change(number.Get() - number.Bounds.Step);
    });
    nameControl<Button>(*row, name, "Plus")->OnClick.Add(this, [number] {
        number.Change(number.Get() + number.Bounds.Step);
    });
    number.Field = nameControl<TextInput>(*row, name, "Field");
    number.Field->OnValueChanged.Add(this, [number](const std::string& text) {
        // Text that does not parse, such as a half-typed number, leaves the value as it was.
        if (const std::optional<double> value = locale::ParseNumber(text)) number.Change(*value);
    });
    // The move comes last, since the handlers above still copy from `number`.
    _numbers.push_back(std::move(number));
}

Ref<SceneObject> OptionsPanel::addTo(const char* group, const Ref<SceneObject>& source) const {
    const Ref<SceneObject> holder = _category->FindDescendant(group);
    // Groups that are inactive in the template show up with their first row.
    holder->SetActive(true);
    return Instantiate(source, holder);
}

// What is being typed is left alone; afterwards the field shows the value that came of it.
void OptionsPanel::OnUpdate() {
    if (input::IsTyping()) return;
    for (const Number& number : _numbers) number.Field->SetText(locale::Trimmed(number.Get(), kShownDecimals));
}

void OptionsPanel::Number::Change(double value) const {
    // With bounds 0 to 10 and a step of 4, a tap on plus at 8 asks for 12 and stores 10. Min must
    // not exceed Max. For an integer value, Set then cuts off the fraction.
    Set(std::clamp(value, Bounds.Min, Bounds.Max));
}
