/*
 * Mirrors each switched-on collider in a proxy and works from these copies in the physics step.
 * MoveBodies(), when some body is free, and ReportContacts() first read the colliders again and
 * flag the proxies whose reading differs. ReportContacts() then places the flagged ones in the
 * tree and passes them to the contacts. Switching off orphans a proxy, which the next reading
 * erases. Raycasts use neither the tree nor the stored shapes, but measure the colliders as they
 * are at that moment.
 */
#include "platform/physics/simulation.h"

#include "platform/app_state.h"
#include "platform/physics/frame.h"

namespace physics {

Simulation& Simulation::Current() {
    return AppState<Simulation>();
}

void Simulation::Add(Collider& collider) {
    collider._proxy = _proxies.emplace_back(new Proxy{.Owner = &collider, .Id = _nextId++}).get();
    _switchedOn.push_back(collider);
}

// The proxy stays until the next step, since contacts that are being reported may point at it.
void Simulation::Remove(Collider& collider) {
    Proxy* proxy = std::exchange(collider._proxy, nullptr);
    if (!proxy) return;
    proxy->Owner = nullptr;
    proxy->Obstacle.reset();
    _tree.Remove(proxy->Leaf);
    _hasOrphans = true;
}

void Simulation::Add(RigidBody& body) {
    _bodies.Add(body);
    rereadBelow(body);
}

void Simulation::Remove(RigidBody& body) {
    _bodies.Remove(body);
    rereadBelow(body);
}

void Simulation::MoveBodies() {
    if (!_bodies.AreAnyFree()) return;
    readColliders();
    _bodies.Step(_proxies, _settings);
}

void Simulation::ReportContacts() {
    readColliders();
    _changed.clear();
    for (const auto& proxy : _proxies) {
        if (!proxy->HasChanged) continue;
        place(*proxy);
        _changed.push_back(proxy.get());
    }
    _contacts.Update(_changed, _tree, _settings);
    // What a sweep only passed through is left behind in the next step, even if nothing moves again.
    for (Proxy* proxy : _changed) proxy->HasChanged = proxy->Travel != Vec3(0);
    _contacts.Report();
    StartSweeps();
}

void Simulation::StartSweeps() {
    for (const Ref<Collider>& collider : _switchedOn) {
        if (collider && collider->IsSwept) collider->RestartSweep();
    }
    _switchedOn.clear();
}

std::vector<RayHit> Simulation::Raycast(Vec3 start, Vec3 travel, uint32_t layerMask) const {
    std::vector<RayHit> hits;
    for (const auto& proxy : _proxies) {
        Collider* collider = proxy->Owner;
        if (!collider || !(layerMask >> collider->Object().Layer() & 1)) continue;
        const std::optional<Impact> impact = Sweep({.Center = start}, travel, collider->volume());
        // A fraction of zero means that the ray starts inside the collider or within touching
        // distance of it; such a collider is left out.
        if (!impact || impact->Fraction == 0) continue;
        hits.push_back({collider, impact->Point, impact->Normal, impact->Fraction * glm::length(travel)});
    }
    // Stable, so that hits at equal distance stay in the order of switching on.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

const Collider* Simulation::SolidAt(Vec3 point, const SceneObject& asker) {
    for (const Proxy* proxy : _tree.Near(point, point)) {
        if (proxy->Seen.IsTrigger || &proxy->Owner->Object() == &asker) continue;
        if (!_settings.Meet(asker.Layer(), proxy->Seen.Layer)) continue;
        // ClosestPoint() hands back an inside point unaltered, which is why an exact comparison
        // works here.
        if (proxy->Shape.ClosestPoint(point) == point) return proxy->Owner;
    }
    return nullptr;
}

void Simulation::readColliders() {
    // read() follows Owner unchecked, so orphans have to go before it runs, and the contacts have
    // to forget them before erase_if frees the proxies.
    if (std::exchange(_hasOrphans, false)) {
        _contacts.ForgetOrphans();
        std::erase_if(_proxies, [](const auto& proxy) { return !proxy->Owner; });
    }
    for (const auto& proxy : _proxies) read(*proxy);
}

void Simulation::read(Proxy& proxy) {
    const Collider& collider = *proxy.Owner;
    SceneObject& object = collider.Object();
    const Proxy::Reading now{object.WorldStamp(), object.Layer(), collider.IsTrigger, collider.Center,
                             collider.outline()};
    // An equal reading keeps the old shape and carrier. Flags are only raised here, so a change
    // noticed in MoveBodies() still stands when ReportContacts() reads again.
    if (now == proxy.Seen) return;
    proxy.Seen = now;
    proxy.Shape = collider.volume();
    proxy.Carrier = _bodies.CarrierOf(object);
    proxy.HasChanged = proxy.IsObstacleStale = true;
}

void Simulation::place(Proxy& proxy) {
    const bool sweeps = proxy.Owner->IsSwept && proxy.SweepStart;
    // A swept collider that goes from x = 0 to x = 2 gets a travel of 2 and stays flagged for
    // another step. If it rests there, that step measures 2 - 2 = 0 and the flag drops.
    proxy.Travel = sweeps ? proxy.Shape.Center - *proxy.SweepStart : Vec3(0);
    proxy.SweepStart = proxy.Shape.Center;
    const Bounds reach = ReachOf(proxy);
    _tree.Place(proxy.Leaf, proxy, reach.Min(), reach.Max());
}

// A collider's carrier depends on the bodies present, which a Reading does not hold. Storing a
// stamp one off the current one makes the next read() see a difference; wrapping below 0 does not
// matter, as only inequality counts.
void Simulation::rereadBelow(const RigidBody& body) {
    for (const Ref<Collider>& collider : body.Object().GetComponentsInChildren<Collider>()) {
        if (collider->_proxy) collider->_proxy->Seen.Stamp = collider->Object().WorldStamp() - 1;
    }
}

void MoveBodies() {
    if (Simulation* simulation = FindSeam<Simulation>()) simulation->MoveBodies();
}

void ReportContacts() {
    if (Simulation* simulation = FindSeam<Simulation>()) simulation->ReportContacts();
}

void StartSweeps() {
    if (Simulation* simulation = FindSeam<Simulation>()) simulation->StartSweeps();
}

std::vector<RayHit> Raycast(Vec3 start, Vec3 direction, float length, uint32_t layerMask) {
    return Simulation::Current().Raycast(start, Normalized(direction) * length, layerMask);
}

}  // namespace physics
