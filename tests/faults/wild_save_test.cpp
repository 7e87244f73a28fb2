#include <fmt/ranges.h>

#include <ranges>

#include "faults/fault_test.h"

namespace {

/// What takes the place of every number and date in a saved value.
struct Wildness {
    const char* Name;
    Node Number;
    Node Date;
    /// A list is repeated so often.
    int Repeats = 1;
};

const Wildness kWildnesses[] = {
    {"a wrong type", "seven", 7},
    {"the lowest int", std::numeric_limits<int>::min(), "0001-01-01T00:00:00"},
    {"the highest int", std::numeric_limits<int>::max(), "9999-12-31T23:59:59", 1000},
    {"negative", -7, "0001-01-01T00:00:00"},
    {"the highest float", std::numeric_limits<float>::max(), "9999-12-31T23:59:59"},
};

Node madeWild(const Node& value, const Wildness& wildness) {
    if (value.IsText() && DateTime::FromIso(value.AsText())) return wildness.Date;
    if (value.IsMap()) {
        Node map = Node::Map();
        for (const Node& member : value.AsMap()) map.Set(member.Key(), madeWild(member, wildness));
        return map;
    }
    if (value.IsList()) {
        Node list = Node::List();
        for (int i = 0; i < wildness.Repeats; ++i) {
            for (const Node& item : value.AsList()) list.Append(madeWild(item, wildness));
        }
        return list;
    }
    return wildness.Number;
}

/// The brief form tries only the first three.
const int kWildnessCount = Effort(3, std::size(kWildnesses));
/// The soak is split among this many tests, which can run side by side.
const int kShares = Effort(1, kWildnessCount);

class WildSaveTest : public FaultTest, public testing::WithParamInterface<int> {
protected:
    /// Spoils the key, or every key when it is empty.
    void PlayFrom(const SavedValues& sound, const std::string& spoiltKey, const Wildness& wildness) {
        // Printed rather than traced, so that it is there after a crash too.
        fmt::print(stderr, "Starting with {} as {}\n", spoiltKey.empty() ? "every key" : spoiltKey, wildness.Name);
        StartOver();
        Game();
        for (const auto& [key, json] : sound) {
            const bool isSpoilt = spoiltKey.empty() || key == spoiltKey;
            Store& store = key.starts_with("SaveFile.db/") ? stores::SaveFile() : stores::Preferences();
            store.Save(key.substr(key.find('/') + 1), isSpoilt ? madeWild(ParseJson(json), wildness) : ParseJson(json));
        }
        EXPECT_NO_THROW({
            PlayALevel();
            Run(fmt::format("monkey {}", Effort(5, 15)));
            if (IsSoak()) PlayTheTemplateRunner();
        });
    }
};

// The brief form spoils all the keys at once; the soak goes on to spoil each in turn.
TEST_P(WildSaveTest, TheGameStartsAndPlaysALevel) {
    PlayEveryFeature();
    const SavedValues sound = ReadSaved();
    std::vector<std::string> keys{""};
    if (IsSoak()) std::ranges::copy(std::views::keys(sound), std::back_inserter(keys));

    for (int i = GetParam(); i < kWildnessCount; i += kShares) {
        for (const std::string& key : keys) PlayFrom(sound, key, kWildnesses[i]);
    }
    Report(fmt::format("{} keys: {}", sound.size(), fmt::join(std::views::keys(sound), " ")));
}

INSTANTIATE_TEST_SUITE_P(Share, WildSaveTest, testing::Range(0, kShares));

using SoundSaveTest = FaultTest;

// Each key is read as what it is written as: a reader of another kind would set the player's progress aside.
TEST_F(SoundSaveTest, NothingThatTheGameSavedIsSetAside) {
    PlayEveryFeature();
    PlayALevel();
    PlayTheTemplateRunner();
    for (const auto& [key, json] : ReadSaved()) EXPECT_THAT(key, testing::Not(testing::HasSubstr(".unreadable-")));
}

}  // namespace
