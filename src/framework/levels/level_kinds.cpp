/*
 * Turns level-file nodes into records and back through a table of record classes, and finds an
 * object's kind through a separate list of recognizers. Add and AddFamily fill both, so they must
 * run before a lookup.
 */
#include "framework/levels/level_kinds.h"

#include <fmt/format.h>

std::shared_ptr<SaveableLevelObject> LevelKinds::Create(LevelObjectTypes type) const {
    std::shared_ptr<SaveableLevelObject> record(recordClassOf(type).Create());
    // Write finds the field list by this stamp, so a record must not leave here without it.
    record->Type = type;
    return record;
}

std::shared_ptr<SaveableLevelObject> LevelKinds::Read(const Node& element) const {
    const auto type = FromNode<LevelObjectTypes>(element.At("Type"));
    const auto record = Create(type);
    // Casting to void* gives the address of the complete record, even if its base class sits at an
    // offset.
    recordClassOf(type).Fields().Read(dynamic_cast<void*>(record.get()), element, {.IgnoresUnknownFields = true});
    return record;
}

Node LevelKinds::Write(const SaveableLevelObject& record) const {
    return recordClassOf(record.Type).Fields().Write(dynamic_cast<const void*>(&record));
}

LevelObjectTypes LevelKinds::KindOf(const SceneObject& placed) const {
    for (const auto& recognize : _recognizers) {
        if (const Match type = recognize(placed)) return *type;
    }
    throw ContentError(fmt::format("{} has none of the components that a level file can hold", placed.Path()));
}

const LevelKinds::RecordClass& LevelKinds::recordClassOf(LevelObjectTypes type) const {
    const auto found = _records.find(type);
    if (found == _records.end()) throw ContentError(fmt::format("unknown kind of element: {}", EnumName(type)));
    return found->second;
}
