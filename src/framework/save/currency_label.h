/*
 * Declares a label bound to one currency, whose fields divide into those listed in Describe and
 * the services handed over by Construct.
 */
#pragma once

#include "common/signals/currency_signals.h"
#include "platform/component.h"

class Image;
class Label;
class SignalBus;

namespace Corvane {

class CurrencyManager;
class CurrencySettings;

/// Shows a balance. A change pulses the icon, and the number follows when the pulse ends.
class CurrencyLabel : public Component {
public:
    static void Describe(Fields<CurrencyLabel>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<CurrencyManager> currencyManager,
                   Ref<CurrencySettings> currencySettings);

    // `total` is the new balance, not the difference. Other currencies are ignored.
    void CheckCurrency(CurrencyType type, float total);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void showTotal(float total);

    CurrencyType _currencyType = CurrencyType::None;
    Ref<Image> _iconImage;
    // When set, OnCreate leaves the image's own picture in place.
    bool _dontChangeIconSprite = false;
    Ref<Label> _valueTMPText;

    // Filled by Construct; the lifecycle methods use these without a null check.
    Ref<SignalBus> _signalBus;
    Ref<CurrencyManager> _currencyManager;
    Ref<CurrencySettings> _currencySettings;
};

}  // namespace Corvane
