/*
 * Holds the tags of the template runner's objects in one place, with a check of a collider against
 * one of them. Content spells the same tags on its side, and a match needs the whole text to be
 * equal, case included.
 */
#pragma once

#include <string_view>

#include "platform/physics.h"

/// The template runner tells what it has met by these.
namespace tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kShooterObject = "ShooterObject";
inline constexpr std::string_view kGate = "Gate";
inline constexpr std::string_view kCollectable = "Collectable";
inline constexpr std::string_view kMiniGamePreparation = "MiniGame/Preparation";
inline constexpr std::string_view kMiniGameEnter = "MiniGame/Enter";
inline constexpr std::string_view kMiniGameExit = "MiniGame/Exit";
// The slash is plain text here and makes no hierarchy: a check for "MiniGameGate" would not match
// this tag.
inline constexpr std::string_view kFillObject = "MiniGameGate/FillObject";
inline constexpr std::string_view kFinishLine = "FinishLine";
inline constexpr std::string_view kLevelEndObject = "LevelEndObject";
inline constexpr std::string_view kLevelEndReward = "LevelEndReward";
inline constexpr std::string_view kLevelEndMoney = "LevelEndMoney";
inline constexpr std::string_view kUntagged = "Untagged";

// Looks at the tag of the collider's own object; the tags of its parents do not count.
inline bool Has(const Collider& collider, std::string_view tag) {
    return collider.Object().Tag() == tag;
}

}  // namespace tags
