#pragma once

#include "framework/ui/popup.h"

class Image;
class Label;

namespace Corvane {

class LeaderboardManager;

/// The frame round the two lists, which names the player's rank.
class LeaderboardPopup : public IPopup {
public:
    static void Describe(Fields<LeaderboardPopup>& fields);
    void Construct(Ref<LeaderboardManager> leaderboardManager);

    void LoadRank();

private:
    void OnEnable() override { LoadRank(); }

    std::vector<Ref<Image>> _rankIconImages;
    std::vector<Ref<Label>> _rankTMPTexts;
    Ref<LeaderboardManager> _leaderboardManager;
};

/// Announces the rank that the player has just reached.
class LeaderboardRankUpdatePanel : public Component {
public:
    static void Describe(Fields<LeaderboardRankUpdatePanel>& fields);
    void Construct(Ref<LeaderboardManager> leaderboardManager) { _leaderboardManager = leaderboardManager; }

private:
    void OnEnable() override;

    Ref<Image> _rankIcon;
    Ref<LeaderboardManager> _leaderboardManager;
};

}  // namespace Corvane
