#pragma once

#include "framework/levels/saveable_level_object.h"

/// For each kind of element, the record class that level files hold it in and the component by which the writer knows
/// it. The app fills AppState<LevelKinds>() at start; the writer takes the first row whose component an element has.
class LevelKinds {
public:
    /// A component that is always of the one kind.
    template <class Record, class Element>
    void Add(LevelObjectTypes type) {
        addRecord<Record>(type);
        _recognizers.push_back(
            [type](const SceneObject& object) { return object.GetComponent<Element>() ? Match(type) : Match(); });
    }

    /// A component that tells its kind in its own `LevelObjectType`.
    template <class Record, class Element>
    void AddFamily(std::initializer_list<LevelObjectTypes> types) {
        for (LevelObjectTypes type : types) addRecord<Record>(type);
        _recognizers.push_back([](const SceneObject& object) {
            const Ref<Element> element = object.GetComponent<Element>();
            return element ? Match(element->LevelObjectType) : Match();
        });
    }

    /// These throw ContentError for a kind that has no row.
    std::shared_ptr<SaveableLevelObject> Create(LevelObjectTypes type) const;
    std::shared_ptr<SaveableLevelObject> Read(const Node& element) const;
    Node Write(const SaveableLevelObject& record) const;
    LevelObjectTypes KindOf(const SceneObject& placed) const;

private:
    using Match = std::optional<LevelObjectTypes>;

    struct RecordClass {
        SaveableLevelObject* (*Create)();
        const FieldList& (*Fields)();
    };

    template <class Record>
    void addRecord(LevelObjectTypes type) {
        _records[type] = {[]() -> SaveableLevelObject* { return new Record(); }, FieldsOf<Record>};
    }
    const RecordClass& recordClassOf(LevelObjectTypes type) const;

    std::map<LevelObjectTypes, RecordClass> _records;
    std::vector<std::function<Match(const SceneObject&)>> _recognizers;
};
