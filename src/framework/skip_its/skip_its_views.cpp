/*
 * Keeps labels and buttons in step with the skip-it total. The base view calls UpdateState on
 * enabling and on each change signal, and the subclasses decide what to draw. They gather what
 * they need in OnCreate, which has to precede the first UpdateState.
 */
#include "framework/skip_its/skip_its_views.h"

#include "common/signals/currency_signals.h"
#include "common/utilities/game_utilities.h"
#include "framework/skip_its/skip_its_manager.h"
#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "platform/signal_bus.h"

void SkipItsView::Construct(Ref<SignalBus> signalBus, Ref<SkipItsManager> skipItsManager) {
    _signalBus = signalBus;
    _skipItsManager = skipItsManager;
}

void SkipItsView::OnEnable() {
    // Catches up with changes that were missed while disabled.
    UpdateState(*_skipItsManager);
    _signalBus->Subscribe<SkipItsChangedSignal>(this, [this] { UpdateState(*_skipItsManager); });
}

void SkipItsView::Refresh() {
    // A view that is not running needs no redraw, as OnEnable will do it.
    if (IsRunning()) UpdateState(*_skipItsManager);
}

void SkipItsView::OnDisable() {
    _signalBus->Unsubscribe<SkipItsChangedSignal>(this);
}

void SkipItsLabel::Describe(Fields<SkipItsLabel>& fields) {
    fields.Needs<Label>();
}

void SkipItsLabel::OnCreate() {
    _text = GetComponent<Label>();
    _text->SetShrinkToFit(true);
}

void SkipItsLabel::UpdateState(const SkipItsManager& skipIts) {
    _text->SetText(Corvane::GameUtilities::ChangeMoneyFormat(static_cast<float>(skipIts.Amount())));
}

namespace Corvane {

void SkipItsButtonUpdater::Describe(Fields<SkipItsButtonUpdater>& fields) {
    fields.Add("_image", &SkipItsButtonUpdater::_image).AddOptional("_text", &SkipItsButtonUpdater::_text);
}

void SkipItsButtonUpdater::OnCreate() {
    // The originals must be taken before UpdateState overwrites them, or the button could not
    // return to them.
    if (_image) _defaultIcon = _image->Picture;
    if (_text) _defaultText = _text->Text();
}

void SkipItsButtonUpdater::SetDefaultText(std::string text) {
    // Stored even while "USE" is showing; the new caption then appears once the last skip-it is
    // gone.
    _defaultText = std::move(text);
    Refresh();
}

void SkipItsButtonUpdater::UpdateState(const SkipItsManager& skipIts) {
    // Decides both icon and caption: 0 gives the defaults, 1 or more the skip-it look.
    const bool hasOne = skipIts.Has(1);
    if (_image) _image->Picture = hasOne ? skipIts.Settings()->GetButtonIcon() : _defaultIcon;
    if (_text) _text->SetText(hasOne ? "USE" : _defaultText);
}

}  // namespace Corvane
