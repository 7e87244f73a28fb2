#pragma once

#include <optional>
#include <vector>

#include "platform/fields.h"

namespace game {

/// Says on which levels an offer stands, and what it is worth there.
struct RewardOverrideClass {
    enum class ELevelOption { NONE, BY_LEVEL_FREQUENCY, BY_SPECIFIC_LEVELS };

    struct LevelElement {
        static void Describe(Fields<LevelElement>& fields);

        int Level = 0;
        /// For a rope offer, the number of ropes.
        float Value = 0;
    };

    struct FrequencyOptionClass {
        static void Describe(Fields<FrequencyOptionClass>& fields);

        /// True at `Start` and every `Frequency` levels after it; a frequency of 0 never repeats.
        bool Includes(int level) const;

        int Start = 0;
        int Frequency = 0;
    };

    struct SpecificOptionClass {
        static void Describe(Fields<SpecificOptionClass>& fields);

        std::optional<LevelElement> Find(int level) const;

        std::vector<LevelElement> Levels;
        /// A level without an entry of its own takes the first entry whose range holds it.
        bool UseLevelRange = true;
        /// Every range is open-ended. Otherwise each ends at the next entry, and the last entry has none.
        bool IncludeLastElementToRange = true;
    };

    static void Describe(Fields<RewardOverrideClass>& fields);

    /// The rule counts levels as `levelIndex` + 1.
    std::optional<LevelElement> GetItemByLevel(int levelIndex) const;
    bool Hides(int levelIndex) const { return HideWhenLevelDataNotFound && !GetItemByLevel(levelIndex); }

    ELevelOption LevelOption = ELevelOption::NONE;
    FrequencyOptionClass OptionFreq;
    SpecificOptionClass OptionSpec;
    bool HideWhenLevelDataNotFound = false;
};

ENUM_NAMES(RewardOverrideClass::ELevelOption, NONE, BY_LEVEL_FREQUENCY, BY_SPECIFIC_LEVELS)

using OfferLevelData = std::optional<RewardOverrideClass::LevelElement>;

}  // namespace game
