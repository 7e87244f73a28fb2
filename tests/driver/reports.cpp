/*
 * Fills the answers with what a script can observe: the texts and buttons on the screen, the state
 * of game and world, and the cost of frames. ReportState boils the placement of the scene's
 * objects and the saved values down to one hash, so two runs can be compared by a single string;
 * it depends on the order in which these are visited. ReportCost sorts its own copy of the frame
 * times.
 */
#include "driver/reports.h"

#include <unistd.h>

#include <fstream>
#include <numeric>

#include "driver/targets.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/save/currency_manager.h"
#include "game/character/player_char.h"
#include "game/player/player.h"
#include "game/ropes/ropes.h"
#include "game/ropes/whirlcord.h"
#include "platform/container.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"
#include "platform/stores.h"
#include "platform/tween.h"
#include "template_runner/player/player_manager.h"

namespace {

/// 64-bit FNV-1a.
class Hash {
public:
    void Add(std::string_view text) { add(std::as_bytes(std::span(text))); }
    void Add(const SceneObject& object) {
        // Taken bit by bit, so the smallest change in a float, even 0 to -0, changes what is
        // hashed. Local values keep a moved parent from altering what its children feed in.
        const std::array place{object.LocalPosition(), object.LocalScale()};
        const Quat rotation = object.LocalRotation();
        add(std::as_bytes(std::span(place)));
        add(std::as_bytes(std::span(&rotation, 1)));
    }

    std::string Text() const { return fmt::format("{:016x}", _value); }

private:
    void add(std::span<const std::byte> bytes) {
        for (std::byte byte : bytes) _value = (_value ^ static_cast<uint64_t>(byte)) * 0x100000001b3;
    }

    uint64_t _value = 0xcbf29ce484222325;
};

/// Gives the number of objects below `parent`.
int hashChildren(const SceneObject& parent, Hash& hash) {
    // Starts with the direct children; each call adds what lies below them. Two children, one of
    // which has three, make 5.
    int count = parent.ChildCount();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        hash.Add(parent.Child(i));
        count += hashChildren(parent.Child(i), hash);
    }
    return count;
}

void hashSavedValues(Hash& hash) {
    for (const auto& [key, value] : stores::SaveFile().All()) {
        hash.Add(key);
        hash.Add(ToJson(value));
    }
}

double residentMegabytes() {
    double allPages = 0, residentPages = 0;
    // The first two fields of statm are counted in pages. Where the file cannot be read both stay
    // 0, and so does the answer.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Node ropeLevels(const game::PlayerChar& character) {
    Node levels = Node::List();
    for (const auto& rope : character.Ropes()->GetRopes()) levels.Append(rope->GetLevel());
    return levels;
}

Ref<Component> runnerOf(Container& scope) {
    // Where there is a PlayerManager its answer stands, even if that is null.
    if (const auto players = scope.TryResolve<PlayerManager>()) return players->Player();
    return scope.TryResolve<game::Player>();
}

/// What the current scene does not have reads as null.
void reportGame(Container& scope, Node& answer) {
    const auto flow = scope.TryResolve<Corvane::GameManager>();
    const auto levels = scope.TryResolve<Corvane::LevelManager>();
    const auto currencies = scope.TryResolve<Corvane::CurrencyManager>();
    const auto character = scope.TryResolve<game::PlayerChar>();
    const auto runner = runnerOf(scope);
    answer.Set("state", flow ? EnumName(flow->GetState()) : Node());
    answer.Set("level", levels ? levels->GetActiveLevelIndex() : Node());
    answer.Set("endless", levels ? levels->GetEndlessLevelIndex() : Node());
    answer.Set("money", currencies ? currencies->Get(Corvane::CurrencyType::Money) : Node());
    answer.Set("ropes", character ? ropeLevels(*character) : Node());
    answer.Set("runner", runner ? ToNode(runner->Object().Position()) : Node());
}

}  // namespace

void ReportUi(Node& answer) {
    Node labels = Node::List(), buttons = Node::List();
    for (const std::string& text : targets::Labels()) labels.Append(text);
    // Object names rather than captions; targets::Tap takes them as targets.
    for (const targets::Button& button : targets::Buttons()) buttons.Append(button.Object->Name());
    answer.Set("labels", std::move(labels));
    answer.Set("buttons", std::move(buttons));
}

void ReportState(Node& answer) {
    Hash hash;
    int objects = 0;
    // The roots themselves are neither counted nor hashed, only what lies below them.
    for (const Ref<SceneObject>& root : SceneRoots()) objects += hashChildren(*root, hash);
    hashSavedValues(hash);

    reportGame(World::Current().Scope(), answer);
    answer.Set("objects", objects);
    answer.Set("tweens", tween::Count());
    answer.Set("tasks", AppState<Scheduler>().Count());
    answer.Set("subscriptions", World::Current().Scope().Signals().SubscriptionCount());
    answer.Set("hash", hash.Text());
}

void ReportCost(std::vector<float> frameMilliseconds, Node& answer) {
    answer.Set("frames", static_cast<int>(frameMilliseconds.size()));
    // One zero stands in for no frames, so that the mean, the index and back() below are defined;
    // `frames` has already been set to 0.
    if (frameMilliseconds.empty()) frameMilliseconds = {0};
    std::ranges::sort(frameMilliseconds);
    const size_t count = frameMilliseconds.size();
    answer.Set("mean_ms", rounded(std::accumulate(frameMilliseconds.begin(), frameMilliseconds.end(), 0.0) / count));
    // Nearest rank: 99% of the count, rounded up, less 1 for the index. Of 200 frames it is (19800
    // + 99) / 100 - 1 = 197, the 198th; below 100 frames it is the slowest one.
    answer.Set("p99_ms", rounded(frameMilliseconds[(count * 99 + 99) / 100 - 1]));
    answer.Set("max_ms", rounded(frameMilliseconds.back()));
    answer.Set("rss_mb", rounded(residentMegabytes()));
}
