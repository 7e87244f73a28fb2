/*
 * Keeps one currency's balance on screen. Enabling the label reads the stored balance and
 * subscribes to later changes; both routes go through CheckCurrency, which pulses the icon and
 * writes the number at the end. Construct must have run before the label is created or enabled,
 * since both steps use the injected services.
 */
#include "framework/save/currency_label.h"

#include "common/utilities/game_utilities.h"
#include "framework/save/currency_manager.h"
#include "framework/save/currency_settings.h"
#include "platform/canvas.h"
#include "platform/locale.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"

namespace Corvane {
namespace {

constexpr float kPulseScale = 1.3f;
// Growing and shrinking take this long each, so the number changes 0.2 seconds after the signal.
constexpr float kHalfPulseSeconds = 0.1f;

}  // namespace

void CurrencyLabel::Describe(Fields<CurrencyLabel>& fields) {
    fields.Add("_currencyType", &CurrencyLabel::_currencyType)
        .Add("_iconImage", &CurrencyLabel::_iconImage)
        .Add("_dontChangeIconSprite", &CurrencyLabel::_dontChangeIconSprite)
        .Add("_valueTMPText", &CurrencyLabel::_valueTMPText);
}

void CurrencyLabel::Construct(Ref<SignalBus> signalBus, Ref<CurrencyManager> currencyManager,
                              Ref<CurrencySettings> currencySettings) {
    _signalBus = signalBus;
    _currencyManager = currencyManager;
    _currencySettings = currencySettings;
}

void CurrencyLabel::OnCreate() {
    if (_dontChangeIconSprite) return;
    const CurrencySetting* setting = _currencySettings->Get(_currencyType);
    // A currency without an entry gets an empty sprite, not the picture the image had before.
    _iconImage->Picture = setting ? setting->Icon : Sprite();
}

void CurrencyLabel::OnEnable() {
    // Changes made while the label was disabled were not heard, so the balance is read afresh each
    // time.
    CheckCurrency(_currencyType, _currencyManager->Get(_currencyType));
    _signalBus->Subscribe<OnCurrencyChangedSignal>(
        this, [this](const OnCurrencyChangedSignal& change) { CheckCurrency(change.Type, change.Total); });
}

void CurrencyLabel::OnDisable() {
    _signalBus->Unsubscribe<OnCurrencyChangedSignal>(this);
}

void CurrencyLabel::CheckCurrency(CurrencyType type, float total) {
    // The signal covers every currency, so the others are dropped here.
    if (type != _currencyType) return;
    SceneObject& icon = _iconImage->Object();
    Sequence(this)
        .Append(tween::Scale(icon, kPulseScale, kHalfPulseSeconds))
        .Append(tween::Scale(icon, 1, kHalfPulseSeconds))
        .OnComplete([this, total] { showTotal(total); });
}

// Writes the total captured when the pulse began. A currency outside these branches leaves the
// text as it was.
void CurrencyLabel::showTotal(float total) {
    if (_currencyType == CurrencyType::Money) {
        _valueTMPText->SetText(GameUtilities::ChangeMoneyFormat(total));
    } else if (_currencyType == CurrencyType::BattlePassKey || _currencyType == CurrencyType::SkipIts) {
        _valueTMPText->SetText(locale::Shortest(total));
    }
}

}  // namespace Corvane
