// Components that designers put beside a director.

#include "PlaybackFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"

namespace Vantor::TimelineCoreTests {
namespace {

using testing::IsEmpty;

class DirectorComponentsTest : public PlaybackTest {};

// The custom bind callback notes the director's name and whether the play's data offers the object
// registered as "k". The order "auto true, manual true" shows that the manual director was bound
// at its own `Play()` call, not on the first frame.
TEST_F(DirectorComponentsTest, ABoundPlayStartsOnTheFirstFrameOnlyWhenSetToPlayOnAwake) {
    // `playOnAwake` and the component are set before the objects are activated, so both are in
    // place when the first frame decides what to start. `noteBind` is a global because
    // unregistering needs the same function value.
    Run(R"lua(
        bound = {}
        noteBind = function(track, director, data)
            bound[#bound + 1] = director.gameObject.name .. " " ..
                                tostring(data:GetGameObject("k") ~= nil)
        end
        PlayableManager.RegisterCustomBind(ActivationTrack, noteBind)
        GameObjectManager.Add("k", GameObject("k"))
        auto, manual = MakeShow("auto", 1), MakeShow("manual", 1)
        auto:GetComponent(PlayableDirector).playOnAwake = true
        autoPlay = auto:AddComponent(BindPlayableDirectorPlay)
        manualPlay = manual:AddComponent(BindPlayableDirectorPlay)
        auto:SetActive(true)
        manual:SetActive(true)
    )lua");
    Frame();
    EXPECT_EQ(Run(R"lua(
        assert(auto:GetComponent(PlayableDirector).state == PlayState.Playing)
        assert(manual:GetComponent(PlayableDirector).state == PlayState.Paused)
        manualPlay:Play()
        assert(manual:GetComponent(PlayableDirector).state == PlayState.Playing)
        PlayableManager.UnregisterCustomBind(ActivationTrack, noteBind)
        return table.concat(bound, ", ")
    )lua"),
              "auto true, manual true");
}

// The binder is added to a director that is already playing, and binding must not stop it. The key
// "Hero" finds the track "Hero Anim", so a key need not be the whole track name.
TEST_F(DirectorComponentsTest, NamedObjectsAreBoundToAnimationTracksWhileTheDirectorPlays) {
    // The three rows cover a match, an object key that nobody registered and an empty track key.
    // The second leaves its track unbound without logging an error.
    Run(R"lua(
        local go, timeline = MakeShow("Scene", 2)
        heroTrack = timeline:CreateTrack(AnimationTrack, nil, "Hero Anim")
        otherTrack = timeline:CreateTrack(AnimationTrack, nil, "Other Anim")
        hero = GameObject("Hero")
        GameObjectManager.Add("hero", hero)
        director = go:GetComponent(PlayableDirector)
        go:SetActive(true)
        director:Play()
        binder = go:AddComponent(GameObjectBindToPlayableDirector)
        local items = {}
        for _, row in ipairs({{"Hero", "hero"}, {"Other", "missing"}, {"", "hero"}}) do
            local item = GameObjectBindToPlayableDirector.BindItem()
            item.sourceKey, item.gameObjectKey = row[1], row[2]
            items[#items + 1] = item
        end
        binder.m_BindItems = items
        binder:Bind()
    )lua");
    // The hero starts without an Animator, so the binder has to add one and bind that to the
    // track. An empty name finds no track; if it counted as part of every name, the third row
    // would bind the hero to a track nobody chose.
    EXPECT_EQ(Run(R"lua(
        local animator = hero:GetComponent(Animator)
        assert(animator ~= nil, "an animator is added")
        assert(director:GetGenericBinding(heroTrack) == animator)
        assert(director:GetGenericBinding(otherTrack) == nil)
        assert(binder:FindTrack(AnimationTrack, "") == nil)
        return tostring(director.state == PlayState.Playing)
    )lua"),
              "true");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DirectorComponentsTest, AnObjectIsDestroyedWhenItsDirectorStopsAtItsEnd) {
    // The event trigger is added with no calls set up, so starting and stopping also have to cope
    // with empty event lists.
    Run(R"lua(
        doomed = MakeShow("Doomed", 0.5)
        doomed:AddComponent(DestroyOnDirectorStop)
        doomed:AddComponent(PlayableDirectorEventTrigger)
        doomed:SetActive(true)
        doomed:GetComponent(PlayableDirector):Play()
    )lua");
    // Three frames reach 0.3 s of the 0.5 s show, so the object must still be there; five more run
    // past its end.
    Frames(3);
    auto alive = lua.Run("return doomed", "=test");
    EXPECT_TRUE(Vantor::IsAlive(ScriptCast<GameObject*>(alive.at(0))));
    Frames(5);
    // The Lua global keeps its reference after the object is destroyed, so the test asks whether
    // the object is alive instead of looking for nil.
    auto gone = lua.Run("return doomed", "=test");
    EXPECT_FALSE(Vantor::IsAlive(ScriptCast<GameObject*>(gone.at(0))));
    EXPECT_THAT(errors, IsEmpty());
}

// `$ref` numbers tie the event calls to the three children by their `$id`. The children start
// inactive, so an active one proves that its call ran. "Deaf" belongs to a disabled handler with
// the same event key as the enabled one, and must stay off.
TEST_F(DirectorComponentsTest, DesignerEventListsFollowTheDirectorAndTheBus) {
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "$id": 1,
        "name": "Stage", "components": [
          {"$type": "PlayableDirector", "playOnAwake": false},
          {"$type": "PlayableDirectorEventTrigger",
           "onStartEvent": {"calls": [{"target": {"$ref": 2}, "method": "SetActive",
                                       "mode": "Bool", "boolArgument": true}]},
           "onStopEvent": {"calls": [{"target": {"$ref": 2}, "method": "SetActive",
                                      "mode": "Bool", "boolArgument": false}]}},
          {"$type": "EventPlayHandler", "eventKey": "ready",
           "onEvent": {"calls": [{"target": {"$ref": 3}, "method": "SetActive",
                                  "mode": "Bool", "boolArgument": true}]}},
          {"$type": "EventPlayHandler", "eventKey": "ready", "enabled": false,
           "onEvent": {"calls": [{"target": {"$ref": 4}, "method": "SetActive",
                                  "mode": "Bool", "boolArgument": true}]}}],
        "children": [{"$type": "GameObject", "$id": 2, "name": "Lamp", "active": false},
                     {"$type": "GameObject", "$id": 3, "name": "Heard", "active": false},
                     {"$type": "GameObject", "$id": 4, "name": "Deaf", "active": false}]})",
                                                          "stage.json");
    ASSERT_TRUE(stored);
    // Loaded, the object is a detached template; its copy lives in the scene.
    Ref<GameObject> stage = Instantiate(stored);
    lua.SetGlobal("stage", stage.Get());
    // `MakeShow` is used here just for its 0.3 s timeline, which the loaded director then plays.
    Run(R"lua(
        local _, timeline = MakeShow("unused", 0.3)
        director = stage:GetComponent(PlayableDirector)
        director.playableAsset = timeline
        director:Play()
        EventPlayManager.Raise("ready", 1)
    )lua");
    // Looks under the copy, not the template, so the checks also prove that the event targets were
    // redirected to the copy's own children.
    auto child = [&](const char* name) {
        return stage->transform()->Find(name)->gameObject()->activeSelf();
    };
    // No frame has run yet: the start event is called from within `Play()`. "Heard" needs the
    // frame below, because the bus holds a raised event until its next update.
    EXPECT_TRUE(child("Lamp"));
    Frame();
    EXPECT_TRUE(child("Heard"));
    EXPECT_FALSE(child("Deaf"));
    // Together with the earlier frame this makes 0.6 s, past the end of the timeline, so the stop
    // event has switched the lamp off.
    Frames(5);
    EXPECT_FALSE(child("Lamp"));
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::TimelineCoreTests
