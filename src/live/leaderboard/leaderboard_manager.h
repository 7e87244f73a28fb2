#pragma once

#include "live/leaderboard/leaderboard_settings.h"
#include "platform/event.h"
#include "platform/service.h"

namespace Corvane {

class CurrencyManager;
class LeaderboardPopupChanger;
class SaveManager;

struct LeaderboardUser {
    static void Describe(Fields<LeaderboardUser>& fields);

    std::string Name;
    LeaderboardCountryType CountryType = LeaderboardCountryType::UnitedStates;
    float Value = 0;
    bool IsYou = false;
};

/// An offline league: the player among generated players, whose scores are spread over the player's rank. Those are
/// dealt anew at every start and every rank change.
class LeaderboardManager : public Service {
public:
    static constexpr const char* ACTIVE_RANK_KEY = "LeaderboardActiveRank";
    static constexpr const char* ACTIVE_USER_KEY = "LeaderboardActiveUser";

    LeaderboardManager(Ref<SaveManager> saveManager, Ref<CurrencyManager> currencyManager,
                       Ref<LeaderboardSettings> settings);

    void Init();
    void LoadActiveRank();
    void LoadUsers();
    void LoadActiveUser();
    void SaveActiveUser(float value);
    void SortUsers();
    void UpdateAllUsers();

    void AddValue(int value);
    void RemoveValue(int value);
    /// Moves one rank at most, however high the score is.
    void CheckRank();
    void NextRank();

    /// Evenly spaced over the active rank, up to its total, and shuffled.
    std::vector<int> GetRandomFakeUserValues(int listCount) const;
    /// Blanks, punctuation, accents and case do not count. An unknown name gives UnitedStates.
    static LeaderboardCountryType GetCountryTypeFromName(std::string_view countryName);

    const LeaderboardRank& GetActiveRank() const { return GetAllRanks()[_activeRankIndex]; }
    int GetActiveRankIndex() const { return _activeRankIndex; }
    /// Null in the first rank.
    const LeaderboardRank* GetPreviousRank() const;
    /// The score at which the rank at that place in the ladder begins.
    float GetRankStart(int index) const;
    const std::vector<LeaderboardRank>& GetAllRanks() const { return _settings->GetAllRanks(); }
    const LeaderboardUser& GetActiveUser() const { return _activeUser; }
    /// Highest score first, the player included.
    const std::vector<LeaderboardUser>& GetAllUsers() const { return _users; }
    /// Counted from 1.
    int GetActiveUserOrder() const;
    Sprite GetCountryIcon(LeaderboardCountryType type) const;
    Sprite GetProfileIcon() const { return _settings->ProfileIcon; }

    void SetPopupChanger(Ref<LeaderboardPopupChanger> changer);
    void ShowForLevelEnd(std::function<void()> onHide);
    void OnLevelEndLeaderboardLoaded();

    Event<> OnNextRank;

private:
    float score() const;
    void onScoreChanged();

    Ref<SaveManager> _saveManager;
    Ref<CurrencyManager> _currencyManager;
    Ref<LeaderboardSettings> _settings;
    Ref<LeaderboardPopupChanger> _popupChanger;
    std::vector<LeaderboardUser> _users;
    LeaderboardUser _activeUser;
    int _activeRankIndex = 0;
};

}  // namespace Corvane
