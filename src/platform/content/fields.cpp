/*
 * Reads, writes, copies and searches objects through their FieldList, a table of members linked to
 * the table of the base class. Each step up that chain converts the object pointer with ToBase, as
 * a base's fields are located from the base part. Reading fills the members first and then looks
 * for empty references and broken rules; a context with an Unfilled list collects those two kinds
 * of fault, while others throw at once. The functions in detail serve the codecs.
 */
#include "platform/fields.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// Own fields come before the base's, so a name found in both goes to the derived class.
bool readMember(const FieldList& list, void* object, const Node& member, const ReadContext& context) {
    for (const FieldList::Field& field : list.Members) {
        if (member.Key() != field.Name) continue;
        field.Read(field.Locate(object, field.Member), member, context);
        return true;
    }
    return list.Base && readMember(*list.Base, list.ToBase(object), member, context);
}

/// Throws `fail`'s ContentError, or keeps it at `at` of those to be thrown later when the context asks for that.
template <class Fail>
void tell(const ReadContext& context, Fail fail, std::optional<size_t> at = std::nullopt) {
    try {
        fail();
    } catch (const ContentError& error) {
        if (!context.Unfilled) throw;
        // With two faults already kept, an object that adds two empty references puts them at 2
        // and 3; its broken rule, told with `at` 2, then goes in ahead of both.
        context.Unfilled->insert(context.Unfilled->begin() + at.value_or(context.Unfilled->size()), error);
    }
}

/// An object's first broken rule is what is told of it, ahead of the references that it leaves empty.
void checkRules(const FieldList& list, void* object, const Node& node, const ReadContext& context, size_t toldBefore) {
    for (const FieldList::Rule& rule : list.Rules) {
        if (!rule.Holds(object))
            return tell(
                context, [&] { node.Fail(rule.Problem); }, toldBefore);
    }
    if (list.Base) checkRules(*list.Base, list.ToBase(object), node, context, toldBefore);
}

void tellUnfilled(const Node& node, const char* field, const ReadContext& context) {
    tell(context, [&] {
        // Fail throws, so one of the two is told: at the field if it was written, for instance as
        // null, or else at the object.
        if (const Node* written = node.Find(field)) written->Fail("must refer to something");
        node.Fail(fmt::format("needs {} to refer to something", field));
    });
}

void checkFilled(const FieldList& list, void* object, const Node& node, const ReadContext& context) {
    for (const FieldList::Field& field : list.Members) {
        // A field without an IsEmpty function may stay empty.
        if (field.IsEmpty && field.IsEmpty(field.Locate(object, field.Member))) tellUnfilled(node, field.Name, context);
    }
    if (list.Base) checkFilled(*list.Base, list.ToBase(object), node, context);
}

}  // namespace

void FieldList::Read(void* object, const Node& node, const ReadContext& context) const {
    bool hasOwnField = false;
    for (const Node& member : node.AsMap()) {
        const bool isOwn = readMember(*this, object, member, context);
        if (!isOwn && !context.IgnoresUnknownFields) member.Fail(fmt::format("{} has no such field", Type->Name));
        hasOwnField = hasOwnField || isOwn;
    }
    // Matters where unknown fields are ignored, as they would have failed above otherwise. An
    // empty record passes, and one known field is enough.
    if (context.RefusesForeignRecords && !hasOwnField && !node.AsMap().empty()) {
        node.Fail(fmt::format("it holds none of the fields of {}", Type->Name));
    }
    // First, as a rule may follow a reference.
    const size_t toldBefore = context.Unfilled ? context.Unfilled->size() : 0;
    // A context that ignores unknown fields also leaves empty references untold, but the rules
    // below hold for it too.
    if (!context.IgnoresUnknownFields) checkFilled(*this, object, node, context);
    checkRules(*this, object, node, context, toldBefore);
}

Node FieldList::Write(const void* object) const {
    void* source = const_cast<void*>(object);
    // The base goes first, so where both have a field of one name, the derived class's value is
    // the one that stays.
    Node map = Base ? Base->Write(ToBase(source)) : Node::Map();
    for (const Field& field : Members) map.Set(field.Name, field.Write(field.Locate(source, field.Member)));
    return map;
}

void FieldList::Copy(void* to, const void* from, const CopyMap& copies) const {
    void* source = const_cast<void*>(from);
    if (Base) Base->Copy(ToBase(to), ToBase(source), copies);
    for (const Field& field : Members)
        field.Copy(field.Locate(to, field.Member), field.Locate(source, field.Member), copies);
}

// Goes from the derived class up to its bases and stops at the first visit that returns true.
bool FieldList::Search(void* object, const std::function<bool(const FieldList&, void*)>& visit) const {
    return visit(*this, object) || (Base && Base->Search(ToBase(object), visit));
}

namespace detail {

void ThrowNotWritable(TypeId type) {
    throw std::logic_error(fmt::format("a {} cannot be written out", type->Name));
}

int ReadEnum(const Node& node, const EnumTable& table, const ReadContext& context) {
    if (node.IsNumber()) {
        // Stored data may hold a number that this version has no name for; its reader decides what that means.
        const bool isNamed = table.ValueOf(table.NameOf(node.AsInt())).has_value();
        if (isNamed || context.IgnoresUnknownFields) return node.AsInt();
    } else if (const std::optional<int> value = table.ValueOf(node.AsText())) {
        return *value;
    }
    std::string names;
    for (const auto& entry : table.Entries()) names += (names.empty() ? "" : ", ") + entry.Name;
    node.Fail("expected one of " + names);
}

void ReadVector(float* components, int count, const Node& node) {
    // A single number skips the length check and fills all components: 2 read as three numbers
    // gives (2, 2, 2).
    if (!node.IsNumber() && std::ssize(node.AsList()) != count) node.Fail(fmt::format("expected {} numbers", count));
    for (int i = 0; i < count; ++i) components[i] = (node.IsNumber() ? node : node.AsList()[i]).AsFloat();
}

Node KeyAsValue(const Node& member, bool isText) {
    const std::string& key = member.Key();
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key has to be a number that fits an int: "12" becomes 12, while "12a", "1.5" and
    // an empty key stay text.
    const bool isNumber = !isText && error == std::errc() && end == key.data() + key.size();
    return (isNumber ? Node(number) : Node(key)).PlaceAt(member);
}

}  // namespace detail
