#pragma once

#include <unordered_map>

#include "platform/event.h"

/// Delivers records to their subscribers at once, in subscription order. Each scope has a bus; a signal travels on
/// the nearest one that declares it, and one that none declares is refused with an exception.
class SignalBus : public Tracked {
public:
    explicit SignalBus(SignalBus* parent = nullptr) : _parent(parent) {}

    template <class... Signals>
    void Declare() {
        for (TypeId signal : {TypeOf<Signals>()...}) _channels[signal];
    }

    /// `handler` is a member function of `owner` or a lambda, and takes the signal or nothing. The subscription ends
    /// with the owner: there is no need to unsubscribe on destruction.
    template <class Signal, class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        channel(TypeOf<Signal>()).Add(*owner, detail::KeyOf(handler), [owner, handler](const void* signal) mutable {
            detail::CallHandler(owner, handler, *static_cast<const Signal*>(signal));
        });
    }

    /// Ends every subscription that the owner has to these signals, if any.
    template <class... Signals>
    void Unsubscribe(const Tracked* owner) {
        for (TypeId signal : {TypeOf<Signals>()...}) channel(signal).Remove(*owner, std::nullopt);
    }

    template <class Signal, class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        channel(TypeOf<Signal>()).Remove(*owner, detail::KeyOf(method));
    }

    template <class Signal>
    void Fire(const Signal& signal = Signal()) {
        channel(TypeOf<Signal>()).Fire(&signal);
    }

    /// Of this bus and its parent.
    int SubscriptionCount() const;

private:
    detail::Listeners& channel(TypeId signal);

    SignalBus* _parent;
    std::unordered_map<TypeId, detail::Listeners> _channels;
};
