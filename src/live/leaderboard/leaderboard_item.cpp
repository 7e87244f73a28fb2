/*
 * Writes a player's place, name, score, flag and badge into the widgets of one row. SetData goes
 * through SetOrder and SetValue, which also keep the numbers that the list later sorts and numbers
 * by.
 */
#include "live/leaderboard/leaderboard_item.h"

#include <fmt/format.h>

#include "platform/canvas.h"
#include "platform/locale.h"
#include "platform/scene.h"

namespace Corvane {

void LeaderboardItem::Describe(Fields<LeaderboardItem>& fields) {
    fields.Add("_flagIcon", &LeaderboardItem::_flagIcon)
        .Add("_orderTMPText", &LeaderboardItem::_orderTMPText)
        .Add("_userTMPText", &LeaderboardItem::_userTMPText)
        .Add("_valueTMPText", &LeaderboardItem::_valueTMPText)
        .Add("_rectTransform", &LeaderboardItem::_rectTransform)
        .Add("_orderImage", &LeaderboardItem::_orderImage)
        .Add("_orderRankImages", &LeaderboardItem::_orderRankImages);
}

void LeaderboardItem::SetData(int order, const Sprite& flag, const std::string& user, float value) {
    _flagIcon->Picture = flag;
    // An empty sprite switches the image off, so a row without an icon shows no blank box.
    _flagIcon->SetEnabled(static_cast<bool>(flag));
    _userTMPText->SetText(user);
    SetOrder(order);
    SetValue(value);
}

void LeaderboardItem::SetOrder(int order) {
    _order = order;
    // Order 3 is shown as "3.".
    _orderTMPText->SetText(fmt::format("{}.", order));
}

void LeaderboardItem::SetValue(float value) {
    // The number is kept beside its text, because sorting needs the value and not the formatted
    // label.
    _value = value;
    _valueTMPText->SetText(locale::Shortest(value));
}

void LeaderboardItem::SetOrderImage(int index) {
    // at() throws for an index outside 0 to 2, so the caller checks the order against kBadgeCount
    // first.
    _orderImage->Picture = _orderRankImages.at(index);
    // Follows the new picture, as the badges may differ in size.
    _orderImage->SetNativeSize();
    _orderImage->Object().SetActive(true);
}

void LeaderboardItem::DisableOrderImage() {
    _orderImage->Picture = {};
    // Needed when a row drops out of the badge places, since rows are reused.
    _orderImage->Object().SetActive(false);
}

void LeaderboardItemYou::Describe(Fields<LeaderboardItemYou>& fields) {
    fields.Add("_layoutElement", &LeaderboardItemYou::_layoutElement);
}

void LeaderboardItemYou::LayoutElementState(bool state) {
    _layoutElement->SetEnabled(state);
    _layoutElement->SetIgnoresLayout(state);
}

}  // namespace Corvane
