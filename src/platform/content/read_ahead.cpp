#include "platform/content/read_ahead.h"

#include "platform/content.h"

namespace {

constexpr int kValuesPerStep = 1200;

}  // namespace

void ReadAhead::Step() {
    for (int values = 0; values < kValuesPerStep && !IsDone();) values += read(_names[_next++]);
}

int ReadAhead::read(std::string name) {
    try {
        return followReferences(content::Document(name));
    } catch (const ContentError&) {
        // Whoever needs the file meets the fault again, and knows where to report it.
        return 0;
    }
}

// Gives the number of values looked at.
int ReadAhead::followReferences(const Node& node) {
    int values = 1;
    if (node.IsMap() || node.IsList()) {
        for (const Node& item : node.IsMap() ? node.AsMap() : node.AsList()) values += followReferences(item);
    } else if (node.IsText() && node.AsText().find('/') != std::string::npos) {
        const std::string name = node.AsText().substr(0, node.AsText().find('#'));
        if (_seen.insert(name).second && content::Exists(name)) _names.push_back(name);
    }
    return values;
}
