#pragma once

#include <fmt/format.h>

#include "host/seams.h"
#include "host/standins/local_ad_mediation.h"
#include "platform/clocks.h"
#include "platform/logging.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/core/zentro_settings.h"
#include "sdk/sdk.h"
#include "support/engine_test.h"
#include "support/journal.h"

/// The stand-in, noting what it is asked.
struct WatchedMediation : LocalAdMediation {
    void Load(AdFormat format, const std::string& adUnitId) override {
        // Noted before the load is passed on, so failed loads count too, and in real time, which
        // the game's speed does not change.
        LoadTimes[format].push_back(clocks::RealTime());
        LocalAdMediation::Load(format, adUnitId);
    }
    void SetLocalExtraParameter(AdFormat, const std::string& id, const std::string& key, const std::string&) override {
        Extras.push_back(id + " " + key);
    }

    std::map<AdFormat, std::vector<double>> LoadTimes;
    std::vector<std::string> Extras;
};

/// The SDK with its default settings and the stand-ins, in an empty scene. Adjust the settings, then Start.
class SdkTest : public EngineTest {
protected:
    SdkTest() {
        WriteContent("scenes/empty.yaml", "children: []");
        WriteContent("resources/ZentroSettings.yaml",
                     "{class: Karvel::ZentroSettings, logLevel: Info, "
                     "adSettings: {AOS_IS_AdUnitID: is, AOS_RV_AdUnitID: rv, AOS_BN_AdUnitID: bn}}");
        ProvideSharedSeams();
        // Comes after the shared seams so that this object takes the place of the mediation they
        // set up.
        Provide<IAdMediation>(Mediation);
        Karvel::SetUpSdk(*App);
        // Limits what is printed, not what is heard: Logged still finds Info lines. The level
        // outlives the fixture, hence the reset in the destructor.
        logging::SetPrintedLevel(logging::Level::Error);
    }
    ~SdkTest() override { logging::SetPrintedLevel(logging::Level::Verbose); }

    static Karvel::ZentroSettings& Settings() { return *Karvel::ZentroSettings::Instance(); }
    static Karvel::AdSettings& Ads() { return Settings().adSettings; }

    void Start() { App->Start("empty"); }
    /// Runs until second 7, by when every ad is loaded.
    void StartAds() {
        Start();
        RunTo(7);
        // A failed ASSERT leaves just this method; the calling test goes on.
        ASSERT_TRUE(Karvel::AdsManager::IsInitialized());
    }
    // Takes a moment, not a duration: RunTo(7) at second 2.5 runs for 4.5 seconds.
    void RunTo(double realTime) { RunSeconds(realTime - clocks::RealTime()); }

    /// The log's lines that hold the text.
    std::vector<std::string> Logged(std::string_view text) {
        // Lines may be logged from other threads, so the list is copied under the lock.
        const std::lock_guard held(_lock);
        std::vector<std::string> found = _lines;
        std::erase_if(found, [&](const std::string& line) { return line.find(text) == std::string::npos; });
        return found;
    }
    std::vector<std::string> Sent(std::string_view service) { return JournalOf(Folder.Path() / "data", service); }

    std::shared_ptr<WatchedMediation> Mediation = std::make_shared<WatchedMediation>();
    /// For the test's own subscriptions.
    Tracked Owner;

private:
    std::mutex _lock;
    std::vector<std::string> _lines;
    // Declared last and so destroyed first, while the lock and the lines its callback uses still
    // exist.
    std::shared_ptr<void> _listener = logging::Listen([this](logging::Level, std::string_view line) {
        const std::lock_guard held(_lock);
        _lines.emplace_back(line);
    });
};
