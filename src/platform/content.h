#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fields.h"

class Component;

/// The files of the content folder. A name is a path within it; a YAML file's name leaves out ".yaml".
namespace content {

/// The file with this name and extension, if there is one. A name cannot lead out of the content folder.
std::optional<std::filesystem::path> FindFile(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);

bool Exists(std::string_view name);
/// Parsed at first use, as written, and good until the next change of scene. Throws ContentError when the file is
/// missing or broken.
const Node& Document(std::string_view name);
void ForgetDocuments();
/// The names of the files with that extension in and below a folder, without the extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");

/// The ".json" or ".txt" file of that name under resources/.
std::optional<std::string> ResourceText(std::string_view name);

}  // namespace content

/// What content gives a component of a tree being built, with the file and line of each field.
using ContentOf = std::function<const Node&(const Component&)>;

/// A component whose content can be judged only once the whole tree it stands in is read: the parts it names below it,
/// the animators it listens to. The builder calls it then; a fault is a ContentError, as Node::Fail throws.
class ChecksItsTree {
public:
    virtual void CheckTree(const ContentOf& contentOf) const = 0;

protected:
    ~ChecksItsTree() = default;
};

/// The object tree of a YAML file, to be copied with Instantiate. It is never active and gets no callbacks.
Ref<SceneObject> LoadTemplate(std::string_view name);

/// The one shared asset of a file, or of one entry of it ("art/materials#wood").
template <class T>
Ref<T> LoadAsset(std::string_view name) {
    return detail::ReadValue<Ref<T>>(Node(std::string(name)), {});
}

/// Every asset in and below a folder whose file says `class: T`. A file named like the folder counts too.
template <class T>
std::vector<Ref<T>> LoadAllAssets(std::string_view folder) {
    std::vector<std::string> names = content::List(folder);
    if (content::Exists(folder)) names.emplace_back(folder);
    std::vector<Ref<T>> assets;
    for (const std::string& name : names) {
        const Node* className = content::Document(name).Find("class");
        if (className && className->AsText() == TypeOf<T>()->Name) assets.push_back(LoadAsset<T>(name));
    }
    return assets;
}
