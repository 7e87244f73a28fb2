#pragma once

#include "framework/ui/popup.h"
#include "platform/tween/handle.h"

class Image;
class LevelLoadingManager;
class SignalBus;

namespace Corvane {
class LevelManager;
}

/// Covers the change of level. Its bar runs for every build, seen or not, and ends the load when it is full.
class LevelLoadingPopup : public Corvane::IPopup {
public:
    static void Describe(Fields<LevelLoadingPopup>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::LevelManager> levelManager,
                   Ref<LevelLoadingManager> levelLoadingManager);

private:
    void OnShow() override;
    int elementCount() const;
    void onBuildStarted();
    void fillTo(float target);
    void resetBar();
    Task hideAfter(float realSeconds, CancelToken token);

    Ref<Image> _fillImage;

    Ref<SignalBus> _signalBus;
    Ref<Corvane::LevelManager> _levelManager;
    Ref<LevelLoadingManager> _levelLoadingManager;
    Tween _fillTween;
    CancelSource _hiding;
};
