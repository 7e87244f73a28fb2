/*
 * Puts local objects behind the interfaces for ads, analytics, attribution, social, store review
 * and cloud services. Calls that take a callback are answered later through StandIn, while events
 * are written to the journal at once. The ad mediation object is shared, because header bids and
 * audio logos both depend on whether it has ads. ProvideStandIns ties this together and has to run
 * before the first scene, as it registers a check for that moment.
 */
#include "host/standins/stand_ins.h"

#include "host/standins/ad_placeholder.h"
#include "host/standins/event_journal.h"
#include "host/standins/local_ad_mediation.h"
#include "host/standins/local_audio_logo_ads.h"
#include "platform/app_analytics.h"
#include "platform/attribution.h"
#include "platform/class_registry.h"
#include "platform/cloud_services.h"
#include "platform/engine.h"
#include "platform/game_analytics.h"
#include "platform/header_bidding.h"
#include "platform/in_game_ads.h"
#include "platform/social.h"
#include "platform/store_review.h"

namespace {

class LocalCloudServices : public ICloudServices, public StandIn {
public:
    // The start succeeds every time. std::bind keeps its own copy of the callback along with the
    // argument, so nothing of the caller's has to last until the answer.
    void Start(const std::string&, std::function<void(bool)> onDone) override { answer(std::bind(onDone, true)); }
};

class LocalHeaderBidding : public IHeaderBidding, public StandIn {
public:
    void Initialize(const std::string&) override {}
    void UseMediationAsAdNetwork() override {}
    void UseGeolocation(bool) override {}

    void RequestBid(const BidRequest& request, std::function<void(const BidResult&)> onDone) override {
        // The outcome is settled when the bid is requested, so a change of behaviour before the
        // answer does not affect it. The lookup is by the concrete type, which ProvideStandIns has
        // to register beside the interface.
        const bool hasBid = Seam<LocalAdMediation>().HasAds();
        // The result is built now and copied into the bound call, so the request need not outlive
        // this method. For a slot "top" the text reads "a bid for top" or "no bid for top".
        answer(std::bind(onDone, BidResult{hasBid, (hasBid ? "a bid for " : "no bid for ") + request.SlotId}));
    }
};

/// The game's world has no ad surfaces, so there is nothing to draw.
class LocalInGameAds : public IInGameAds {
public:
    void Initialize(const InGameAdsSetup& setup) override {
        write("start", journal::Data({{"restricted", setup.RestrictsUserData}, {"privacy", setup.PrivacyString}}));
    }
    void SetMainCamera(Ref<Camera>) override {}
    void Terminate() override { write("end"); }

private:
    // An event without details, such as "end", is written with an empty node.
    static void write(const std::string& event, Node data = {}) { journal::Write("in_game_ads", event, data); }
};

class LocalAttribution : public IAttribution {
public:
    // Neither argument reaches the journal; only the fact of the start is written.
    void Initialize(const std::string&, const std::string&) override { SendEvent("start", {}); }
    void RegisterForAdNetworkAttribution() override {}
    void SetCustomUserId(const std::string&) override {}

    void SendEvent(const std::string& name, const Node& arguments) override {
        journal::Write("attribution", name, arguments);
    }

    void SendAdRevenue(const AdRevenue& paid) override {
        // Revenue takes the same path as other events, so both appear under "attribution" in the
        // order they were sent.
        SendEvent("ad_revenue", journal::Data({{"platform", paid.AdPlatform},
                                               {"currency", paid.Currency},
                                               {"revenue", paid.Revenue},
                                               {"ad_unit", paid.AdUnitId},
                                               {"network", paid.NetworkName},
                                               {"placement", paid.Placement},
                                               {"ad_type", paid.AdType}}));
    }
};

class LocalAppAnalytics : public IAppAnalytics, public StandIn {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override {
        // onDone runs on another thread and must not wait for the one that runs the frame, which
        // is itself held in join until onDone returns.
        answerFromAnotherThread(std::bind(onDone, DependencyStatus::Available));
    }
    void OpenDefaultApp() override {}

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        // Without parameters the data stays an empty node instead of becoming a map with no
        // entries.
        Node data = parameters.empty() ? Node() : Node::Map();
        // Each value is a variant; visiting it picks the conversion for the type it holds, so
        // values are not all forced into text.
        for (const auto& [key, value] : parameters)
            data.Set(key, std::visit([](const auto& held) { return ToNode(held); }, value));
        journal::Write("analytics", name, data);
    }
};

class LocalGameAnalytics : public IGameAnalytics {
public:
    void Initialize() override { write("start", {}); }
    void StartPushNotifications() override {}

    void SendProgression(Progression kind, const std::string& environment, const std::string& stage) override {
        // The kind is written by name, so the journal does not depend on the numbers behind the
        // enum.
        write("progression", journal::Data({{"kind", EnumName(kind)}, {"environment", environment}, {"stage", stage}}));
    }

    void SendCustom(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        // The caller's name becomes the event name as it stands, with nothing added to mark it as
        // custom.
        write(name, ToNode(parameters));
    }

    void SendAd(AdEventKind kind, const std::string& location, const std::string& id) override {
        write("ad", journal::Data({{"kind", EnumName(kind)}, {"location", location}, {"id", id}}));
    }

private:
    static void write(const std::string& event, Node data) { journal::Write("game_analytics", event, data); }
};

class LocalSocial : public ISocial, public StandIn {
public:
    void Initialize(std::function<void()> onDone) override {
        answer([this, onDone] {
            // The flag is set before the callback, so code in onDone that asks IsInitialized
            // already gets true.
            _isInitialized = true;
            onDone();
        });
    }
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { journal::Write("social", "activate_app"); }
    void SetDataProcessingOptions(const DataProcessingOptions&) override {}

private:
    bool _isInitialized = false;
};

/// Like a store that has decided not to show its dialogue.
class LocalStoreReview : public IStoreReview, public StandIn {
public:
    std::shared_ptr<const ReviewOperation> RequestFlow() override { return run("review_requested"); }
    std::shared_ptr<const ReviewOperation> LaunchFlow(const std::string&) override { return run("review_launched"); }

private:
    // Journals the event at once and returns an operation that is not yet done. The caller watches
    // IsDone on the object it was given; there is no callback.
    std::shared_ptr<const ReviewOperation> run(const char* event) {
        journal::Write("store", event);
        const auto operation = std::make_shared<ReviewOperation>();
        // The lambda shares ownership, so the write is valid even if the caller has let go of the
        // operation. The assignment fills in the very object the caller holds, which it sees as
        // const.
        answer([operation] { *operation = {.IsDone = true, .Info = "placeholder"}; });
        return operation;
    }
};

}  // namespace

void ProvideStandIns() {
    // The check of the settings looks for these two components on the views, so their classes have
    // to be registered before the settings are loaded.
    Engine::Current().Classes().Add<AdPlaceholder, AudioLogoPlaceholder>();
    // Every stand-in answers by these settings from the first scene on; broken, they would leave the game without ads.
    Engine::Current().BeforeFirstScene([] { StandInSettings::Current(); });

    // One object is registered under two types: users of ads reach it by the interface, and
    // LocalHeaderBidding by its own class for HasAds. With two objects, a change of behaviour on
    // one would leave bids and ads in disagreement.
    const auto mediation = std::make_shared<LocalAdMediation>();
    Provide<LocalAdMediation>(mediation);
    Provide<IAdMediation>(mediation);
    Provide<IHeaderBidding>(std::make_shared<LocalHeaderBidding>());
    // Gets the same mediation object, so audio logos run out together with the other ads.
    Provide<IAudioLogoAds>(std::make_shared<LocalAudioLogoAds>(*mediation));
    Provide<IInGameAds>(std::make_shared<LocalInGameAds>());
    Provide<IAttribution>(std::make_shared<LocalAttribution>());
    Provide<IAppAnalytics>(std::make_shared<LocalAppAnalytics>());
    Provide<IGameAnalytics>(std::make_shared<LocalGameAnalytics>());
    Provide<ISocial>(std::make_shared<LocalSocial>());
    Provide<IStoreReview>(std::make_shared<LocalStoreReview>());
    Provide<ICloudServices>(std::make_shared<LocalCloudServices>());
}
