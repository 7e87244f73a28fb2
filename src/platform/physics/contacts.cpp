/*
 * Finds which colliders touch after a step and tells the components on their objects. Update tests
 * the changed proxies against their neighbours in the tree, carries over pairs in which nothing
 * changed, and compares the result with the last step's to see what began, went on or ended.
 * Report then calls the listeners, and skips a contact once either side has lost its owner.
 * _touching stays sorted by key, which both the comparison and wasTouching rely on.
 */
#include "platform/physics/contacts.h"

namespace physics {
namespace {

/// A body at rest hovers a hair above what it lies on.
constexpr float kSolidSkin = 0.02f;
constexpr float kTriggerSkin = 1e-3f;

constexpr auto kByKey = [](const auto& a, const auto& b) { return a.Key() < b.Key(); };

}  // namespace

Bounds ReachOf(const Proxy& proxy) {
    // Travel ends at the shape's centre. With the centre at x = 10, a half size of 1 and a travel
    // of 4, the box runs from 5 to 11, plus the skin.
    return {proxy.Shape.Center - proxy.Travel / 2.f, proxy.Shape.Extents() + glm::abs(proxy.Travel) / 2.f + kSolidSkin};
}

void Contacts::ForgetOrphans() {
    std::erase_if(_touching, [](const Contact& contact) { return !contact.Older->Owner || !contact.Newer->Owner; });
}

void Contacts::Update(const std::vector<Proxy*>& changed, BoxTree& tree, const Settings& settings) {
    _found.clear();
    for (Proxy* proxy : changed) {
        const Bounds reach = ReachOf(*proxy);
        for (Proxy* other : tree.Near(reach.Min(), reach.Max())) {
            const bool isOlder = proxy->Id < other->Id;
            // Two changed proxies find each other, so their pair is tested only from the older
            // one's side.
            if (other->HasChanged && !isOlder) continue;
            if (other->Carrier == proxy->Carrier || !settings.Meet(proxy->Seen.Layer, other->Seen.Layer)) continue;
            isOlder ? test(*proxy, *other) : test(*other, *proxy);
        }
    }
    for (const Contact& contact : _touching) {
        if (!contact.Older->HasChanged && !contact.Newer->HasChanged) _found.emplace_back(contact).Now = Phase::Stay;
    }
    std::ranges::sort(_found, kByKey);

    _news.clear();
    // The key holds IsTrigger, so a pair that turns into a trigger contact exits as a collision
    // and enters anew.
    std::ranges::set_difference(_touching, _found, std::back_inserter(_news), kByKey);
    for (Contact& ended : _news) ended.Now = Phase::Exit;
    _news.insert(_news.end(), _found.begin(), _found.end());
    _touching.swap(_found);
}

void Contacts::Report() {
    const auto moment = [](const Contact& contact) {
        // False sorts first, so exits lead. Contacts found without a sweep have fraction 0 and
        // come before those met farther along.
        return std::pair(contact.Now != Phase::Exit, contact.Now == Phase::Enter ? contact.Where.Fraction : 0);
    };
    std::ranges::stable_sort(_news, {}, moment);
    for (const Contact& contact : _news) {
        // Asked once for both sides: a target that puts a bullet away has still been hit by it, and the other way
        // round.
        Collider* older = contact.Older->Owner;
        Collider* newer = contact.Newer->Owner;
        if (!older || !newer) continue;
        report(contact, *contact.Older, *older, *newer);
        report(contact, *contact.Newer, *newer, *older);
    }
}

bool Contacts::wasTouching(const Contact& contact) const {
    return std::ranges::binary_search(_touching, contact, kByKey);
}

void Contacts::test(Proxy& older, Proxy& newer) {
    const Bounds a = ReachOf(older), b = ReachOf(newer);
    if (glm::any(glm::greaterThan(glm::abs(a.Center - b.Center), a.Extents + b.Extents))) return;

    Contact contact{&older, &newer, older.Seen.IsTrigger || newer.Seen.IsTrigger};
    if (wasTouching(contact)) contact.Now = Phase::Stay;

    std::optional<Impact> impact;
    // The newer one is held at its end place, and the older one makes the whole relative way.
    const Vec3 travel = older.Travel - newer.Travel;
    if (contact.Now == Phase::Enter && travel != Vec3(0)) {
        Volume start = older.Shape;
        start.Center -= travel;
        impact = Sweep(start, travel, newer.Shape);
        // At a fraction of 0.25 the newer one still had three quarters of its travel to go, so the
        // point is moved back by that much.
        if (impact) impact->Point -= newer.Travel * (1 - impact->Fraction);
    }
    if (!impact) {
        const Gap gap = GapBetween(older.Shape, newer.Shape);
        if (gap.Distance > (contact.IsTrigger ? kTriggerSkin : kSolidSkin)) return;
        impact = Impact{0, gap.Point, gap.Normal};
    }
    contact.Where = *impact;
    _found.push_back(contact);
}

void Contacts::report(const Contact& contact, const Proxy& to, Collider& own, Collider& other) {
    static constexpr std::array kOnTrigger{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                           &Component::OnTriggerExit};
    static constexpr std::array kOnCollision{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                             &Component::OnCollisionExit};
    const auto phase = static_cast<size_t>(contact.Now);
    const Collision collision{other, contact.Where.Point,
                              &to == contact.Older ? contact.Where.Normal : -contact.Where.Normal};
    const auto call = [&](Component& listener) {
        contact.IsTrigger ? (listener.*kOnTrigger[phase])(other) : (listener.*kOnCollision[phase])(collision);
    };
    Tell(own.Object(), call);
    // A collider on the same object as its body would otherwise be told twice.
    if (to.Carrier && to.Carrier.Get() != &own.Object()) Tell(*to.Carrier, call);
}

}  // namespace physics
