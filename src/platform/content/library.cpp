/*
 * Builds templates and assets on first request, keeps one instance for each key, and resolves the
 * references that content makes to them. An entry is listed before its fields are read, so reading
 * can come back to the same entry without building it twice. Problems that only prevent copying
 * are stored beside a finished template and thrown when CheckCopyable is asked.
 */
#include "platform/content/library.h"

#include <fmt/format.h>

#include "platform/app_state.h"
#include "platform/class_registry.h"
#include "platform/content.h"
#include "platform/content/tree_builder.h"

namespace {

/// Lists an entry while its fields are read, since they may refer back to it, and takes it out again if that fails.
template <class T, class Read>
T& listWhileReading(std::map<std::string, std::unique_ptr<T>>& entries, const std::string& key,
                    std::unique_ptr<T> entry, Read read) {
    T& listed = *(entries[key] = std::move(entry));
    try {
        read(listed);
    } catch (...) {
        entries.erase(key);
        throw;
    }
    return listed;
}

detail::AssetKind namedKind(const Node& className, detail::AssetKind expected) {
    // The expected class itself is accepted without a registry lookup. Whether another class fits
    // is not tested here but by `matches` in ReadAssetRef, once the asset exists.
    if (className.AsText() == expected.Fields().Type->Name) return expected;
    const detail::AssetKind* kind = AppState<ClassRegistry>().FindAsset(className.AsText());
    if (!kind)
        className.Fail(fmt::format("expected {} or a registered class derived from it", expected.Fields().Type->Name));
    return *kind;
}

}  // namespace

SceneObject& Library::Template(const Node& reference) {
    if (const auto known = _templates.find(reference.AsText()); known != _templates.end()) return *known->second;
    TreeBuilder builder;
    // The objects are made before the template is listed, so a reference met in ReadFields finds a
    // tree with its full shape.
    SceneObject& made = listWhileReading(_templates, reference.AsText(), builder.MakeObjects(Description(reference)),
                                         [&](SceneObject&) { builder.ReadFields(); });
    // Only the first problem is kept, and the template stays listed and usable for everything but
    // copying.
    if (!builder.Unfilled().empty()) _unfilled.emplace(&made, builder.Unfilled().front());
    return made;
}

void Library::CheckCopyable(const SceneObject& object) const {
    if (const ContentError* problem = ProblemOf(object)) throw *problem;
}

const ContentError* Library::ProblemOf(const SceneObject& object) const {
    if (_unfilled.empty()) return nullptr;
    // Problems are stored under the root of a template, so any object inside it has to be traced
    // up to that root first.
    const SceneObject* root = &object;
    while (const Ref<SceneObject> parent = root->Parent()) root = parent.Get();
    const auto unfilled = _unfilled.find(root);
    return unfilled == _unfilled.end() ? nullptr : &unfilled->second;
}

Asset& Library::AssetAt(const Node& reference, detail::AssetKind kind) {
    // The type name keeps equal inline text for two expected types apart: `{a: "b"}` wanted as X
    // gets the key `X{"a":"b"}`. A file is listed by its name alone, whichever type is asked for.
    const std::string key =
        reference.IsMap() ? std::string(kind.Fields().Type->Name) + ToJson(reference) : reference.AsText();
    if (const auto known = _assets.find(key); known != _assets.end()) return *known->second;
    return build(reference.IsMap() ? _expander.Asset(reference) : _expander.AssetFile(reference), kind, key);
}

void Library::ForgetDescriptions() {
    // References from Description or content::Document must not be used after this. A TreeBuilder
    // holds pointers into descriptions until its fields are read.
    _expander = {};
    content::ForgetDocuments();
}

Asset& Library::build(Node fields, detail::AssetKind kind, const std::string& key) {
    if (const Node* className = fields.Find("class")) {
        // The name must be looked up before the removal, which destroys the node that `className`
        // points to. `fields` is this call's own copy, so the shared description keeps its
        // "class".
        kind = namedKind(*className, kind);
        fields.Remove("class");
    }
    if (!kind.Create) fields.Fail("\"class\" is missing");
    // dynamic_cast<void*> gives the address of the complete object, whatever class was created.
    return listWhileReading(_assets, key, std::unique_ptr<Asset>(kind.Create()),
                            [&](Asset& asset) { kind.Fields().Read(dynamic_cast<void*>(&asset), fields, {}); });
}

Ref<SceneObject> LoadTemplate(std::string_view name) {
    return AppState<Library>().Template(std::string(name));
}

Tracked& detail::ReadAssetRef(const Node& node, AssetKind kind, Matcher matches) {
    Asset& asset = AppState<Library>().AssetAt(node, kind);
    // Tested on each request, since a file may have been loaded earlier for another type.
    if (!matches(asset)) node.Fail(fmt::format("expected a {}, not a {}", kind.Fields().Type->Name, asset.DebugName()));
    return asset;
}

Tracked& detail::ReadSceneRef(const Node& node, const ReadContext& context, TypeId type, Matcher matches) {
    SceneObject& object = TreeBuilder::Locate(node, context.Origin, context.Tree);
    // What refers to a template that cannot be copied cannot do its work either: a scene is stopped as it loads, and
    // a template that refers to it cannot be copied in turn.
    if (context.Unfilled) {
        // A template still being read has no entry yet, so its references to itself add nothing.
        if (const ContentError* problem = AppState<Library>().ProblemOf(object)) context.Unfilled->push_back(*problem);
    }
    // The object itself comes first, then its components in order; the first match wins.
    if (matches(object)) return object;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (matches(object.ComponentAt(i))) return object.ComponentAt(i);
    }
    node.Fail(fmt::format("{} has no {}", object.Path(), type->Name));
}
