/*
 * Keeps at most one toast, replacing the earlier object with a fresh one from the template.
 */
#include "platform/toast.h"

#include "platform/app_state.h"
#include "platform/canvas/toast_view.h"
#include "platform/content.h"
#include "platform/scene.h"

namespace {

struct Toasts {
    Ref<SceneObject> Shown;
};

}  // namespace

void toast::Show(std::string text, std::optional<Color> color, std::function<void()> onShown) {
    // A reference into the app state, so the assignment below records the new toast for the next
    // call.
    Ref<SceneObject>& shown = AppState<Toasts>().Shown;
    if (shown) shown->SetActive(false);
    Destroy(shown);
    shown = Instantiate(LoadTemplate("ui/toast"));
    KeepAcrossScenes(shown);
    shown->GetComponent<ToastView>()->Present(std::move(text), color, std::move(onShown));
}
