/*
 * Switches a skin's charm on and off and binds the fields of the charm types. CharmHolder
 * remembers the charm it has shown, so that it can put that one away before it shows another or
 * when it is disabled.
 */
#include "live/pets/charms.h"

#include "platform/scene.h"

void Charm::Describe(Fields<Charm>& fields) {
    fields.Add("_charmType", &Charm::_charmType);
}

void CharmHolder::Describe(Fields<CharmHolder>& fields) {
    fields.Add("_charmList", &CharmHolder::_charmList).Add("_charmBase", &CharmHolder::_charmBase);
}

void CharmHolder::SetCharm(ProgressiveRewardType type) {
    // Returns before putAway, so the current charm stays on.
    if (type == ProgressiveRewardType::None) return;
    putAway();
    const auto found = std::ranges::find(_charmList, type, [](const Ref<Charm>& charm) { return charm->CharmType(); });
    if (found != _charmList.end()) {
        _activeCharm = *found;
        _activeCharm->Object().SetActive(true);
    }
    // The base comes on even without a match, and putAway doesn't turn it off again.
    _charmBase->SetActive(true);
}

void CharmHolder::putAway() {
    if (_activeCharm) _activeCharm->Object().SetActive(false);
    // After being disabled the holder has no charm until SetCharm is called again.
    _activeCharm = nullptr;
}

void CharmDataDivider::Describe(Fields<CharmDataDivider>& fields) {
    fields.Add("FireRateDivider", &CharmDataDivider::FireRateDivider)
        .Add("FireRangeDivider", &CharmDataDivider::FireRangeDivider);
}

void ProgressiveRewardCamera::SetActiveness(bool isActive) {
    Object().SetActive(isActive);
}

void CharmShopShow3D::Describe(Fields<CharmShopShow3D>& fields) {
    fields.Add("_itemShow3D", &CharmShopShow3D::_itemShow3D).Add("_camera", &CharmShopShow3D::_camera);
}
