/*
 * Keeps the player's score and rank among generated rivals. The rank has to be known before the
 * list is built, since the rivals' scores are spread between that rank's start and its total. The
 * score itself lives in the currency manager: a change goes there first, is read back into the
 * saved player and the list, and may end in the next rank, which rebuilds the list and then tells
 * the listeners. The popup changer reports when the level-end list is ready, and that report
 * brings the level's gain.
 */
#include "live/leaderboard/leaderboard_manager.h"

#include <algorithm>

#include "common/extensions/list_extension.h"
#include "framework/save/currency_manager.h"
#include "framework/save/save_manager.h"
#include "live/leaderboard/leaderboard_popup_changer.h"
#include "platform/chance.h"
#include "platform/locale.h"
#include "platform/logging.h"

namespace Corvane {
namespace {

/// "São Tomé & Príncipe" becomes "saotomeandprincipe".
std::string lettersOf(std::string_view name) {
    std::string letters;
    for (const char c : locale::Lower(locale::WithoutAccents(name))) {
        // Spelled out, so that "St. Kitts & Nevis" gives "stkittsandnevis", a key of the table
        // below. Without this the sign would be dropped like a blank.
        if (c == '&') letters += "and";
        if (c >= 'a' && c <= 'z') letters += c;
    }
    return letters;
}

/// The regions that the system names otherwise than the enumeration does, as lettersOf spells them.
const std::map<std::string_view, LeaderboardCountryType> kOtherRegionNames = {
    {"capeverde", LeaderboardCountryType::CaboVerde},
    {"congobrazzaville", LeaderboardCountryType::Congo},
    {"congokinshasa", LeaderboardCountryType::DemocraticRepublicOfTheCongo},
    {"cotedivoire", LeaderboardCountryType::IvoryCoast},
    {"czechia", LeaderboardCountryType::CzechRepublic},
    {"myanmarburma", LeaderboardCountryType::Myanmar},
    {"palestinianterritories", LeaderboardCountryType::Palestine},
    {"stkittsandnevis", LeaderboardCountryType::SaintKittsAndNevis},
    {"stlucia", LeaderboardCountryType::SaintLucia},
    {"stvincentandgrenadines", LeaderboardCountryType::SaintVincentAndTheGrenadines},
    {"timorleste", LeaderboardCountryType::EastTimor},
    {"turkiye", LeaderboardCountryType::Turkey},
};

// The country is read from the system's region at each call, so a saved player takes on the
// present region with the next score change.
LeaderboardUser playerWith(float value) {
    return {"You", LeaderboardManager::GetCountryTypeFromName(locale::RegionName()), value, true};
}

}  // namespace

void LeaderboardUser::Describe(Fields<LeaderboardUser>& fields) {
    fields.Add("Name", &LeaderboardUser::Name)
        .Add("CountryType", &LeaderboardUser::CountryType)
        .Add("Value", &LeaderboardUser::Value)
        .Add("IsYou", &LeaderboardUser::IsYou);
}

LeaderboardManager::LeaderboardManager(Ref<SaveManager> saveManager, Ref<CurrencyManager> currencyManager,
                                       Ref<LeaderboardSettings> settings)
    : _saveManager(saveManager), _currencyManager(currencyManager), _settings(settings) {
    Init();
}

void LeaderboardManager::Init() {
    LoadActiveRank();
    UpdateAllUsers();
}

void LeaderboardManager::LoadActiveRank() {
    const std::vector<LeaderboardRank>& ranks = GetAllRanks();
    // Read as a number, which may be one that the enumeration does not have.
    const int saved = _saveManager->Load(ACTIVE_RANK_KEY, static_cast<int>(ranks.front().Type));
    // The subtraction is done in 64 bits, so that even an extreme saved number cannot overflow it.
    const auto distance = [saved](const LeaderboardRank& rank) {
        return std::abs(static_cast<int64_t>(rank.Type) - saved);
    };
    // On a tie the earlier rank in the ladder wins. With ranks numbered 1 to 7, a saved 9 lies 2
    // away from the last one and selects it. The ladder must not be empty, which the settings' own
    // rule ensures.
    const auto nearest = std::ranges::min_element(ranks, {}, distance);
    _activeRankIndex = static_cast<int>(nearest - ranks.begin());
    if (distance(*nearest) != 0)
        logging::Warning("There is no leaderboard rank {}; going on in {}", saved, EnumName(nearest->Type));
}

// Appends to _users without clearing it, so a rebuild goes through UpdateAllUsers. The player is
// added last and the sort is stable, so a rival with the same score stands ahead in a fresh list.
void LeaderboardManager::LoadUsers() {
    const std::vector<LeaderboardUserInfo>& rivals = _settings->GetAllUsers();
    const std::vector<int> values = GetRandomFakeUserValues(static_cast<int>(rivals.size()));
    for (size_t i = 0; i < rivals.size(); ++i)
        _users.push_back({rivals[i].Name, rivals[i].CountryType, static_cast<float>(values[i])});
    LoadActiveUser();
    _users.push_back(_activeUser);
    SortUsers();
}

void LeaderboardManager::LoadActiveUser() {
    // The truncated score counts only while no player is saved; afterwards the saved value is
    // used, as SaveActiveUser wrote it.
    _activeUser = _saveManager->Load(ACTIVE_USER_KEY, playerWith(std::trunc(score())));
    // GetActiveUserOrder finds the player by this flag, so it is set whatever the save holds.
    _activeUser.IsYou = true;
}

void LeaderboardManager::SaveActiveUser(float value) {
    _activeUser = playerWith(value);
    _saveManager->Save(ACTIVE_USER_KEY, _activeUser);
    // Replaces the player's entry where it stands, so the list must already hold the player, and
    // the order is right again only after SortUsers.
    _users[GetActiveUserOrder() - 1] = _activeUser;
}

void LeaderboardManager::SortUsers() {
    std::ranges::stable_sort(_users, std::greater(), &LeaderboardUser::Value);
}

void LeaderboardManager::UpdateAllUsers() {
    _users.clear();
    LoadUsers();
}

void LeaderboardManager::AddValue(int value) {
    _currencyManager->Add(CurrencyType::Leaderboard, static_cast<float>(value));
    onScoreChanged();
}

void LeaderboardManager::RemoveValue(int value) {
    _currencyManager->Remove(CurrencyType::Leaderboard, static_cast<float>(value));
    onScoreChanged();
}

float LeaderboardManager::score() const {
    return _currencyManager->Get(CurrencyType::Leaderboard);
}

// The player is saved before the rank is checked, because NextRank rebuilds the list from the
// saved player and would otherwise bring back the old score.
void LeaderboardManager::onScoreChanged() {
    SaveActiveUser(score());
    SortUsers();
    CheckRank();
}

void LeaderboardManager::CheckRank() {
    // With a total of 100, a score of 100 stays in the rank and 101 leaves it. No step leads down,
    // so a loss of score keeps the rank.
    if (_activeUser.Value > GetActiveRank().TotalValue) NextRank();
}

void LeaderboardManager::NextRank() {
    // The last rank has no end: the score may grow past its total, the rivals stay as they are and
    // no event is sent.
    if (_activeRankIndex + 1 == std::ssize(GetAllRanks())) return;
    ++_activeRankIndex;
    _saveManager->Save(ACTIVE_RANK_KEY, GetActiveRank().Type);
    UpdateAllUsers();
    // Sent last, so that listeners already find the new rank and the new list.
    OnNextRank.Invoke();
}

std::vector<int> LeaderboardManager::GetRandomFakeUserValues(int listCount) const {
    const auto low = static_cast<int64_t>(GetRankStart(_activeRankIndex));
    const auto high = static_cast<int64_t>(GetActiveRank().TotalValue);
    std::vector<int> values;
    // Starting at 1 leaves out the rank's start and makes the last value the total itself: from
    // 100 to 200 with four rivals, 125, 150, 175 and 200. A player who passes the total has thus
    // passed every rival. The product is formed in 64 bits, and with no rivals the loop, and so
    // the division, never runs.
    for (int i = 1; i <= listCount; ++i) values.push_back(static_cast<int>(low + i * (high - low) / listCount));
    return ListExtension::Shuffle(std::move(values));
}

// The enumeration's own names are tried first and the table of other spellings second. "Côte
// d'Ivoire" becomes "cotedivoire", which the table turns into IvoryCoast.
LeaderboardCountryType LeaderboardManager::GetCountryTypeFromName(std::string_view countryName) {
    const std::string wanted = lettersOf(countryName);
    const auto isSameLetter = [](char ofType, char ofWanted) { return std::tolower(ofType) == ofWanted; };
    for (const LeaderboardCountryType type : EnumValues<LeaderboardCountryType>()) {
        if (std::ranges::equal(EnumName(type), wanted, isSameLetter)) return type;
    }
    const auto other = kOtherRegionNames.find(wanted);
    return other != kOtherRegionNames.end() ? other->second : LeaderboardCountryType::UnitedStates;
}

const LeaderboardRank* LeaderboardManager::GetPreviousRank() const {
    return _activeRankIndex > 0 ? &GetAllRanks()[_activeRankIndex - 1] : nullptr;
}

float LeaderboardManager::GetRankStart(int index) const {
    // A rank begins where the one below it ends, and the first begins at 0.
    return index > 0 ? GetAllRanks()[index - 1].TotalValue : 0;
}

int LeaderboardManager::GetActiveUserOrder() const {
    // If the list held no player, this would give one more than its size.
    return static_cast<int>(std::ranges::find_if(_users, &LeaderboardUser::IsYou) - _users.begin()) + 1;
}

Sprite LeaderboardManager::GetCountryIcon(LeaderboardCountryType type) const {
    const auto flag = _settings->Countries.find(type);
    // A country without a flag in the settings gets an empty sprite.
    return flag != _settings->Countries.end() ? flag->second : Sprite();
}

// Has to come before ShowForLevelEnd, which uses the changer unchecked.
void LeaderboardManager::SetPopupChanger(Ref<LeaderboardPopupChanger> changer) {
    _popupChanger = changer;
    changer->OnLevelEndLeaderboardLoaded.Add(this, &LeaderboardManager::OnLevelEndLeaderboardLoaded);
}

void LeaderboardManager::ShowForLevelEnd(std::function<void()> onHide) {
    _popupChanger->ShowLevelEnd(std::move(onHide));
}

void LeaderboardManager::OnLevelEndLeaderboardLoaded() {
    // The range is that of the rank held before the gain, even if the gain then lifts the player
    // into the next one.
    AddValue(chance::Int(GetActiveRank().MinValue, GetActiveRank().MaxValue));
}

}  // namespace Corvane
