/*
 * Shows a tile in place of an audio logo ad and lays it out on the canvas. A unit holds the
 * placement and copies it into the live tile whenever it changes; the tile works out its position
 * from that copy in each late update. The mediation's supply matters only when an ad is about to
 * open, so losing it does not close a tile that is already up.
 */
#include "host/standins/local_audio_logo_ads.h"

#include "host/standins/local_ad_mediation.h"
#include "platform/canvas/rect.h"
#include "platform/canvas/root.h"
#include "platform/scene.h"

namespace {

class LocalLogoUnit : public IAudioLogoUnit, public StandIn {
public:
    explicit LocalLogoUnit(Ref<LocalAdMediation> supply) : _supply(std::move(supply)) {}
    // The tile is kept across scenes, so a change of scene would not clear it away after its unit
    // has gone.
    ~LocalLogoUnit() override { CloseAd(); }

    void SetLogo(LogoAnchor anchor, IVec2 offset, int size) override {
        // Linked stays empty here, so this call also ends an earlier link to a rectangle.
        place({.Anchor = anchor, .Offset = Vec2(offset), .Size = static_cast<float>(size)});
    }

    void LinkLogoToRect(LogoAnchor anchor, Ref<Rect> rect, Ref<Canvas>) override {
        // The old offset and size are carried over, because the tile goes back to them once the
        // rectangle no longer exists.
        place({.Anchor = anchor, .Offset = _place.Offset, .Size = _place.Size, .Linked = rect});
    }

    // CloseAd does not reset _logo, so this relies on the reference reading as empty once its
    // object is destroyed.
    bool IsAdAvailable() const override { return !_logo && _supply->HasAds(); }

    void ShowAd() override {
        if (!IsAdAvailable()) return;
        const StandInSettings::Ad& ad = StandInSettings::Current().AudioLogo;
        _logo = Instantiate(ad.View)->GetComponent<AudioLogoPlaceholder>();
        _logo->Place = _place;
        KeepAcrossScenes(_logo->Object());
        // CloseAd does not stop this timer. The token is renewed for each showing, or the timer of
        // an ad closed early could close the next one.
        after(
            ad.ShowSeconds, [this] { CloseAd(); }, _playing.Renew());
        OnImpression.Invoke({.PlacementId = "placeholder", .AdUnitType = "AudioLogoAd", .Revenue = ad.Revenue});
    }

    void CloseAd() override {
        if (_logo) Destroy(_logo->Object());
    }

private:
    void place(const AudioLogoPlaceholder::Placement& placement) {
        _place = placement;
        if (_logo) _logo->Place = placement;
    }

    Ref<LocalAdMediation> _supply;
    AudioLogoPlaceholder::Placement _place;
    Ref<AudioLogoPlaceholder> _logo;
    CancelSource _playing;
};

/// As a share of a rectangle.
Vec2 pointOf(LogoAnchor anchor) {
    // Anchors are numbered in rows of three, starting at y = 1: 0 gives (0, 1), 4 gives (0.5, 0.5)
    // and 8 gives (1, 0).
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

/// The rectangle in the units of the canvas that `viewer` is on.
Area areaSeenFrom(const SceneObject& viewer, const Rect& rect) {
    // The two objects may be on canvases with different scales, so each corner goes by way of the
    // screen.
    const auto convert = [&](Vec2 point) {
        return Vec2(canvas::FromScreen(viewer, canvas::ToScreen(rect.Object(), Vec3(point, 0))));
    };
    return {convert(rect.WorldArea().Min), convert(rect.WorldArea().Max)};
}

}  // namespace

void AudioLogoPlaceholder::Describe(Fields<AudioLogoPlaceholder>& fields) {
    fields.Add("_tile", &AudioLogoPlaceholder::_tile).Add("_unitsPerPoint", &AudioLogoPlaceholder::_unitsPerPoint);
}

void AudioLogoPlaceholder::OnLateUpdate() {
    const Vec2 point = pointOf(Place.Anchor);
    _tile->SetPivot(point);
    if (Place.Linked) {
        const Area area = areaSeenFrom(Object(), *Place.Linked);
        _tile->SetAnchors({0, 0}, {0, 0});
        // The shorter side gives a square that fits inside: a 300 by 100 area makes a tile of 100
        // by 100.
        _tile->SetSizeDelta(Vec2(std::min(area.Size().x, area.Size().y)));
        // The pivot lands on the matching point of the area. With Min (10, 20), size (300, 100)
        // and point (1, 0), that is (310, 20).
        _tile->SetAnchoredPosition(area.Min + point * area.Size());
    } else {
        // Positive offsets lead away from the edge: at point (1, 0) an offset of (10, 5) becomes
        // (-10, 5) before scaling. A centred axis keeps its sign.
        const Vec2 inwards(point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1);
        _tile->SetAnchors(point, point);
        _tile->SetSizeDelta(Vec2(Place.Size * _unitsPerPoint));
        _tile->SetAnchoredPosition(Place.Offset * inwards * _unitsPerPoint);
    }
}

void LocalAudioLogoAds::Initialize(const std::string&, const std::string&) {
    answer([this] {
        // The dispatcher must exist before the event is raised, since IsInitialized tests it and
        // DispatcherObject dereferences it.
        _dispatcher = CreateObject("AudioLogoDispatcher");
        KeepAcrossScenes(_dispatcher);
        OnInitializationFinished.Invoke();
    });
}

std::unique_ptr<IAudioLogoUnit> LocalAudioLogoAds::CreateLogoUnit() {
    return std::make_unique<LocalLogoUnit>(_supply);
}
