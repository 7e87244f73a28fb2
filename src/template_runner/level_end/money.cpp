/*
 * Handles two kinds of money. LevelEndMoney sits on a box, is priced once, falls when the box
 * breaks and pays when collected. MoneyCollect keeps the current income up to date and spawns a
 * floating text, whose MoneyVisualisation does the paying itself on its first frame.
 */
#include "template_runner/level_end/money.h"

#include "framework/save/currency_manager.h"
#include "framework/sound/haptic_manager.h"
#include "framework/upgrades/upgrade_button.h"
#include "framework/upgrades/upgrade_manager.h"
#include "platform/camera.h"
#include "platform/canvas_tweens.h"
#include "platform/locale.h"
#include "platform/physics.h"
#include "template_runner/camera_manager.h"

using Corvane::CurrencyType;
using Corvane::UpgradeType;

namespace {

constexpr float kShrinkSeconds = 0.15f;
constexpr float kDipScale = 0.9f;
constexpr float kDipSeconds = 0.25f;
constexpr float kRiseScale = 1.5f;
constexpr float kRiseSeconds = 0.35f;
constexpr float kFadeDelay = 0.3f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void LevelEndMoney::Drop() {
    // Detached first, so the box's shrinking and removal do not take the money along; physics then
    // moves it.
    Object().SetParent(nullptr);
    GetComponent<RigidBody>()->IsKinematic = false;
}

void LevelEndMoney::Destroy() {
    // A second touch during the shrink stops here, so only one shrink is started and only one
    // payment follows from it.
    if (std::exchange(_isTaken, true)) return;
    tween::Scale(Object(), 0, kShrinkSeconds).Ease(Ease::Linear).OnComplete([this] { Collected(); });
}

void LevelEndMoney::Collected() {
    // Money that was never priced pays 0.
    _currencyManager->Add(CurrencyType::Money, _rewardedMoney.value_or(0));
    // Ends tweens on the object before it goes, so that none keeps working on a destroyed one.
    tween::Kill(Object());
    ::Destroy(Object());
}

void MoneyCollect::Describe(Fields<MoneyCollect>& fields) {
    fields.Add("_incomeDefault", &MoneyCollect::_incomeDefault).Add("_pickup", &MoneyCollect::_pickup);
}

void MoneyCollect::Construct(Ref<Corvane::HapticManager> hapticManager, Ref<Corvane::UpgradeManager> upgradeManager) {
    _hapticManager = hapticManager;
    _upgradeManager = upgradeManager;
}

void MoneyCollect::OnFirstFrame() {
    _upgradeManager->GetButton(UpgradeType::Income)->OnUpgradedEvent.Add(this, &MoneyCollect::LoadData);
    LoadData();
}

void MoneyCollect::LoadData() {
    // Recomputed on each income upgrade: a value of 2 and a default of 1 make each pickup worth 3
    // until the next one.
    _currentIncome = _upgradeManager->GetButton(UpgradeType::Income)->Value() + _incomeDefault;
}

void MoneyCollect::StartCollectAnim(Vec3 position) {
    _hapticManager->Vibrate(HapticType::Light);
    const Ref<SceneObject> pickup = Instantiate(_pickup);
    pickup->SetPosition(position + kUp);
    pickup->SetEuler(Vec3(0));
    // Has to be set before the pickup's first frame, when Init reads the amount to show and
    // credit.
    pickup->GetComponent<MoneyVisualisation>()->SetAmount(_currentIncome);
}

void MoneyVisualisation::Describe(Fields<MoneyVisualisation>& fields) {
    fields.Add("_gainAmount", &MoneyVisualisation::_gainAmount)
        .Add("_toYValue", &MoneyVisualisation::_toYValue)
        .Add("_text", &MoneyVisualisation::_text);
}

void MoneyVisualisation::Construct(Ref<Corvane::CurrencyManager> currencyManager, Ref<CameraManager> cameraManager) {
    _currencyManager = currencyManager;
    _cameraManager = cameraManager;
}

void MoneyVisualisation::Init() {
    _text->SetText("+$" + locale::Fixed(_gainAmount, 2));
    // Credited at the start, so the sum is kept even if the text is removed before its animation
    // ends. OnFirstFrame already calls Init, and another call would pay again.
    _currencyManager->Add(CurrencyType::Money, _gainAmount);
    const Vec3 scale = Object().WorldScale();
    Sequence(this)
        .Append(tween::Scale(Object(), scale * kDipScale, kDipSeconds))
        .Append(tween::LocalMoveY(Object(), _toYValue, kRiseSeconds).Relative())
        .Join(tween::Scale(Object(), scale * kRiseScale, kRiseSeconds))
        .OnComplete([this] { Object().SetActive(false); });
    tween::DelayedCall(this, kFadeDelay, [this] { tween::Fade(_text, 0, kFadeSeconds); }).Unscaled();
}

void MoneyVisualisation::OnUpdate() {
    // Takes over the camera's own direction, so the text lies parallel to the view wherever it
    // stands on screen.
    Object().SetRotation(LookRotation(_cameraManager->Main()->Object().Forward()));
}

void MoneyVisualisation::OnDisable() {
    Destroy(Object());
}
