#pragma once

#include "framework/levels/saveable_level_object.h"
#include "runner/elements/level_element.h"

namespace game {

/// What a level file holds of every shootable element. Of its switches, only 1 is on.
struct LevelElementSaveData : ILevelSaveData {
    static void Describe(Fields<LevelElementSaveData>& fields);

    float Value = 0;
    int MaxValue = 0;
    float MultiplierShoot = 0;
    int HealthEnabled = 0;
    float Health = 0;
    int MoverEnabled = 0;
    float MoverSpeedX = 0;
    float MoverSpeedZ = 0;
    float MoverLimitXMin = 0;
    float MoverLimitXMax = 0;
    float MoverLimitZMin = 0;
    float MoverLimitZMax = 0;
};

}  // namespace game

class LevelElementSL : public SaveableLevelObject {
protected:
    virtual Ref<quelbo::runner::LevelElement> LoadLevelElement(const game::LevelElementSaveData& data);
    void SaveLevelElement(game::LevelElementSaveData& data) const;
};

/// The record class of one kind of Element, whose "Data" is a Record. A subclass moves only the kind's own settings.
template <class Element, class Record>
class ElementRecord : public LevelElementSL {
public:
    static void Describe(Fields<ElementRecord>& fields) { fields.Add("Data", &ElementRecord::Data); }

    Record Data;

protected:
    virtual void loadOwn(Element&) const {}
    virtual void saveOwn(const Element&) {}

private:
    void OnLoad() final {
        const Ref<Element> element = getComponentOnLoad<Element>();
        LoadLevelElement(Data);
        loadOwn(*element);
        element->LoadFromLevelSave(Data);
    }

    void OnSave() final {
        Data = Record();
        saveOwn(*getComponentOnSave<Element>());
        SaveLevelElement(Data);
    }
};
