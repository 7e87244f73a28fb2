/*
 * Asks for a store review when the active level is the configured one, the saved flag is unset and
 * there is a connection. Show starts the request and sets the flag without waiting for the
 * outcome, while the task polls once a frame and then launches the form.
 */
#include "live/offers/rate_us_manager.h"

#include "common/utilities/check_internet.h"
#include "framework/levels/level_manager.h"
#include "framework/save/save_manager.h"
#include "framework/startup/game_setting_data.h"
#include "platform/app_state.h"
#include "platform/store_review.h"

namespace Corvane {
namespace {

constexpr const char* kAskedKey = "RateUs";

}  // namespace

void RateUsManager::Construct(Ref<SaveManager> saveManager, Ref<GameSettingData> gameSettingData,
                              Ref<LevelManager> levelManager) {
    _saveManager = saveManager;
    _rateUsData = gameSettingData->RateUsData;
    _levelManager = levelManager;
}

bool RateUsManager::IsReady() const {
    // The data is tested first because the next check reads it.
    return _rateUsData && _levelManager->GetActiveLevelIndex() == _rateUsData->LevelToAppear &&
           _saveManager->Load(kAskedKey, 0) <= 0 && CheckInternet::State();
}

void RateUsManager::Show() {
    requestReview();
    _saveManager->Save(kAskedKey, 1);
}

Task RateUsManager::requestReview() {
    const std::shared_ptr<const ReviewOperation> request = Seam<IStoreReview>().RequestFlow();
    while (!request->IsDone) co_await NextFrame();
    // An error ends the task quietly.
    if (request->Error.empty()) Seam<IStoreReview>().LaunchFlow(request->Info);
}

}  // namespace Corvane
