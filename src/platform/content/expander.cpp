/*
 * Expands content by recursion: an object starts as a copy of the expanded file that its `use`
 * names, and its own members are then laid over that copy. Expanded object files are kept by the
 * text of their reference and shared by later uses, while asset files are expanded anew at each
 * call. The set of names under way turns a circle of uses into an error instead of endless
 * recursion. Nodes made on the way are given the place of a written one, so that later errors can
 * point at it.
 */
#include "platform/content/expander.h"

#include "platform/content.h"

namespace {

// Only two maps merge; in any other pairing the upper node wins whole, so a list replaces a list.
// {size: 84} over {size: 60, wrap: true} gives {size: 84, wrap: true}.
void merge(Node& base, const Node& over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    for (const Node& member : over.AsMap()) {
        Node* inherited = base.Find(member.Key());
        inherited ? merge(*inherited, member) : void(base.Set(member.Key(), member));
    }
}

Node& ensure(Node& map, const char* key, Node empty) {
    Node* member = map.Find(key);
    return member ? *member : map.Set(key, std::move(empty));
}

void layOverComponent(Node& object, const std::string& className, Node fields) {
    Node& components = ensure(object, "components", Node::Map());
    if (fields.IsText() && fields.AsText() == "remove") {
        if (!components.Find(className)) fields.Fail("there is no such component to remove");
        return components.Remove(className);
    }
    // A component with nothing after its colon is null in YAML and counts as one without
    // overrides.
    if (fields.IsNull()) fields = Node::Map().PlaceAt(fields);
    // The new class starts with the fields of the old one: over an inherited `Image: {color:
    // red}`, `Glow: {replaces: Image}` yields Glow with that colour and no Image.
    if (const Node* replaced = fields.Find("replaces")) {
        const Node* inherited = components.Find(replaced->AsText());
        if (!inherited) replaced->Fail("there is no such component to replace");
        components.Set(className, Node(*inherited).PlaceAt(fields));
        components.Remove(replaced->AsText());
        // Comes last, as `replaced` points into `fields` and is read until here.
        fields.Remove("replaces");
    }
    Node* inherited = components.Find(className);
    Node& component = inherited ? *inherited : components.Set(className, Node::Map().PlaceAt(fields));
    // Called for its check alone: without it, merge would let a text or a list take the place of
    // the whole component.
    fields.AsMap();
    merge(component, fields);
}

// `bind: Menu` and `bind: [Menu]` both become {Classes: [Menu]}. As lists do not merge, an
// override's classes replace the inherited ones.
Node bindingFields(const Node& classes) {
    Node list = classes.IsList() ? classes : Node::List().PlaceAt(classes);
    if (!classes.IsList()) list.Append(classes);
    Node fields = Node::Map().PlaceAt(classes);
    fields.Set("Classes", list);
    return fields;
}

// `among` limits the search to the first so many children; the first match wins.
Node* findChild(Node& parent, std::string_view name, size_t among = SIZE_MAX) {
    Node* children = parent.Find("children");
    for (size_t i = 0; children && i < std::min(among, children->Items().size()); ++i) {
        const Node* childName = children->Items()[i].Find("name");
        if (childName && childName->AsText() == name) return &children->Items()[i];
    }
    return nullptr;
}

/// A whole file, or with `file#entry` one of its entries.
const Node& documentAt(const Node& reference) {
    const std::string& name = reference.AsText();
    const size_t hash = name.find('#');
    const std::string file = name.substr(0, hash);
    // Asked first, so that a missing file is reported at the reference to it.
    if (!content::Exists(file)) reference.Fail("there is no content file " + file + ".yaml");
    if (hash == name.npos) return content::Document(file);
    const Node* entry = content::Document(file).Find(name.substr(hash + 1));
    if (!entry) reference.Fail("there is no entry " + name);
    return *entry;
}

std::string fileOf(const Node& reference) {
    const std::string& name = reference.AsText();
    return name.substr(0, name.find('#')) + ".yaml";
}

}  // namespace

class Expander::Entering {
public:
    Entering(Expander& expander, const Node& reference) : _underWay(expander._underWay), _name(reference.AsText()) {
        // A name already in the set belongs to a call further up the stack. As this constructor
        // then throws, the destructor does not run, and the mark stays for the call that set it.
        if (!_underWay.insert(_name).second) reference.Fail(_name + " uses itself, directly or through other files");
    }
    ~Entering() { _underWay.erase(_name); }

private:
    std::set<std::string>& _underWay;
    std::string _name;
};

const Node& Expander::ObjectFile(const Node& reference) {
    const std::string& name = reference.AsText();
    if (const auto known = _objects.find(name); known != _objects.end()) return known->second;
    const Entering entering(*this, reference);
    const Node& written = documentAt(reference);
    Node expanded = object(written);
    // Unless the file itself writes a name, the last part of the reference serves, even over a
    // name inherited through `use`: "templates/saw" gives "saw", "props#lid" gives "lid".
    if (!written.Find("name")) expanded.Set("name", name.substr(name.find_last_of("/#") + 1));
    // Stored only now, as expanding may add other files first. A std::map does not move its
    // entries, so references returned earlier stay good.
    return _objects.emplace(name, std::move(expanded)).first->second;
}

Node Expander::AssetFile(const Node& reference) {
    const Entering entering(*this, reference);
    return Asset(documentAt(reference));
}

Node Expander::Asset(const Node& written) {
    const Node* used = written.Find("use");
    if (!used) return written;
    Node expanded = AssetFile(*used);
    merge(expanded, written);
    // The merge has just brought in the written `use`, which is now dealt with.
    expanded.Remove("use");
    return expanded.PlaceAt(written);
}

// `used` collects the files an object came from, innermost first: an object that uses A, which
// uses B, ends with [B.yaml, A.yaml].
Node Expander::object(const Node& written) {
    const Node* used = written.Find("use");
    Node expanded = used ? ObjectFile(*used) : Node::Map();
    layOver(expanded.PlaceAt(written), written);
    // The builder keeps a plain name that a template's file writes within each copy of that template.
    if (used) ensure(expanded, "used", Node::List()).Append(Node(fileOf(*used)));
    return expanded;
}

void Expander::layOver(Node& base, const Node& written) {
    for (const Node& member : written.AsMap()) {
        const std::string& key = member.Key();
        if (key == "rect") {
            layOverComponent(base, "Rect", member);
        } else if (key == "bind") {
            layOverComponent(base, "SceneBinding", bindingFields(member));
        } else if (key == "components") {
            for (const Node& component : member.AsMap()) layOverComponent(base, component.Key(), component);
        } else if (key == "children") {
            // Counted before any child is added, so only inherited children match by name. Two new
            // children called Coin in one list stay two objects, where the second would otherwise
            // be laid over the first.
            const size_t inheritedCount = ensure(base, "children", Node::List()).Items().size();
            for (const Node& child : member.AsList()) layOverChild(base, child, inheritedCount);
        } else if (key != "use" && key != "used") {
            base.Set(key, member);
        }
    }
}

// A name with slashes reaches into inherited children; only its last step may be a new object.
void Expander::layOverChild(Node& parent, const Node& written, size_t inheritedCount) {
    const Node* name = written.Find("name");
    if (const size_t slash = name ? name->AsText().find('/') : std::string::npos; slash != std::string::npos) {
        Node* next = findChild(parent, name->AsText().substr(0, slash));
        if (!next) name->Fail("there is no child " + name->AsText().substr(0, slash));
        Node rest = written;
        rest.Set("name", Node(name->AsText().substr(slash + 1)).PlaceAt(*name));
        // Peels off one step: "Lid/Handle" becomes "Handle" within Lid. The place of the name is
        // kept for errors further down.
        return layOverChild(*next, rest, SIZE_MAX);
    }

    Node* inherited = name ? findChild(parent, name->AsText(), inheritedCount) : nullptr;
    if (!inherited && written.Find("remove")) written.Fail("there is no such child to remove");
    // An unknown or missing name adds a child. A known one with `use` is built afresh in the same
    // position, losing all it inherited; without `use` it is overridden member by member.
    if (!inherited) {
        ensure(parent, "children", Node::List()).Append(object(written));
    } else if (written.Find("use")) {
        *inherited = object(written);
    } else {
        layOver(*inherited, written);
    }
}
