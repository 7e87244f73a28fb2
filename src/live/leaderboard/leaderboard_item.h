/*
 * Declares the row of the player list and the variant used for the player's own row. The list
 * moves, sorts and badges rows through the base class, and only the player's row can leave the
 * layout to be animated.
 */
#pragma once

#include "platform/component.h"
#include "platform/sprite.h"

// Forward declarations are enough here, as these types are only held through Ref.
class Image;
class Label;
class LayoutElement;
class Rect;

namespace Corvane {

/// A row of the player list.
class LeaderboardItem : public Component {
public:
    /// The first places wear a badge.
    static constexpr int kBadgeCount = 3;

    static void Describe(Fields<LeaderboardItem>& fields);

    void SetData(int order, const Sprite& flag, const std::string& user, float value);
    void SetOrder(int order);
    void SetValue(float value);
    void SetOrderImage(int index);
    void DisableOrderImage();
    void SetYou() { _isYou = true; }

    Ref<Rect> RectTransform() const { return _rectTransform; }
    bool IsYou() const { return _isYou; }
    int Order() const { return _order; }
    float Value() const { return _value; }

private:
    Ref<Image> _flagIcon;
    Ref<Label> _orderTMPText, _userTMPText, _valueTMPText;
    Ref<Rect> _rectTransform;
    Ref<Image> _orderImage;
    // Index 0 belongs to first place. The size is tied to kBadgeCount, so raising that constant
    // also calls for more sprites.
    std::array<Sprite, kBadgeCount> _orderRankImages;

    // Set once through SetYou and never cleared, so a row does not change sides when it is
    // refilled.
    bool _isYou = false;
    // Counted from 1; 0 means that no place has been set yet.
    int _order = 0;
    float _value = 0;
};

class LeaderboardItemYou : public LeaderboardItem {
public:
    static void Describe(Fields<LeaderboardItemYou>& fields);

    /// True lifts the row out of the list's layout.
    void LayoutElementState(bool state);

private:
    Ref<LayoutElement> _layoutElement;
};

}  // namespace Corvane
