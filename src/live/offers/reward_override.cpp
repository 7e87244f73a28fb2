/*
 * Answers whether an offer stands on a level and with which entry. GetItemByLevel turns the index
 * into a level counted from 1 and hands it to the rule that LevelOption selects. An empty result
 * means that the rule has nothing for the level, which Hides turns into hiding the offer if the
 * flag is set.
 */
#include "live/offers/reward_override.h"

namespace game {

void RewardOverrideClass::LevelElement::Describe(Fields<LevelElement>& fields) {
    fields.Add("Level", &LevelElement::Level).Add("Value", &LevelElement::Value);
}

void RewardOverrideClass::FrequencyOptionClass::Describe(Fields<FrequencyOptionClass>& fields) {
    fields.Add("Start", &FrequencyOptionClass::Start).Add("Frequency", &FrequencyOptionClass::Frequency);
}

void RewardOverrideClass::SpecificOptionClass::Describe(Fields<SpecificOptionClass>& fields) {
    fields.Add("Levels", &SpecificOptionClass::Levels)
        .Add("UseLevelRange", &SpecificOptionClass::UseLevelRange)
        .Add("IncludeLastElementToRange", &SpecificOptionClass::IncludeLastElementToRange);
}

void RewardOverrideClass::Describe(Fields<RewardOverrideClass>& fields) {
    fields.Add("LevelOption", &RewardOverrideClass::LevelOption)
        .Add("OptionFreq", &RewardOverrideClass::OptionFreq)
        .Add("OptionSpec", &RewardOverrideClass::OptionSpec)
        .Add("HideWhenLevelDataNotFound", &RewardOverrideClass::HideWhenLevelDataNotFound);
}

bool RewardOverrideClass::FrequencyOptionClass::Includes(int level) const {
    // Without this, levels before the start could match: with a start of 5 and a frequency of 3,
    // level 2 gives -3 % 3 = 0.
    if (level <= Start) return level == Start;
    return Frequency != 0 && (level - Start) % Frequency == 0;
}

OfferLevelData RewardOverrideClass::SpecificOptionClass::Find(int level) const {
    OfferLevelData taken;
    for (size_t i = 0; i < Levels.size(); ++i) {
        const bool reachesLevel = IncludeLastElementToRange || (i + 1 < Levels.size() && Levels[i + 1].Level >= level);
        const bool isInRange = UseLevelRange && Levels[i].Level < level && reachesLevel;
        // An exact entry beats a range wherever it is listed, and the last of several exact ones
        // wins; among ranges the first wins. With entries 1, 5 and 10 and closed ranges, level 7
        // takes 5 and level 12 takes none. With open ranges both take 1.
        if (Levels[i].Level == level || (!taken && isInRange)) taken = Levels[i];
    }
    return taken;
}

OfferLevelData RewardOverrideClass::GetItemByLevel(int levelIndex) const {
    const int level = levelIndex + 1;
    if (LevelOption == ELevelOption::BY_SPECIFIC_LEVELS) return OptionSpec.Find(level);
    if (LevelOption == ELevelOption::BY_LEVEL_FREQUENCY && OptionFreq.Includes(level)) return LevelElement{};
    return std::nullopt;
}

}  // namespace game
