#include "app/app.h"

#include "app/registry/registry.h"
#include "platform/engine.h"
#include "platform/stores.h"
#include "platform/toast.h"

void SetUpGame(Engine& engine) {
    RegisterGameClasses(engine.Classes());
    engine.AfterFirstScene([] { stores::ShowNoticesWith([](const std::string& notice) { toast::Show(notice); }); });
}
