/*
 * Looks signals up along a chain of buses: a miss here is passed on to the parent, and a bus
 * without a parent throws MissingBinding for an undeclared signal.
 */
#include "platform/signal_bus.h"

#include <fmt/format.h>

#include "platform/service.h"

int SignalBus::SubscriptionCount() const {
    int count = _parent ? _parent->SubscriptionCount() : 0;
    for (const auto& [signal, listeners] : _channels) count += listeners.Count();
    return count;
}

detail::Listeners& SignalBus::channel(TypeId signal) {
    if (const auto found = _channels.find(signal); found != _channels.end()) return found->second;
    if (!_parent) throw MissingBinding(fmt::format("no installer declares the signal {}", signal->Name));
    return _parent->channel(signal);
}
