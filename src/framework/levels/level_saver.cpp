/*
 * Writes hand-made layouts as level files, the reverse of what LevelLoader does. FileText collects
 * the marked objects below a root, has each make its record through LevelKinds, and turns the
 * container into JSON, which SaveLevel stores under the level's name. LevelKinds must have its
 * rows by then, or saving throws.
 */
#include "framework/levels/level_saver.h"

#include <fmt/format.h>

#include <fstream>

#include "framework/levels/level_kinds.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/rotating_platform.h"
#include "platform/app_state.h"
#include "platform/content.h"

std::vector<Ref<SaveableLevelObjectMono>> SaveableLevelObjectMono::FindBelow(const SceneObject& root) {
    std::vector<Ref<SaveableLevelObjectMono>> found;
    for (const Ref<SceneObject>& child : root.Children()) {
        if (const auto marker = child->GetComponent<SaveableLevelObjectMono>()) found.push_back(marker);
        // Descends through marked and unmarked objects alike but stops at a rotating platform,
        // which is itself listed if marked. A parent comes before its children.
        if (!child->GetComponent<RotatingPlatform>()) std::ranges::copy(FindBelow(*child), std::back_inserter(found));
    }
    return found;
}

std::shared_ptr<SaveableLevelObject> SaveableLevelObjectMono::Save(const SceneObject& parent) const {
    const LevelKinds& kinds = AppState<LevelKinds>();
    const auto record = kinds.Create(kinds.KindOf(Object()));
    record->Save(Object(), parent);
    return record;
}

void LevelSaver::Describe(Fields<LevelSaver>& fields) {
    fields.Add("ID", &LevelSaver::ID);
    fields.Require([](const LevelSaver& saver) { return saver.ID >= 1; }, "a level's ID is 1 or more");
}

std::map<int, Ref<LevelSaver>> LevelSaver::FindLayouts() {
    std::map<int, Ref<LevelSaver>> layouts;
    for (const std::string& name : content::List("layouts")) {
        const Ref<LevelSaver> saver = LoadTemplate(name)->GetComponent<LevelSaver>();
        // Objects without a LevelSaver are skipped. A second layout with the same ID is an error,
        // since both would write the same file.
        if (saver && !layouts.emplace(saver->ID, saver).second) {
            throw ContentError(fmt::format("{}: another layout has the ID {} already", name, saver->ID));
        }
    }
    return layouts;
}

std::string LevelSaver::FileText(const SceneObject& root, int id) {
    LevelSaveContainer level;
    level.LevelID = id;
    for (const auto& element : SaveableLevelObjectMono::FindBelow(root))
        level.SaveableObjectList.push_back(element->Save(root));
    return ToJson(ToNode(level));
}

void LevelSaver::SaveLevel(const std::filesystem::path& folder) const {
    // The text is made before the folder or file is touched, so an element that cannot be saved
    // leaves the old file as it was.
    const std::string text = FileText(Object(), ID);
    const std::filesystem::path path = folder / (LevelLoader::LevelName(ID) + ".json");
    std::filesystem::create_directories(folder);
    // The flush brings write errors out while the stream can still be tested.
    if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}
