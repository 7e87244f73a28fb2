/*
 * Registers the leaderboard's classes and then those of the race event.
 */
#include "app/registry/registry.h"
#include "live/leaderboard/leaderboard_content.h"
#include "live/leaderboard/leaderboard_item.h"
#include "live/leaderboard/leaderboard_popup.h"
#include "live/leaderboard/leaderboard_popup_changer.h"
#include "live/leaderboard/leaderboard_rank_content.h"
#include "live/race/race_event_installer.h"
#include "live/race/ui_race_event.h"
#include "live/race/ui_race_event_button.h"
#include "live/race/ui_toplist_element.h"

void RegisterContestClasses(ClassRegistry& classes) {
    using namespace Corvane;
    classes.Add<LeaderboardPopup, LeaderboardPopupChanger, LeaderboardRankUpdatePanel, MainMenuLeaderboardContent>();
    classes.Add<LeaderboardContent, LeaderboardItem, LeaderboardItemYou>();
    classes.Add<LeaderboardRankContent, LeaderboardRankItem, LeaderboardRankProgressBar>();

    using namespace race;
    // The race directive takes effect just above this call, so names from race can't clash with
    // the leaderboard names before it. Corvane is still open here, and a name found in both would
    // be ambiguous.
    classes.Add<RaceEventInstaller, UIRaceEvent, UISubPanel, UIRaceEventJoin, UIToplistElement, UIRaceEventButton>();
}
