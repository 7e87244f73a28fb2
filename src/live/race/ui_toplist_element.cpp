/*
 * Draws one runner of the race list: a level caption, an avatar that moves along, a fill bar and
 * an optional reward picture. One ratio from 0 to 1 drives both avatar and bar, each through its
 * own range in the race data, so Construct has to run before ShowLevel and ShowUserDetail.
 */
#include "live/race/ui_toplist_element.h"

#include <fmt/format.h>

#include "live/race/data_race_event.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace race {
namespace {

constexpr float kRunSeconds = 1;
constexpr float kRunDelay = 0.1f;

}  // namespace

void UIToplistElement::Describe(Fields<UIToplistElement>& fields) {
    fields.Add("_textLevel", &UIToplistElement::_textLevel)
        .Add("_imageAvatar", &UIToplistElement::_imageAvatar)
        .Add("_imageProgressFill", &UIToplistElement::_imageProgressFill)
        .Add("_iamgeReward", &UIToplistElement::_iamgeReward)
        .Add("_isPlayerIcon", &UIToplistElement::_isPlayerIcon)
        .Add("_iamgeRewardValue", &UIToplistElement::_iamgeRewardValue)
        .NeedsOn<Rect>("_imageAvatar", &UIToplistElement::_imageAvatar);
}

void UIToplistElement::Construct(Ref<DataRaceEvent> data) {
    _data = data;
    HideReward();
}

// Level 5 of 20 with an animDelay of 0.2 runs the ratio from 0 to 0.25 within one second, starting
// after 0.3 seconds.
void UIToplistElement::ShowLevel(int level, int maxLevel, float animDelay) {
    _textLevel->SetText(fmt::format("{} Level", level));
    // An earlier run on this element must end first, or two tweens would write the progress in
    // turn.
    tween::Kill(this);
    // The tween starts after a delay, so the avatar and bar are put back at once.
    setProgress(0);
    // The cast avoids a whole-number division, and the clamp holds a level above maxLevel at the
    // end.
    const float progress = Clamp01(static_cast<float>(level) / maxLevel);
    tween::Value(this, 0.f, progress, kRunSeconds, [this](float ratio) { setProgress(ratio); })
        .Ease(Ease::InOutQuad)
        .Delay(animDelay + kRunDelay);
}

// With a range of 10 to 210, a ratio of 0.25 gives 10 + 0.25 * 200 = 60.
void UIToplistElement::setProgress(float ratio) {
    const auto along = [ratio](Vec2 range) { return glm::mix(range[0], range[1], ratio); };
    _imageAvatar->GetComponent<Rect>()->SetAnchoredX(along(_data->AvatarProgressMoveRange));
    _imageProgressFill->SetFillAmount(along(_data->ProgressFillRange));
}

void UIToplistElement::ShowUserDetail(bool isPlayer) {
    _isPlayerIcon->Object().SetActive(isPlayer);
    _imageProgressFill->Picture = isPlayer ? _data->ToplistBarPlayer : _data->ToplistBarOtherUser;
}

void UIToplistElement::ShowReward(const Sprite& sprite, int value) {
    _iamgeReward->Object().SetActive(true);
    _iamgeReward->Picture = sprite;
    _iamgeRewardValue->SetText(std::to_string(value));
}

void UIToplistElement::HideReward() {
    _iamgeReward->Object().SetActive(false);
}

}  // namespace race
