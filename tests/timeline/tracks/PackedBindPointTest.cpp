// Bind points of a packed character: its skeleton bind "bp_hand_r" sits five levels down, its
// bind helper on the model below the root, and an extra bind "bp_weapon_r" shadows a stale node
// of that name. Preload items, mount clips and creation clips all find a point through the
// helper; each keeps its own fallback.

#include "support/content/ResourceFixture.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "timeline/tracks/StandardTrackServices.h"
#include "timeline/tracks/TimelineTracksTypes.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor::ResourceTests {
namespace {

/// Hero / Model (helper) / Hips / Spine / Arm / Hand / bp_hand_r, with "Grip" beside it as the
/// extra bind "bp_weapon_r", and a node "bp_weapon_r" left on the hips.
constexpr const char* kHero = R"({"$type": "GameObject", "name": "Hero", "children": [
    {"$type": "GameObject", "name": "Model", "components": [
      {"$type": "SkeletonBindHelper", "bindNames": ["bp_hand_r"], "binds": [{"$ref": 6}],
       "extraBindNames": ["bp_weapon_r"], "extraBinds": [{"$ref": 7}]}],
     "children": [{"$type": "GameObject", "name": "Hips", "children": [
       {"$type": "GameObject", "name": "bp_weapon_r"},
       {"$type": "GameObject", "name": "Spine", "children": [
         {"$type": "GameObject", "name": "Arm", "children": [
           {"$type": "GameObject", "name": "Hand", "children": [
             {"$type": "GameObject", "name": "bp_hand_r",
              "components": [{"$type": "Transform", "$id": 6}]},
             {"$type": "GameObject", "name": "Grip",
              "components": [{"$type": "Transform", "$id": 7}]}]}]}]}]}]}]})";

// Serves the hero and a cup from packed bundles and drives the lookups from Lua. Each test calls
// Start, then LoadHero, and only then uses the global `hero`.
class PackedBindPointTest : public PackedScriptTest {
protected:
    void RegisterTypes() override {
        // The order matters: the track types are registered before the registry is finished, and
        // the playables and services are set up after that.
        RegisterTimelineTracksTypes();
        Registry::Instance().Finish();
        InitTimelineCorePlayables();
        TrackBinds::InitPlayables();
        InstallStandardTrackServices();
    }
    void WriteFiles(const fs::path& source) override {
        // Files are written in lower case with a .json ending, while the preload items ask for
        // "Assets/Game/Props/Cup.template"; the loader has to bring both to the same asset.
        WriteText(source / "assets/game/hero/hero.template.json", kHero);
        WriteText(source / "assets/game/props/cup.template.json",
                  R"({"$type": "GameObject", "name": "Cup"})");
    }
    // Plays are cleared first, while the engine and scripts that the base fixture takes down are
    // still there.
    void TearDown() override {
        PlayableManager::Clear();
        PackedScriptTest::TearDown();
    }

    /// The packed hero, loaded through the resource manager and placed in the scene as `hero`.
    void LoadHero() {
        // `heroLoad` is a global on purpose: each Run is a chunk of its own, and a local would be
        // gone by the time the next one asks for it.
        Run(R"lua(
            heroLoad = ResourceManager.LoadAssetAsync("assets/game/hero/hero.template", GameObject)
        )lua");
        ASSERT_TRUE(RunUntilLua("heroLoad:IsAllDone()"));
        // The load is released once the copy exists, so the hero in the scene must live on without
        // it. The name is set by hand because a copy need not keep the name of its source.
        ASSERT_EQ(Run(R"lua(
            hero = Object.Instantiate(heroLoad:GetAsset())
            hero.name = "Hero"
            heroLoad:Release()
            return hero.name
        )lua"),
                  "Hero");
    }
};

// The bind is not a direct child of the hero, so the plain name works only through the helper's
// list.
TEST_F(PackedBindPointTest, APreloadedInstanceIsPlacedOnTheCharactersDeepBind) {
    Start(packed.package, packed.manifest);
    LoadHero();
    // Registers a show built in Lua under a path, so that Play finds it without a bundle; it is
    // inactive so that it does not run itself. The hero goes into the data after Play has
    // returned, which is in time because the cup is still loading and its parent is looked up
    // later.
    Run(R"lua(
        local show = GameObject("Show")
        show:SetActive(false)
        local director = show:AddComponent(PlayableDirector)
        director.playOnAwake = false
        local timeline = TimelineAsset()
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 1)
        director.playableAsset = timeline
        local cup = show:AddComponent(PreloadPrefabInstance)
        cup.path = "Assets/Game/Props/Cup.template"
        cup.key = "Cup"
        cup.parentRuntimeKey = "Hero"
        cup.bindPoint = "bp_hand_r"
        PlayableManager.SetPrefab("Timelines/Show", show)
        id = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.GetDataFromID(id):SetGameObject("Hero", hero)
    )lua");
    // The cup appears in the data only once loading is over, so reading it earlier would find
    // nothing.
    ASSERT_TRUE(RunUntilLua("not PlayableManager.IsLoading(id)"));
    EXPECT_EQ(Run(R"lua(
        local cup = PlayableManager.GetDataFromID(id):GetGameObject("Cup")
        return cup.name .. " on " .. cup.transform.parent.gameObject.name
    )lua"),
              "Cup on bp_hand_r");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PackedBindPointTest, MountAndCreationClipsFindPointsThroughTheHelper) {
    Start(packed.package, packed.manifest);
    LoadHero();
    // The three lookups differ in depth and fallback. A mount clip finds "Spine" at any depth, but
    // a creation clip looks for it directly below Model, where only Hips is, and falls back to
    // Model; it needs "Hips/Spine". For an unknown name, preload items and mount clips give the
    // hero's root instead. "bp_weapon_r" must give Grip, since a plain name search would stop at
    // the stale node on the hips.
    EXPECT_EQ(Run(R"lua(
        local function name(point) return point and point.gameObject.name or "none" end
        local root = hero.transform
        return table.concat({
            -- Preload items: a path below the target first, then the helper's binds.
            name(PreloadPrefabInstance.FindPoint(root, "Model/Hips")),
            name(PreloadPrefabInstance.FindPoint(root, "bp_weapon_r")),
            name(PreloadPrefabInstance.FindPoint(root, "nowhere")),
            -- Mount clips: the helper's binds, extra ones first, then a search by name.
            name(MountPlayableBehaviour.FindPoint(root, "bp_hand_r")),
            name(MountPlayableBehaviour.FindPoint(root, "bp_weapon_r")),
            name(MountPlayableBehaviour.FindPoint(root, "Spine")),
            name(MountPlayableBehaviour.FindPoint(root, "nowhere")),
            -- Creation clips: from the helper's object, its binds, then a child name or path.
            GameObjectCreateBehaviour.FindPoint(hero, "bp_hand_r").name,
            GameObjectCreateBehaviour.FindPoint(hero, "").name,
            GameObjectCreateBehaviour.FindPoint(hero, "Hips/Spine").name,
            GameObjectCreateBehaviour.FindPoint(hero, "Spine").name,
        }, " ")
    )lua"),
              "Hips Grip Hero bp_hand_r Grip Spine Hero bp_hand_r Model Spine Model");
    EXPECT_THAT(errors, testing::IsEmpty());
}

// A bind point or position taken from the data stays on the preload item after the play ends, and
// a later play replaces just the entries it brings.
TEST_F(PackedBindPointTest, ARunTimeOverrideHoldsUntilALaterPlayBringsItsOwn) {
    Start(packed.package, packed.manifest);
    LoadHero();
    // The show is played itself and not as a copy, so all three plays work on the same preload
    // item; with a fresh copy for each play nothing could carry over. Placed reads the cup before
    // it stops the play, as the data is reached through the running id.
    Run(R"lua(
        show = GameObject("Show")
        local director = show:AddComponent(PlayableDirector)
        director.playOnAwake = false
        local timeline = TimelineAsset()
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 1)
        director.playableAsset = timeline
        local cup = show:AddComponent(PreloadPrefabInstance)
        cup.path = "Assets/Game/Props/Cup.template"
        cup.key = "Cup"
        cup.parentRuntimeKey = "Hero"
        cup.bindPointRuntimeKey = "point"
        cup.localPositionRuntimeKey = "at"
        -- Plays the show itself with data of the entries given, and says where the cup went.
        function PlayWith(point, at)
            local data = BindableObject.New()
            data:SetGameObject("Hero", hero)
            if point then data:SetString("point", point) end
            if at then data:SetVector("at", Vector4(at.x, at.y, at.z, 0)) end
            id = PlayableManager.PlayGameObject(show, false, false, data)
        end
        function Placed()
            local cup = PlayableManager.GetDataFromID(id):GetGameObject("Cup")
            local at = cup.transform.localPosition
            PlayableManager.Stop(id)
            return string.format("%s@%g,%g,%g", cup.transform.parent.gameObject.name, at.x, at.y, at.z)
        end
    )lua");
    std::vector<std::string> placed;
    // The order is the test. The first play sets both entries, the second sets none and keeps
    // both, and the third changes the point but keeps the position (0, 1, 0).
    for (const char* play :
         {"PlayWith('bp_weapon_r', Vector3(0, 1, 0))", "PlayWith()", "PlayWith('bp_hand_r')"}) {
        Run(play);
        ASSERT_TRUE(RunUntilLua("not PlayableManager.IsLoading(id)")) << play;
        placed.push_back(Run("return Placed()"));
        // One frame passes between Stop and the next play of the same object, so that the stopped
        // play is not still being wound up when the new one begins.
        Engine::Step();
    }
    EXPECT_THAT(placed, testing::ElementsAre("Grip@0,1,0", "Grip@0,1,0", "bp_hand_r@0,1,0"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
