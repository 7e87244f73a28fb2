#pragma once

#include <tuple>

#include "platform/logging.h"
#include "platform/physics/proxy.h"
#include "platform/physics/settings.h"

namespace physics {

/// Calls each running component of the object, and logs what one of them throws.
template <class Call>
void Tell(const SceneObject& object, Call&& call) {
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        Component& listener = object.ComponentAt(i);
        if (listener.IsRunning()) logging::Guarded(&listener, [&] { call(listener); });
    }
}

/// All that the collider covered in this step, and the distance within which it touches.
Bounds ReachOf(const Proxy& proxy);

/// Which colliders touch. Only pairs of which one has changed are tested again.
class Contacts {
public:
    /// Before proxies that have lost their owners are freed.
    void ForgetOrphans();
    void Update(const std::vector<Proxy*>& changed, BoxTree& tree, const Settings& settings);
    /// Exits first, then the rest: by how far along a sweep they happened, then by the order of switching on.
    void Report();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Contact {
        auto Key() const { return std::tuple(Older->Id, Newer->Id, IsTrigger); }

        Proxy* Older;
        Proxy* Newer;
        bool IsTrigger;
        Phase Now = Phase::Enter;
        Impact Where;  // the normal points at the older one
    };

    bool wasTouching(const Contact& contact) const;
    void test(Proxy& older, Proxy& newer);
    static void report(const Contact& contact, const Proxy& to, Collider& own, Collider& other);

    std::vector<Contact> _touching;  // sorted by key
    std::vector<Contact> _found;
    std::vector<Contact> _news;
};

}  // namespace physics
