// The player's own set-up fills every service slot that a library declares for the libraries
// above it, so that what scripts reach through a slot answers in the game as in the tests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/ServiceSlot.h"
#include "engine/gfx/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "shell/alltypes/AllServices.h"
#include "shell/alltypes/AllTypes.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// The types are registered and the services installed before the walk, because a slot is judged by
// what it holds at that moment. Empty slots are collected by name rather than asserted one at a
// time, so a single failing run lists each slot that still needs filling. The name check matters
// as well: if the walk returned no slots at all, the list of empty ones would be empty too and the
// first expectation would pass without proving anything.
TEST(PlayerServices, TheStartUpFillsEverySlotThatALibraryDeclares) {
    RegisterAllTypes();
    InstallAllServices();
    std::vector<std::string> names;
    std::vector<std::string> empty;
    for (const ServiceSlotBase* slot : ServiceSlotBase::All()) {
        names.push_back(slot->name());
        if (!slot->filled()) {
            empty.push_back(slot->name());
        }
    }
    EXPECT_THAT(empty, IsEmpty());
    // The walk sees the slots of every library that the player loads.
    EXPECT_THAT(names, IsSupersetOf({"PlaybackServices.animation", "PlaybackServices.dialogue",
                                     "TrackServices.plays", "MeshCollider.meshReader",
                                     "CommonUtil.clipPlayback", "SceneManager.sceneLoader",
                                     "ITouchSource.source"}));
}

// The query answers in two steps: QueryAnimationTrackAnimations returns how many clips it found on
// the named track of that play, and GetQueryAnimation then reads the names by index. With two
// clips, indices 0 and 1 give "Wave" and "Bow", and index 2 lies past the end and gives an empty
// string, so the joined text is "2 Wave Bow []".
TEST(PlayerServices, ScriptsQueryTheClipsOfAPlaysAnimationTrack) {
    RegisterAllTypes();
    InstallAllServices();
    Engine::Start();
    LuaState lua;
    lua.Create();
    auto results = lua.Run(R"lua(
        local show = GameObject("Show")
        local director = show:AddComponent(PlayableDirector)
        director.playOnAwake = false
        local timeline = TimelineAsset()
        local body = timeline:CreateTrack(AnimationTrack, nil, "Body")
        body:CreateClip(AnimationPlayableAsset(), 0, 1).displayName = "Wave"
        body:CreateClip(AnimationPlayableAsset(), 1, 1).displayName = "Bow"
        director.playableAsset = timeline
        local id = PlayableManager.PlayGameObject(show)
        return table.concat({PlayableManager.QueryAnimationTrackAnimations(id, "Body"),
            PlayableManager.GetQueryAnimation(0), PlayableManager.GetQueryAnimation(1),
            "[" .. PlayableManager.GetQueryAnimation(2) .. "]"}, " ")
    )lua",
                           "=test");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].ToString(), "2 Wave Bow []");
    // The plays are dropped first, while the script state and the scene objects they were started
    // on still exist.
    PlayableManager::Clear();
    lua.Close();
    Engine::Shutdown();
}

TEST(PlayerServices, AMeshColliderTakesItsTrianglesFromAMesh) {
    RegisterAllTypes();
    InstallAllServices();
    Engine::Start();
    auto mesh = MakeRef<Mesh>();
    const std::vector<Vector3> vertices = {
        {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    // The two triangles share the diagonal from corner 0 to corner 2, the line y = x. Triangle 0
    // covers the half above it and triangle 1 the half below. The ray comes in at x = 0.25, y = 0,
    // below the diagonal, so it must report index 1.
    const std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    Ref<GameObject> wall = GameObject::Create("wall");
    auto* collider = wall->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh.Get());
    EXPECT_EQ(collider->mesh().triangles, triangles);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.25f, 0, -3), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    // What is not a mesh is refused, and the collider keeps its mesh.
    EXPECT_THROW(collider->SetSharedMesh(wall.Get()), ArgumentError);
    EXPECT_EQ(collider->sharedMesh(), mesh.Get());
    Object::DestroyImmediate(wall.Get());
    Engine::Shutdown();
}

} // namespace
} // namespace Vantor
