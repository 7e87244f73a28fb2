/*
 * Runs one breakable box: Init sets its count and prices its money, each shot lowers the count,
 * and the last one breaks it. The collision component beside it turns trigger hits by shooter
 * objects into TakeShot calls.
 */
#include "template_runner/level_end/level_end_object.h"

#include "common/utilities/runner_utilities.h"
#include "framework/upgrades/upgrade_button.h"
#include "framework/upgrades/upgrade_manager.h"
#include "platform/canvas/label.h"
#include "platform/locale.h"
#include "template_runner/level_end/money.h"
#include "template_runner/props/effects.h"
#include "template_runner/tags.h"

namespace {

constexpr float kMoneyPerCount = 5;
constexpr float kParticleSeconds = 1.5f;

}  // namespace

void LevelEndObject::Describe(Fields<LevelEndObject>& fields) {
    fields.Add("_scaleMultiplier", &LevelEndObject::_scaleMultiplier)
        .Add("_duration", &LevelEndObject::_duration)
        .Add("_levelEndMoney", &LevelEndObject::_levelEndMoney)
        .Add("_countText", &LevelEndObject::_countText)
        .Add("_fxBrickParticle", &LevelEndObject::_fxBrickParticle);
}

void LevelEndObject::OnCreate() {
    // Taken before any hit can swell the box, so the hit animation always has the true size to
    // return to.
    _startScale = Object().LocalScale();
}

void LevelEndObject::Init(float count) {
    _upgradeManager->GetButton(Corvane::UpgradeType::Income)->OnUpgradedEvent.Add(this, &LevelEndObject::LoadData);
    // Must be set before LoadData, which multiplies by it. A count of 10 at an income of 1.5
    // prices the money at 10 * 5 * 1.5 = 75, and later shots do not lower that.
    _count = count;
    LoadData();
    showCount();
}

void LevelEndObject::LoadData() {
    _dataIncome = _upgradeManager->GetButton(Corvane::UpgradeType::Income)->Value();
    if (_levelEndMoney) _levelEndMoney->MoneyValueSet(_count * kMoneyPerCount * _dataIncome);
}

void LevelEndObject::TakeShot() {
    if (_isBroken) return;
    --_count;
    showCount();
    // Stops the previous pulse, so quick hits restart from the start scale and do not pile up.
    _scaleTween.Kill();
    if (_count <= 0) return breakUp();
    // Two legs of half the duration, out and back: by default 0.1 seconds each, up to 1.05 times
    // the size.
    _scaleTween = tween::Scale(Object(), _startScale * _scaleMultiplier, _duration / 2)
                      .From(_startScale)
                      .Ease(Ease::Linear)
                      .Yoyo(2);
}

void LevelEndObject::showCount() {
    _countText->SetText(locale::Shortest(_count));
}

void LevelEndObject::breakUp() {
    // The box is still there while it scales away, and this makes TakeShot ignore hits in that
    // time.
    _isBroken = true;
    _fxBrickParticle->Object().SetActive(true);
    _fxBrickParticle->Play();
    LeaveBehind(_fxBrickParticle, kParticleSeconds);
    // Comes before the box is scaled away, as Drop detaches the money from it.
    if (_levelEndMoney) _levelEndMoney->Drop();
    Object().SetTag(std::string(tags::kUntagged));
    _countText->Object().SetActive(false);
    RunnerUtilities::DestroyScale(Object());
}

void LevelEndObjectCollision::OnTriggerEnter(Collider& other) {
    if (tags::Has(other, tags::kShooterObject)) GetComponent<LevelEndObject>()->TakeShot();
}
