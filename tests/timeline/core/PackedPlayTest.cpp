// Plays over packed content from a loopback content server: the template and the preload loads
// go through the resource manager, and a load that ends without an asset is handled as a miss.

#include "engine/script/LuaState.h"
#include "support/content/ResourceFixture.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor::ResourceTests {
namespace {

class PackedPlayTest : public PackedScriptTest {
protected:
    void RegisterTypes() override {
        RegisterTimelineCoreTypes();
        InitTimelineCorePlayables();
    }
    // The files are stored in lower case with a .json ending, while the test asks for
    // "Assets/Game/Timelines/Show.template". Playing it therefore depends on the path being
    // matched without regard to case.
    void WriteFiles(const fs::path& source) override {
        WriteText(source / "assets/game/props/crate.template.json",
                  R"({"$type": "GameObject", "name": "crate"})");
        WriteText(source / "assets/game/props/readme.txt", "props");
        WriteText(source / "assets/game/timelines/show.template.json",
                  R"({"$type": "GameObject", "name": "Show",
                      "components": [{"$type": "PlayableDirector", "playOnAwake": false,
                        "playableAsset": {"$type": "TimelineAsset", "name": "show", "tracks": [
                          {"$type": "ActivationTrack", "name": "Lamp", "clips": [
                            {"$type": "TimelineClip", "start": 0, "duration": 1,
                             "asset": {"$type": "ActivationPlayableAsset"}}]}]}}]})");
    }
    void TearDown() override {
        // Plays are dropped before the base fixture takes its own set-up down, so none is left
        // holding a load or an instance from this test.
        PlayableManager::Clear();
        PackedScriptTest::TearDown();
    }
};

TEST_F(PackedPlayTest, ATimelineTemplateLoadedByItsPathPlays) {
    Start(packed.package, packed.manifest);
    // Taken before the play starts, so that the same count at the end shows that the template's
    // load was handed back.
    int32_t before = ResourceManager::ActiveLoadOperationsCount();
    // `Play` returns a usable id at once, while the template is still on its way.
    Run(R"lua(
        id = PlayableManager.Play("Assets/Game/Timelines/Show.template", false)
        assert(PlayableManager.IsLoading(id))
    )lua");
    // The content comes over a loopback connection, so the number of frames is not fixed and the
    // test polls. The further step after it gives the manager a frame to act on the finished load
    // before the state is checked.
    ASSERT_TRUE(
        RunUntil([&] { return Run("return tostring(PlayableManager.IsLoading(id))") == "false"; }));
    Engine::Step();
    EXPECT_EQ(Run(R"lua(
        assert(PlayableManager.IsPlaying(id))
        local instance = PlayableManager.GetInstanceFromID(id)
        assert(instance:GetState() == PlayableManager.Instance.State.Playing)
        local director = PlayableManager.GetDirectorFromID(id)
        return PlayableManager.GetGameObjectFromID(id).name .. " " .. director.playableAsset.name
    )lua"),
              "Show show");
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), before);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PackedPlayTest, APlayWhoseTemplateLoadsNothingEndsWithItsStopCallback) {
    Start(packed.package, packed.manifest);
    // The load operation is fetched while the request still exists, because the request list is
    // empty once the miss has been handled. The stop callback is also set during loading, before
    // there is any instance.
    Run(R"lua(
        stopped = {}
        id = PlayableManager.Play("Assets/Game/Props.bundle", false)
        PlayableManager.SetStopCallback(id, function(i) stopped[#stopped + 1] = i end)
        operation = PlayableManager.current.requests[0].loadOperation
        assert(PlayableManager.IsLoading(id))
    )lua");
    // Waits on the operation itself, not on `IsLoading`, so the two steps below are what the
    // manager gets to notice the empty result and end the play.
    ASSERT_TRUE(RunUntil([&] { return Run("return tostring(operation:IsAllDone())") == "true"; }));
    Engine::Step();
    Engine::Step();
    // The callback must have run exactly once with the play's id, although nothing ever played.
    // The counts show that neither a request nor an instance is left behind, and the empty error
    // list that a miss is not logged as an error.
    EXPECT_EQ(Run(R"lua(
        assert(#stopped == 1 and stopped[1] == id)
        assert(not PlayableManager.IsPlaying(id) and PlayableManager.GetInstanceFromID(id) == nil)
        return PlayableManager.current.requests.Count .. " " .. PlayableManager.current.instances.Count
    )lua"),
              "0 0");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PackedPlayTest, PreloadLoadsAreWaitedForAndReleasedAndAMissPublishesNothing) {
    Start(packed.package, packed.manifest);
    int32_t before = ResourceManager::ActiveLoadOperationsCount();
    // `SetPrefab` supplies the show itself, so the waiting is for the preloads: one from the
    // component's `path` and two added by id. Those two need the id from `Play` and are added
    // before the first step, while the play can still wait for them.
    Run(R"lua(
        local show = GameObject("Show")
        show:SetActive(false)
        local director = show:AddComponent(PlayableDirector)
        director.playOnAwake = false
        local timeline = TimelineAsset()
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 1)
        director.playableAsset = timeline
        local prefab = show:AddComponent(PreloadGameObjectPrefab)
        prefab.path = "Assets/Game/Props.bundle"
        PlayableManager.SetPrefab("Timelines/Show", show)
        id = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.AddPreloadResource(id, "anim", "wave", "Assets/Game/Props.bundle")
        PlayableManager.AddPreloadResource(id, "prefab", "cup", "Assets/Game/Props.bundle")
    )lua");
    // The play must still be loading after one step, with more operations open than before;
    // otherwise it would have started without waiting.
    Engine::Step();
    EXPECT_EQ(Run("return tostring(PlayableManager.IsLoading(id))"), "true");
    EXPECT_GT(ResourceManager::ActiveLoadOperationsCount(), before);
    ASSERT_TRUE(
        RunUntil([&] { return Run("return tostring(PlayableManager.IsLoading(id))") == "false"; }));
    Engine::Step();
    // The misses do not keep the show from playing. Their names, "wave" and "cup", are left out of
    // the data altogether, so a reader can test for them and does not find an empty entry.
    EXPECT_EQ(Run(R"lua(
        local data = PlayableManager.GetDataFromID(id)
        assert(PlayableManager.GetInstanceFromID(id):GetState() ==
               PlayableManager.Instance.State.Playing)
        return tostring(data:HasAsset("wave")) .. " " .. tostring(data:HasGameObject("cup"))
    )lua"),
              "false false");
    // Every preload load has been handed back.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), before);
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
