#pragma once

#include <functional>

#include "platform/fields.h"
#include "platform/task.h"

/// settings/standins. Times are real seconds.
struct StandInSettings : Asset {
    struct Ad {
        static void Describe(Fields<Ad>& fields);

        Ref<SceneObject> View;
        float LoadSeconds = 0;
        float ShowSeconds = 0;
        double Revenue = 0;
    };

    static void Describe(Fields<StandInSettings>& fields);
    static const StandInSettings& Current();

    /// How long a service takes to start or to answer.
    float AnswerSeconds = 0;
    Ad Banner, Interstitial, Rewarded, AudioLogo;

private:
    bool hasWorkingViews() const;
};

/// Base of the local stand-ins for outside services. None of them calls anybody.
class StandIn : public Tracked {
protected:
    /// In a later frame, however short the time.
    Task after(float seconds, std::function<void()> action, CancelToken token = CancelToken());
    void answer(std::function<void()> action);
    /// For callbacks that a real service makes on a thread of its own. The frame waits for that thread, so that a run
    /// stays repeatable.
    void answerFromAnotherThread(std::function<void()> action);
};
