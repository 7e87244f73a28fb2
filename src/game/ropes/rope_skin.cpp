/*
 * Switches a rope's model by id and shapes its container between two scales and two positions. The
 * chosen id is stored before the models are switched, so OnCreate can apply a choice made earlier.
 * Shape changes go through applyFrame, either at once or from a tween.
 */
#include "game/ropes/rope_skin.h"

#include "common/extensions/value_extensions.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace game {

void RopeSkin::SkinInfo::Describe(Fields<SkinInfo>& fields) {
    fields.Add("Id", &SkinInfo::Id).Add("Target", &SkinInfo::Target);
}

void RopeSkin::Describe(Fields<RopeSkin>& fields) {
    fields.Add("Container", &RopeSkin::Container)
        .Add("Skins", &RopeSkin::Skins)
        .Add("ScaleRange", &RopeSkin::ScaleRange)
        .Add("LocalPosRange", &RopeSkin::LocalPosRange)
        .Add("AnimEase", &RopeSkin::AnimEase);
}

void RopeSkin::EnableSkin(std::string id) {
    _currSkin = std::move(id);
    showCurrentSkin();
}

void RopeSkin::SetAnimFrame(float ratio, float time, float delay) {
    if (time <= 0) return applyFrame(ratio);
    // One shape tween at a time: a second would write the same scale and position.
    Kill();
    _tween = tween::Value(this, 0.f, 1.f, time, [this](float frame) { applyFrame(frame); }).Ease(AnimEase).Delay(delay);
}

void RopeSkin::showCurrentSkin() {
    for (const SkinInfo& skin : Skins) skin.Target->SetActive(StringExtension::EqualsIgnoreCase(skin.Id, _currSkin));
}

void RopeSkin::applyFrame(float ratio) {
    // Ratio 0.5 between scales 1 and 3 gives 2; a ratio outside 0 to 1 stops at the nearer end.
    Container->SetLocalScale(Lerp(ScaleRange[0], ScaleRange[1], Clamp01(ratio)));
    Container->SetLocalPosition(Lerp(LocalPosRange[0], LocalPosRange[1], Clamp01(ratio)));
}

}  // namespace game
