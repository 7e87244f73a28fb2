#include "platform/app_state.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace detail {
namespace {

struct Filled {
    size_t Slot;
    std::shared_ptr<void> Object;
};

std::vector<Filled> filled;

}  // namespace

size_t NextAppSlot() {
    static std::atomic<size_t> count = 0;
    const size_t slot = count++;
    if (slot >= appSlots.size()) throw std::logic_error("more kinds of app state than slots for them");
    return slot;
}

void FillAppSlot(size_t slot, std::shared_ptr<void> object) {
    appSlots[slot] = object.get();
    filled.push_back({slot, std::move(object)});
}

// Newest first. A destructor may bring a state back to life; that one goes in a later round.
void EmptyAppSlots() {
    while (!filled.empty()) {
        Filled last = std::move(filled.back());
        filled.pop_back();
        const bool isCurrent = appSlots[last.Slot] == last.Object.get();
        last.Object.reset();
        if (isCurrent) appSlots[last.Slot] = nullptr;
    }
}

void ThrowMissingSeam(TypeId type) {
    throw std::logic_error(fmt::format("the host provides no {}", type->Name));
}

}  // namespace detail
