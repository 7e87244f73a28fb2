#pragma once

#include "platform/component.h"
#include "platform/sprite.h"

class Image;
class Label;
class RewardResourcesSettings;
struct RewardAmount;

/// One reward of a chest.
class CalendarRewardView : public Component {
public:
    static void Describe(Fields<CalendarRewardView>& fields);
    void Construct(Ref<RewardResourcesSettings> resources) { _resources = resources; }

    /// Replaces the children of `parent` with a copy of `line` for each reward.
    static void List(const std::vector<RewardAmount>& rewards, const Ref<CalendarRewardView>& line,
                     SceneObject& parent);

    CalendarRewardView& SetIcon(const Sprite& icon);
    CalendarRewardView& SetTitle(const std::string& title);
    CalendarRewardView& SetDescription(const std::string& description);

private:
    void show(const RewardAmount& reward);

    Ref<Image> _icon;
    Ref<Label> _textTitle;
    Ref<Label> _textDescription;

    Ref<RewardResourcesSettings> _resources;
};
