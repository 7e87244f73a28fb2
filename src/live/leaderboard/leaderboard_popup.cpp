/*
 * Shows the active rank's icon and name on the popup's frame, and its icon on the panel for a new
 * rank. Both read the rank from the manager when they are enabled; the frame also follows rank
 * changes while it is open.
 */
#include "live/leaderboard/leaderboard_popup.h"

#include "live/leaderboard/leaderboard_manager.h"
#include "platform/canvas.h"
#include "platform/locale.h"

namespace Corvane {

void LeaderboardPopup::Describe(Fields<LeaderboardPopup>& fields) {
    fields.Add("_rankIconImages", &LeaderboardPopup::_rankIconImages)
        .Add("_rankTMPTexts", &LeaderboardPopup::_rankTMPTexts);
}

void LeaderboardPopup::Construct(Ref<LeaderboardManager> leaderboardManager) {
    _leaderboardManager = leaderboardManager;
    // The manager raises the rank before it sends this event, so LoadRank reads the new one.
    leaderboardManager->OnNextRank.Add(this, &LeaderboardPopup::LoadRank);
}

void LeaderboardPopup::LoadRank() {
    const LeaderboardRank& rank = _leaderboardManager->GetActiveRank();
    for (const Ref<Image>& image : _rankIconImages) image->Picture = rank.Icon;
    // The name comes from the enumeration, so Gold is shown as "GOLD".
    for (const Ref<Label>& label : _rankTMPTexts) label->SetText(locale::Upper(EnumName(rank.Type)));
}

void LeaderboardRankUpdatePanel::Describe(Fields<LeaderboardRankUpdatePanel>& fields) {
    fields.Add("_rankIcon", &LeaderboardRankUpdatePanel::_rankIcon);
}

void LeaderboardRankUpdatePanel::OnEnable() {
    // Read only here, so the panel has to be enabled after the rank has changed.
    _rankIcon->Picture = _leaderboardManager->GetActiveRank().Icon;
}

}  // namespace Corvane
