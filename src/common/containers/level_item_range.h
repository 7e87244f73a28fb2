/*
 * Plain data that ties a range to an item index and a scene object, with its fields registered by
 * name.
 */
#pragma once

#include "platform/scene.h"

struct LevelItemRange {
    static void Describe(Fields<LevelItemRange>& fields) {
        fields.Add("Range", &LevelItemRange::Range)
            .Add("ItemIndex", &LevelItemRange::ItemIndex)
            .Add("ItemObject", &LevelItemRange::ItemObject);
    }

    Vec2 Range{0};
    int ItemIndex = 0;
    Ref<SceneObject> ItemObject;
};
