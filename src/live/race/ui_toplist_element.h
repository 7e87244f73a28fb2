#pragma once

#include "platform/component.h"
#include "platform/sprite.h"

class Image;
class Label;

namespace race {

class DataRaceEvent;

/// One place of the top list: a lane in which an avatar runs as far as its levels carry it.
class UIToplistElement : public Component {
public:
    static void Describe(Fields<UIToplistElement>& fields);
    void Construct(Ref<DataRaceEvent> data);

    void ShowLevel(int level, int maxLevel, float animDelay);
    void ShowUserDetail(bool isPlayer);
    void ShowReward(const Sprite& sprite, int value);
    void HideReward();

private:
    void setProgress(float ratio);

    Ref<Label> _textLevel, _iamgeRewardValue;
    Ref<Image> _imageAvatar, _imageProgressFill, _iamgeReward, _isPlayerIcon;
    Ref<DataRaceEvent> _data;
};

}  // namespace race
