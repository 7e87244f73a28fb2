#pragma once

#include "platform/component.h"
#include "platform/sprite.h"

class Image;
class Label;
class SignalBus;
class SkipItsManager;

/// Shows the skip-it total: when enabled, and after every change from then on.
class SkipItsView : public Component {
public:
    void Construct(Ref<SignalBus> signalBus, Ref<SkipItsManager> skipItsManager);

protected:
    virtual void UpdateState(const SkipItsManager& skipIts) = 0;
    /// Shows the state again now, if the view is showing.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SignalBus> _signalBus;
    Ref<SkipItsManager> _skipItsManager;
};

/// Writes the total into the label on its object.
class SkipItsLabel : public SkipItsView {
public:
    static void Describe(Fields<SkipItsLabel>& fields);

private:
    void OnCreate() override;
    void UpdateState(const SkipItsManager& skipIts) override;

    Ref<Label> _text;
};

namespace Corvane {

/// Turns a rewarded-ad button into a skip-it button while the player has one.
class SkipItsButtonUpdater : public SkipItsView {
public:
    static void Describe(Fields<SkipItsButtonUpdater>& fields);

    /// For a button whose caption changes after creation: the caption it shows while no skip-it is held.
    void SetDefaultText(std::string text);

private:
    void OnCreate() override;
    void UpdateState(const SkipItsManager& skipIts) override;

    Ref<Image> _image;  // optional
    Ref<Label> _text;   // optional
    Sprite _defaultIcon;
    std::string _defaultText;
};

}  // namespace Corvane
