#pragma once

#include <string>
#include <vector>

#include "runner/core/core_obj.h"

namespace Corvane {
class SaveManager;
}

namespace game {

/// A saved counter that climbs through levels, each of which covers a range of the amount collected.
class DataUp : public quelbo::runner::CoreObj {
public:
    struct Item {
        struct ResourceItem {
            static void Describe(Fields<ResourceItem>& fields);

            std::string Id;
            Ref<SceneObject> Go;
        };

        static void Describe(Fields<Item>& fields);

        bool IsLast() const { return Next == nullptr; }
        /// Letter case is ignored.
        Ref<SceneObject> GetResource(std::string_view id) const;

        /// These two are set by the first addition.
        int Index = 0;
        const Item* Next = nullptr;
        float Start = 1;
        /// The last item has no upper bound, whatever this says.
        float End = 1;
        std::vector<ResourceItem> Resources;
    };

    static void Describe(Fields<DataUp>& fields);
    void Construct(Ref<Corvane::SaveManager> saveManager) { _saveManager = saveManager; }

    void AddCollect(float amount, bool save, bool callMerge);
    void Save();
    /// Leaves `Collected` as it is.
    float Load() const;

    /// -1 until the amount has reached a level.
    int CurrLevel() const { return _currLevel; }
    /// Null, and the ratio 0, until the amount has reached a level.
    const Item* GetCurrent() const { return _currLevel < 0 ? nullptr : &Items.at(_currLevel); }
    float GetCurrentRatio() const;

    std::vector<Item> Items;
    float Collected = 0;
    /// The save key.
    std::string Id;

protected:
    virtual void preInitData() {}
    virtual void dispatchNewLevelEvent(bool /*callMerge*/) {}
    virtual void dispatchCollectedEvent();

private:
    void linkItems();

    Ref<Corvane::SaveManager> _saveManager;
    bool _isListInited = false;
    int _currLevel = -1;
};

struct DataUpCollectedEvent {
    const DataUp::Item* current = nullptr;
};

struct EvolveEvent {
    const DataUp::Item* current = nullptr;
};

}  // namespace game
