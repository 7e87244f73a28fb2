#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

class TextInput;

/// Lists numbers and actions by category, in the order in which they are added. Their look comes from templates:
/// a category has `Title`, `Numbers` and `Actions`; a number has `Title`, `Minus`, `Field` and `Plus`.
class OptionsPanel : public Component {
public:
    struct Range {
        double Min, Max;
        /// What one tap on minus or plus changes.
        double Step;
    };

    static void Describe(Fields<OptionsPanel>& fields);

    /// What is added from here on goes under this title.
    void AddCategory(const std::string& title);

    /// `value` must live as long as the panel. The controls are named `name` + "Minus", "Field" and "Plus".
    template <class T>
    void AddNumber(const std::string& name, const std::string& title, T& value, Range range) {
        addNumber(name, title,
                  {[&value] { return static_cast<double>(value); },
                   [&value](double next) { value = static_cast<T>(next); },
                   range,
                   {}});
    }

    /// The button is named `name`.
    void AddAction(const std::string& name, const std::string& title, std::function<void()> action);

    void OnUpdate() override;

private:
    struct Number {
        void Change(double value) const;

        std::function<double()> Get;
        std::function<void(double)> Set;
        Range Bounds;
        Ref<TextInput> Field;
    };

    void addNumber(const std::string& name, const std::string& title, Number number);
    Ref<SceneObject> addTo(const char* group, const Ref<SceneObject>& source) const;

    Ref<SceneObject> _list;
    Ref<SceneObject> _categoryTemplate;
    Ref<SceneObject> _numberTemplate;
    Ref<SceneObject> _actionTemplate;

    Ref<SceneObject> _category;
    std::vector<Number> _numbers;
};
