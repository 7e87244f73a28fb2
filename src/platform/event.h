#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/fields.h"

namespace detail {

/// Tells one member function from another; all zero for a lambda.
using HandlerKey = std::array<char, 2 * sizeof(void*)>;

template <class Handler>
HandlerKey KeyOf(const Handler& handler) {
    HandlerKey key{};
    if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
    return key;
}

/// Calls a member function of `owner`, or a lambda, with the arguments if it takes them.
template <class Owner, class Handler, class... Args>
void CallHandler(Owner* owner, Handler& handler, Args&... args) {
    if constexpr (!std::is_member_function_pointer_v<std::remove_const_t<Handler>>) {
        if constexpr (std::is_invocable_v<Handler&, Args&...>) {
            handler(args...);
        } else {
            handler();
        }
    } else if constexpr (std::is_invocable_v<Handler, Owner*, Args&...>) {
        (owner->*handler)(args...);
    } else {
        (owner->*handler)();
    }
}

/// The handlers of one event or signal. A fire calls those that were there when it began and still are.
class Listeners {
public:
    using Callback = std::function<void(const void* payload)>;

    void Add(const Tracked& owner, HandlerKey key, Callback callback);
    /// Without a key, every handler of the owner.
    void Remove(const Tracked& owner, std::optional<HandlerKey> key);
    void Clear();
    void Fire(const void* payload) const;
    int Count() const;

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> _entries;
    size_t _pruneAt = 0;
};

/// An operation that content has bound to an event: {target: Popup, call: Close, with: 0.5}.
struct ContentCall {
    static std::vector<ContentCall> ReadAll(const Node& node, const ReadContext& context);
    /// `eventArgument` serves when content gives no argument.
    void Run(const Node& eventArgument) const;

    Ref<Tracked> Target;
    std::string Operation;
    std::optional<Node> Argument;
};

}  // namespace detail

/// A multicast event. A handler is a member function of its owner or a lambda, takes all the arguments or none, and
/// ends with its owner. Declared as a field, the event also runs the operations that content binds to it.
template <class... Args>
class Event {
public:
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        _listeners.Add(*owner, detail::KeyOf(handler), [owner, handler](const void* payload) mutable {
            std::apply([&](auto&... args) { detail::CallHandler(owner, handler, args...); },
                       *static_cast<const Payload*>(payload));
        });
    }

    void Remove(const Tracked* owner) { _listeners.Remove(*owner, std::nullopt); }
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        _listeners.Remove(*owner, detail::KeyOf(method));
    }
    /// Leaves what content has bound.
    void Clear() { _listeners.Clear(); }
    bool HasListeners() const { return !_calls.empty() || _listeners.Count() > 0; }
    /// Whether content has bound this operation of `target` to the event.
    bool Calls(const Tracked& target, std::string_view operation) const {
        return std::ranges::any_of(_calls, [&](const detail::ContentCall& call) {
            return call.Target.Get() == &target && call.Operation == operation;
        });
    }

    void Invoke(Args... args) const {
        for (const detail::ContentCall& call : _calls) call.Run(argumentFor(args...));
        const Payload payload(args...);
        _listeners.Fire(&payload);
    }

private:
    friend struct Codec<Event>;
    using Payload = std::tuple<Args&...>;

    template <class... Values>
    static Node argumentFor(const Values&... values) {
        if constexpr (sizeof...(Values) == 1 && (std::is_convertible_v<Values, Node> && ...) &&
                      !(std::is_pointer_v<Values> || ...)) {
            return Node(values...);
        } else {
            return {};
        }
    }

    detail::Listeners _listeners;
    std::vector<detail::ContentCall> _calls;
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const Node& node, const ReadContext& context) {
        event._calls = detail::ContentCall::ReadAll(node, context);
    }
    static Node Write(const Event<Args...>&) { detail::ThrowNotWritable(TypeOf<Event<Args...>>()); }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CopyMap& copies) {
        to._calls = from._calls;
        for (detail::ContentCall& call : to._calls) Codec<Ref<Tracked>>::Copy(call.Target, call.Target, copies);
    }
};
