#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/task.h"

class CanvasGroup;

namespace Corvane {

/// Base of popups: shown at once, hidden with a fade. Set a popup up in OnInit, which runs before its first OnShow
/// even when the popup starts inactive; an override of OnCreate must call Init.
///
/// One popup comes in at a time: one that is shown while another is still fading out under Hide counts as shown at
/// once, but can be neither seen nor touched until the other has gone.
class IPopup : public Component {
public:
    static void Describe(Fields<IPopup>& fields);

    void Init();
    /// `onHide` replaces any earlier callback and runs each time the popup has gone. A running fade is called off.
    void Show(std::function<void()> onHide = {});
    /// Stops taking input at once, then fades in unscaled time and deactivates the object.
    void Hide(float delay = 0);
    /// Fades in scaled time, but stays active and counts as shown.
    void HideAlpha();
    void HideWithoutAnim();

    bool IsShown() const { return _isShow; }
    /// On its way out under Hide, and still to be seen.
    bool IsFadingOut() const;

protected:
    void OnCreate() override { Init(); }

    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    /// The one on the popup's own object, unless content names another.
    Ref<CanvasGroup> canvasGroup;

private:
    void beginHiding();
    void setTakesInput(bool takesInput);
    void reportHidden();
    void setFadingOut(bool isFadingOut);
    void appear();
    Task appearWhenOthersHaveGone(CancelToken token);

    std::function<void()> _onHide;
    CancelSource _pendingAppearance;
    bool _isInit = false;
    bool _isShow = false;
    bool _isFadingOut = false;
};

}  // namespace Corvane
