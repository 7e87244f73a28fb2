#pragma once

#include "framework/facades/advertisement.h"

/// Always has a rewarded ad, and answers at once with what the test has set.
class ScriptedAdvertisement : public Corvane::NullAdvertisement {
public:
    void ShowRewarded(RewardedResult onResult, const std::string& from, const std::string& unitId) override {
        LastShown = from + " " + unitId;
        onResult(Result);
    }
    bool IsRewardedReady() const override { return true; }
    bool HasNoAds() const override { return IsAdFree; }

    Corvane::RewardedState Result = Corvane::RewardedState::OnSuccess;
    bool IsAdFree = false;
    std::string LastShown;
};
