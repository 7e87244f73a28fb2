#pragma once

#include "platform/scene.h"

/// Lists the anchors on a platform.
class CenteredRotatingPlatform : public Component {
public:
    static void Describe(Fields<CenteredRotatingPlatform>& fields) {
        fields.Add("Parents", &CenteredRotatingPlatform::Parents);
    }

    std::vector<Ref<SceneObject>> Parents;
};
