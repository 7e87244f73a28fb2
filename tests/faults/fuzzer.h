#pragma once

#include <functional>
#include <string>

#include "platform/chance.h"
#include "platform/node.h"

/// Spoils sound JSON, the same way for the same seed: WHIRLCORD_FUZZ_SEED, or else 1.
class Fuzzer {
public:
    Fuzzer();

    /// Calls `attempt`, which says whether its input was accepted, `briefCount` times; in a soak, for ten minutes.
    /// An attempt that hangs ends the program by SIGALRM.
    void Run(int briefCount, const std::function<bool()>& attempt);
    /// A few changes to the values or the structure, and now and then to the bytes.
    std::string Spoil(Node sound);

    template <class List>
    auto& OneOf(List& list) {
        return list[_dice.Int(0, std::ssize(list))];
    }

private:
    void changeNode(Node& root);
    void changeBytes(std::string& text);

    Dice _dice;
};
