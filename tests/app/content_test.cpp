/*
 * Checks the content files against the code: scenes, templates and levels must load, no file may
 * lie unused, and the effects, poses, sounds and tags that the code asks for must exist. The
 * search for unused files walks a graph. It starts from the names that code opens, the scenes, the
 * widgets and the layouts that carry a level saver, and follows the texts in each document that
 * name further files.
 */
#include <set>

#include "framework/flow/level_prefab.h"
#include "framework/levels/level_kinds.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/level_loader_prefab_settings.h"
#include "framework/levels/level_saver.h"
#include "framework/sound/audio_clips.h"
#include "game/data/camera_id.h"
#include "platform/content.h"
#include "runner/camera/camera_manager.h"
#include "runner/effects/particles.h"
#include "support/game_test.h"
#include "template_runner/tags.h"

namespace {

using Names = std::set<std::string>;

/// What the code opens by name. Any other file is reached from these, from a scene or from a level's layout.
const Names kOpenedByCode{"art/colors",
                          "resources/CalendarRepository",
                          "resources/LevelContainer",
                          "resources/VideoList",
                          "resources/ZentroSettings",
                          "settings/engine",
                          "settings/physics",
                          "settings/standins",
                          "ui/toast"};

/// Calls `visit` with every text in a document, and the key under which it stands.
void forEachText(const Node& node, const std::function<void(const std::string& key, const std::string& text)>& visit) {
    // A node that is neither text, list nor map, such as a number, is passed over.
    if (node.IsText()) visit(node.Key(), node.AsText());
    if (!node.IsList() && !node.IsMap()) return;
    for (const Node& item : node.IsMap() ? node.AsMap() : node.AsList()) forEachText(item, visit);
}

/// "model:templates/x" and "art/skies#night" name the files templates/x and art/skies.
std::string fileNamedBy(std::string text) {
    // The colon is at index 5, so six characters go and "model:templates/x" becomes "templates/x".
    if (text.starts_with("model:")) text.erase(0, text.find(':') + 1);
    // Without a '#', find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('#'));
}

// Adds a name to `reached` and follows, depth first, what its document refers to.
void reach(const std::string& file, Names& reached) {
    // Inserting comes first, so a second visit ends here and documents that name each other cannot
    // recurse forever. Names that are no document stay in the set too. The check of the sprites
    // needs this, as content names them without the leading "art/".
    if (!reached.insert(file).second || file.find('/') == std::string::npos || !content::Exists(file)) return;
    forEachText(content::Document(file), [&](auto&, const std::string& text) { reach(fileNamedBy(text), reached); });
}

void collectTags(const SceneObject& object, Names& found) {
    found.insert(object.Tag());
    for (const Ref<SceneObject>& child : object.Children()) collectTags(*child, found);
}

class ContentTest : public GameTest {
protected:
    void OpenScene(const std::string& name) {
        // The scene's name must be set before Run, which brings the game up in it.
        Restart();
        Options.Scene = name;
        Run("wait 0.2");
    }
};

// A scene loads the settings and templates that it refers to, and an error in any of them fails the test.
TEST_F(ContentTest, EverySceneTemplateAndLevelLoads) {
    Game();
    for (const std::string& file : content::List("scenes")) {
        SCOPED_TRACE(file);
        // The part up to the first slash is cut off: "scenes/game" opens as "game".
        if (file != "scenes/project") OpenScene(file.substr(file.find('/') + 1));
    }

    OpenScene("game");
    // A base may leave references for the files that use it to fill in, so it is loaded through those.
    Names bases;
    // All documents are searched before any template is loaded, since a base may be listed ahead
    // of the file that uses it.
    for (const std::string& file : content::List("")) {
        forEachText(content::Document(file), [&](const std::string& key, const std::string& text) {
            if (key == "use") bases.insert(text);
        });
    }
    for (const char* folder : {"templates", "ui", "layouts"}) {
        for (const std::string& file : content::List(folder)) {
            if (!bases.contains(file)) LoadTemplate(file);
        }
    }

    for (const std::string& file : content::List("resources/Levels", ".json")) {
        SCOPED_TRACE(file);
        // The digits after the last underscore are the level's number, so a name ending in "_12"
        // loads level 12. Each level is destroyed before the next is loaded, so that they do not
        // pile up in the scene.
        Destroy(Resolve<LevelLoader>()->LoadLevel(std::stoi(file.substr(file.rfind('_') + 1)))->Object());
        Game().Step();
    }
}

TEST_F(ContentTest, NoFileIsLeftOver) {
    Game();
    Names reached;
    for (const std::string& file : kOpenedByCode) {
        // A stale entry in the list has to fail here, because reach passes over a missing file in
        // silence.
        EXPECT_TRUE(content::Exists(file)) << file;
        reach(file, reached);
    }
    // The widgets are a kit, kept whole.
    for (const char* folder : {"scenes", "ui/widgets"}) {
        for (const std::string& file : content::List(folder)) reach(file, reached);
    }
    for (const std::string& file : content::List("layouts")) {
        // A layout without a LevelSaver counts as used only if some reached document names it.
        if (LoadTemplate(file)->GetComponent<LevelSaver>()) reach(file, reached);
    }

    for (const std::string& file : content::List("")) EXPECT_TRUE(reached.contains(file)) << file;
    // Content names a sprite by its path within art/.
    for (const std::string& file : content::List("art", ".svg"))
        EXPECT_TRUE(reached.contains(file.substr(file.find('/') + 1))) << file << ".svg";
}

// The game passes over an unknown effect, pose, sound or tag without a word.
TEST_F(ContentTest, EveryEffectThatTheCodePlaysIsThere) {
    // Each key is a template's path below templates/, and its ids must be known to the Particles
    // component found in that template.
    const std::map<std::string, std::vector<std::string>> effects{
        {"collectables/stick", {"Hit"}},
        {"collectables/enemy_figure", {"Hit", "Destroy"}},
        {"collectables/watermelon", {"Hit", "Explode"}},
        {"elements/calendar_finish", {"Finish"}},
        {"end_level/box", {"Destroy"}},
        {"gates/capacity", {"Add"}},
        {"gates/fire_rate", {"GateUp"}},
        {"gates/merge", {"PlayerHit"}},
        {"moneybox/moneybox", {"transfer"}},
        {"obstacles/saw", {"Hit", "Destroy"}},
        {"player/bullet", {"ShootToAim", "Destroy"}},
        {"player/rope_game",
         {"GoldMode", "Revive", "DoubleShootRv", "GoldenRv", "IncomeRv", "SpeedRv", "RangeRv", "UpgradeButtonRv"}},
        {"player/rope", {"Add", "Merge"}},
        {"player/gun", {"Shoot"}},
    };
    Game();
    for (const auto& [owner, ids] : effects) {
        // May be empty if the template has no such component. The check tests this first, so the
        // failure names the owner and the effect instead of ending in a crash.
        const auto particles = LoadTemplate("templates/" + owner)->GetComponentInChildren<quelbo::runner::Particles>();
        for (const std::string& id : ids) EXPECT_TRUE(particles && particles->GetParticle(id)) << owner << ": " << id;
    }
}

TEST_F(ContentTest, EveryPoseSoundElementKindAndTagIsThere) {
    using game::CameraID;
    OpenScene("game");
    // The poses are looked up by name below the camera manager's object.
    const SceneObject& rig = Resolve<quelbo::runner::CameraManager>()->Object();
    for (const char* pose : {CameraID::IDLE, CameraID::RUNNER, CameraID::NEWROPE, CameraID::ENDLEVEL, CameraID::FINISH})
        EXPECT_TRUE(rig.Find(pose)) << pose;

    for (const AudioClipType kind : EnumValues<AudioClipType>())
        EXPECT_TRUE(LoadAsset<AudioClips>("settings/audio_clips")->Get(kind)) << EnumName(kind);

    for (const LevelObjectTypes kind : EnumValues<LevelObjectTypes>()) {
        // These two are not asked for a prefab. Any kind added to the enum later is checked
        // without a change here.
        if (kind == LevelObjectTypes::None || kind == LevelObjectTypes::Gates) continue;
        const Ref<SceneObject> element = Resolve<LevelLoaderPrefabSettings>()->GetPrefab(kind);
        // Checked in both directions, from kind to prefab and back, so two kinds that share one
        // prefab would fail for at least one of them.
        EXPECT_TRUE(element && AppState<LevelKinds>().KindOf(*element) == kind) << EnumName(kind);
    }

    Names found;
    for (const Ref<SceneObject>& root : SceneRoots()) collectTags(*root, found);
    EXPECT_THAT(found, testing::IsSupersetOf({"Player", "EndLevel", "EndLevelBox", "FinishReward"}));

    using namespace tags;
    OpenScene("template_runner");
    // Both games use the tag "Player", so without this a tag from the first scene could hide that
    // it is missing in the second.
    found.clear();
    // The block is searched along with the scene, and a tag found in either is enough.
    collectTags(*LoadTemplate("templates/template_runner/block"), found);
    for (const Ref<SceneObject>& root : SceneRoots()) collectTags(*root, found);
    for (const std::string_view tag :
         {kPlayer, kShooterObject, kGate, kCollectable, kMiniGamePreparation, kMiniGameEnter, kMiniGameExit,
          kFillObject, kFinishLine, kLevelEndObject, kLevelEndReward, kLevelEndMoney})
        EXPECT_THAT(found, testing::Contains(tag));
}

}  // namespace
