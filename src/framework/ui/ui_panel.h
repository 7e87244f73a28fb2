#pragma once

#include "platform/component.h"

class CanvasGroup;

namespace Corvane {

/// Base of the full-screen panels, which fade in unscaled time and show one sub-panel at a time. Its object needs a
/// CanvasGroup. An override of OnCreate or OnEnable must call this class's.
class UIPanel : public Component {
public:
    struct InfoSubPanel {
        static void Describe(Fields<InfoSubPanel>& fields);

        /// Only a label: sub-panels are addressed by their position in the list.
        int Id = 0;
        Ref<SceneObject> Target;
    };

    static void Describe(Fields<UIPanel>& fields);

    /// The caller activates the object first.
    void Open(float duration, float delay);
    /// With both 0 the panel is gone before the call returns.
    void Close(float duration, float delay);
    void OpenSub(int id);

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual void BeforeOpen() { hideAllSubs(); }
    /// These two run when the fade starts, not when it ends.
    virtual void AfterOpen() {}
    virtual void AfterClose() {}
    virtual void OnSubOpened(int /*position*/) {}
    virtual void OnSubClosed(int /*position*/) {}

    void hideAllSubs();
    void setActiveSub(int id, bool isActive);
    void setActiveSub(const Ref<SceneObject>& sub, bool isActive) { setActiveSub(getIndexSub(sub), isActive); }
    /// -1 when it is not in the list.
    int getIndexSub(const Ref<SceneObject>& sub) const;

    std::vector<InfoSubPanel> _subPanels;
    /// The one opened last, even when it has been hidden since.
    Ref<SceneObject> currSub;

private:
    bool hasSub(int id) const { return id >= 0 && id < std::ssize(_subPanels); }

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Corvane
