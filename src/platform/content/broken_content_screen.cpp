/*
 * Parses a small object tree from YAML held in the code, builds it with TreeBuilder and puts an
 * error message on it. The Place and Reason labels carry no text in that YAML; they get theirs
 * last, from the two halves into which the message is split.
 */
#include "platform/content/broken_content_screen.h"

#include <fmt/format.h>

#include <regex>

#include "platform/canvas/label.h"
#include "platform/content/tree_builder.h"

namespace {

// Written here rather than in content, its colours too (ink, cream and amber), as the content may be what is broken.
constexpr const char* kScreen = R"(
children:
  - name: BrokenContent
    components: {Canvas: {}, CanvasScaler: {}}
    children:
      - name: Backdrop
        components: {Rect: {anchor: fill}, Image: {color: "#1B2450"}}
      - name: Title
        components:
          Rect: {anchor: top, pos: [0, -620], size: [920, 120]}
          Label: {text: The game cannot start, size: 84, color: "#FFF6E3"}
      - name: Place
        components:
          Rect: {anchor: top, pivot: top, pos: [0, -740], size: [920, 160]}
          Label: {size: 60, wrap: true, align: top, color: "#FFB629"}
      - name: Reason
        components:
          Rect: {anchor: top, pivot: top, pos: [0, -920], size: [920, 700]}
          Label: {size: 56, min_size: 32, wrap: true, align: top, color: "#FFF6E3"}
      - name: Hint
        components:
          Rect: {anchor: bottom, pos: [0, 420], size: [920, 80]}
          Label: {text: Close the game to quit., size: 44, color: "#FFF6E3B0"}
)";

struct Problem {
    std::string Place;
    std::string Reason;
};

/// Content's errors begin with "file:line: " or "file: ".
Problem split(const std::string& problem) {
    static const std::regex kPlaced(R"(^([^\s:]+\.[a-z]+):(?:([0-9]+):)? (.+)$)");
    std::smatch parts;
    if (!std::regex_match(problem, parts, kPlaced)) return {"", problem};
    const std::string file = parts[1];
    return {parts[2].matched ? fmt::format("{}, line {}", file, parts[2].str()) : file, parts[3]};
}

}  // namespace

std::unique_ptr<SceneObject> MakeBrokenContentScreen(const std::string& problem) {
    const Node description = ParseYaml(kScreen, "the broken content screen");
    TreeBuilder builder;
    std::unique_ptr<SceneObject> screen = builder.MakeObjects(description);
    builder.ReadFields();
    const auto [place, reason] = split(problem);
    // These paths follow the names in kScreen, and the results are used unchecked, so a renamed
    // object there must be renamed here too.
    screen->Find("BrokenContent/Place")->GetComponent<Label>()->SetText(place);
    screen->Find("BrokenContent/Reason")->GetComponent<Label>()->SetText(reason);
    return screen;
}
