#pragma once

#include "platform/service.h"
#include "platform/task.h"

class RateUsData;

namespace Corvane {

class GameSettingData;
class LevelManager;
class SaveManager;

/// Asks for a review in the store, once in the life of an install.
class RateUsManager : public Service {
public:
    void Construct(Ref<SaveManager> saveManager, Ref<GameSettingData> gameSettingData, Ref<LevelManager> levelManager);

    bool IsReady() const;
    /// Counts as asked even when the store fails to show its form.
    void Show();

private:
    Task requestReview();

    Ref<SaveManager> _saveManager;
    Ref<RateUsData> _rateUsData;
    Ref<LevelManager> _levelManager;
};

}  // namespace Corvane
