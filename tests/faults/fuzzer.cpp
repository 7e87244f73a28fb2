/*
 * Spoils a sound JSON tree and puts a test through many spoilt inputs. Run repeats the test's
 * attempt under an alarm, and the attempt can draw each input from Spoil. That alters nodes while
 * the tree is whole, then writes it as text and at times damages the bytes. All choices come from
 * one Dice, so a seed repeats only if the calls keep their order.
 */
#include "faults/fuzzer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>

#include "faults/fault_test.h"

namespace {

constexpr unsigned kHangSeconds = 60;
constexpr int kMostChanges = 6;

const double kNumbers[] = {0,    1,   -1,  2,    -7,         0.5,           1e-7, 1e-40, 100,   -100,
                           9999, 1e5, 1e6, -1e6, 2147483647, -2147483648.0, 1e18, 3e38,  -3e38, 1e300};
const char* const kOddValues[] = {"null", "true", "\"\"", "\"7\"", "\"{}%n\\u0000\\n\"", "[]", "{}", "[[null]]"};
// Strings rather than char pointers, since a lone null byte would read as empty through a pointer.
const std::string kOddBytes[] = {"\"",
                                 "\\",
                                 "\\ud800",
                                 "\xff",
                                 {'\0'},
                                 "{",
                                 "]",
                                 ",",
                                 "1e99999",
                                 "-",
                                 std::string(100'000, '['),
                                 std::string(100'000, '9')};

void gather(Node& node, std::vector<Node*>& nodes) {
    for (Node& item : node.Items()) gather(item, nodes);
    nodes.push_back(&node);
}

}  // namespace

Fuzzer::Fuzzer() {
    if (const char* seed = std::getenv("WHIRLCORD_FUZZ_SEED")) _dice = Dice(std::stoull(seed));
}

void Fuzzer::Run(int briefCount, const std::function<bool()>& attempt) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(Effort(0, 10));
    int count = 0, accepted = 0;
    // In the brief form `end` is already past, so the count decides; a soak goes on until both the
    // count and the time are reached. A failure stops the loop at the input that caused it.
    for (; !testing::Test::HasFailure() && (count < briefCount || std::chrono::steady_clock::now() < end); ++count) {
        alarm(kHangSeconds);
        accepted += attempt();
        alarm(0);
    }
    // If no input or every input were accepted, one of the two outcomes would have gone untested.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, count);
    Report(fmt::format("{} inputs, {} accepted", count, accepted));
}

std::string Fuzzer::Spoil(Node sound) {
    for (int changes = _dice.Int(1, kMostChanges); changes > 0; --changes) changeNode(sound);
    std::string text = ToJson(sound);
    while (_dice.Value() < 0.15f) changeBytes(text);
    return text;
}

void Fuzzer::changeNode(Node& root) {
    std::vector<Node*> nodes;
    gather(root, nodes);
    // A copy, since the source may be the parent itself, or be overwritten by the change.
    const Node other = *OneOf(nodes);
    std::erase_if(nodes, [](Node* node) { return node->Items().empty(); });
    if (nodes.empty()) return;

    Node& parent = *OneOf(nodes);
    Node& item = OneOf(parent.Items());
    const auto replace = [&](Node value) {
        if (parent.IsMap()) {
            parent.Set(item.Key(), std::move(value));
        } else {
            item = std::move(value);
        }
    };
    // Most changes keep a number a number, so that most inputs get past the reader and into the game.
    const int choice = _dice.Int(item.IsNumber() ? -20 : 0, 5);
    // A number draws from -20 to 4, so 21 of 25 draws land here; for anything else it is 1 in 5.
    if (choice <= 0) return replace(OneOf(kNumbers));
    if (choice == 1) return replace(ParseJson(OneOf(kOddValues)));
    if (choice == 2) return replace(other);
    if (choice == 3) return void(parent.Items().push_back(Node(item)));
    // The items lie side by side, so the distance from the first is the index.
    parent.Items().erase(parent.Items().begin() + (&item - parent.Items().data()));
}

void Fuzzer::changeBytes(std::string& text) {
    const int at = _dice.Int(0, std::ssize(text));
    switch (_dice.Int(0, 4)) {
        case 0: text.resize(at); break;
        case 1: text.erase(at, _dice.Int(1, 20)); break;
        case 2: text.insert(at, OneOf(kOddBytes)); break;
        default: text.replace(at, 1, 1, static_cast<char>(_dice.Bits()));
    }
}
