// Designer-set playback content as stored files give it.

#include "PlaybackFixture.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/TimelineAsset.h"
#include "timeline/core/DirectorComponents.h"
#include "timeline/core/EventPlayableTrack.h"
#include "timeline/core/PlayableManagerTrack.h"
#include "timeline/core/PlayableMarkers.h"
#include "timeline/core/PreloadItems.h"

namespace Vantor::TimelineCoreTests {
namespace {

// Loads two JSON documents, a timeline and a stage object, and checks that what a designer typed
// arrives in the typed objects. The first half goes from the timeline through its output tracks to
// clips, assets and their behaviour templates. The second half reads components off one
// GameObject. Nothing is played, so a failure here points at the stored form or its loading and
// not at playback. Each pointer that is dereferenced repeatedly is asserted first, since an EXPECT
// would carry on into a null pointer.
class StoredContentTest : public PlaybackTest {};

TEST_F(StoredContentTest, TracksClipsMarkersAndComponentsLoadTheirDesignerFields) {
    // Enum fields are stored by name, as in "Pause" or "Less", so renaming an enumerator breaks
    // stored files even where the C++ still compiles. The clips are listed out of time order on
    // purpose for the lookups below: their starts are 1, 3 and 2.
    Ref<TimelineAsset> timeline = ObjectJson::Load<TimelineAsset>(R"({"$type": "TimelineAsset",
        "name": "story", "markers": [{"$type": "SkipMarker", "time": 2},
                                     {"$type": "TimeMarker", "time": 1, "id": "there"}],
        "tracks": [
          {"$type": "PlayableManagerTrack", "name": "Control", "clips": [
            {"$type": "TimelineClip", "start": 1, "duration": 1, "asset":
              {"$type": "PlayableTimeControlAsset", "id": "hold", "template":
                {"$type": "PlayableTimeControlBehaviour", "controlType": "Pause",
                 "pausePoint": "End", "propType": "IntProp", "canControlIntProp": "step",
                 "intComparion": "Less", "intValue": 3, "gotoTimeMark": "there",
                 "gotoTime": 45}}},
            {"$type": "TimelineClip", "start": 3, "duration": 1, "asset":
              {"$type": "PlayableStopAsset", "stopDuration": 0.5}},
            {"$type": "TimelineClip", "start": 2, "duration": 1, "asset":
              {"$type": "PlayableCustomNestedPlayAsset", "key": "k", "path": "p", "id": "i"}}]},
          {"$type": "EventPlayableTrack", "name": "Events", "resetEventKey": "again", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1, "asset":
              {"$type": "EventPlayAsset", "template":
                {"$type": "EventPlayableBehaviour", "key": "shout", "emitOnce": false}}}]}]})",
                                                                  "story.json");
    ASSERT_TRUE(timeline);
    ASSERT_EQ(timeline->outputTrackCount(), 2);
    // Output tracks come back in file order, so index 0 is "Control" and index 1 is "Events". The
    // cast also proves that "$type" produced the exact track class.
    auto* control = dynamic_cast<PlayableManagerTrack*>(timeline->GetOutputTrack(0));
    ASSERT_NE(control, nullptr);
    auto* hold = dynamic_cast<PlayableTimeControlAsset*>(control->GetClips().at(0)->asset.Get());
    ASSERT_NE(hold, nullptr);
    using B = PlayableTimeControlBehaviour;
    EXPECT_EQ(hold->id, "hold");
    EXPECT_EQ(hold->templateBehaviour->controlType, B::ControlType::Pause);
    EXPECT_EQ(hold->templateBehaviour->pausePoint, B::PausePoint::End);
    EXPECT_EQ(hold->templateBehaviour->propType, B::PropType::IntProp);
    EXPECT_EQ(hold->templateBehaviour->intComparion, B::ValueComparion::Less);
    EXPECT_EQ(hold->templateBehaviour->intValue, 3);
    // The stored 45 reads back as 1.5 seconds, which is 30 units to the second. The asset also
    // names the mark "there", which sits at time 1, but this conversion goes by the number alone.
    EXPECT_DOUBLE_EQ(hold->templateBehaviour->gotoTimeInSecond(), 1.5);
    // Index 1 is the clip that starts at 3, not the one at 2: GetClips gives the order of the file
    // here, so these lookups must follow the JSON and not the start times.
    auto* stop = dynamic_cast<PlayableStopAsset*>(control->GetClips().at(1)->asset.Get());
    ASSERT_NE(stop, nullptr);
    EXPECT_FLOAT_EQ(stop->stopDuration, 0.5f);
    auto* nested =
        dynamic_cast<PlayableCustomNestedPlayAsset*>(control->GetClips().at(2)->asset.Get());
    ASSERT_NE(nested, nullptr);
    // Three fields in one check: "k", "p" and "i" join to "kpi", and a swap between any two of
    // them would change the order of the letters.
    EXPECT_EQ(nested->key + nested->path + nested->id, "kpi");
    auto* events = dynamic_cast<EventPlayableTrack*>(timeline->GetOutputTrack(1));
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->resetEventKey, "again");
    auto* shout = dynamic_cast<EventPlayAsset*>(events->GetClips().at(0)->asset.Get());
    ASSERT_NE(shout, nullptr);
    EXPECT_EQ(shout->templateBehaviour->key, "shout");
    // False has to come from the file, so this fails if the stored value is dropped and the field
    // holds true.
    EXPECT_FALSE(shout->templateBehaviour->emitOnce);
    ASSERT_EQ(timeline->markers().size(), 2u);
    // Markers keep file order as well: the skip marker at time 2 stays ahead of the time marker at
    // time 1.
    EXPECT_NE(dynamic_cast<SkipMarker*>(timeline->markers()[0].Get()), nullptr);
    EXPECT_EQ(dynamic_cast<TimeMarker*>(timeline->markers()[1].Get())->id, "there");

    // The clone component refers to id 3 before the child that defines it has been read, so the
    // loader has to settle references across the whole document and not just backwards.
    Ref<GameObject> stage = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "$id": 1,
        "name": "Stage", "components": [
          {"$type": "PreloadPrefabInstance", "path": "Props/Cup", "key": "cup",
           "bindPoint": "hand", "localPosition": {"x": 1, "y": 2, "z": 3},
           "startActive": false, "alwaysAnimate": true, "isCloneData": true},
          {"$type": "PreloadRoleInstantiate", "id": "heroine", "key": "role"},
          {"$type": "PreloadCloneGameObject", "sourceKey": "hero", "root": {"$ref": 3}},
          {"$type": "PreloadPlayableInstance", "path": "Timelines/Inset"},
          {"$type": "PreloadAnimationClip", "key": "wave", "path": "Anims/Wave",
           "desc": "the greeting"},
          {"$type": "PreloadGameObjectPrefab", "path": "Props/Cup"},
          {"$type": "EventPlayTrigger", "eventKey": "ready", "triggerType": "Start"},
          {"$type": "EventPlayHandler", "eventKey": "ready"},
          {"$type": "GameObjectBindToPlayableDirector", "m_BindItems": [
             {"type": "Animation", "sourceKey": "Hero", "gameObjectKey": "hero"}]}],
        "children": [{"$type": "GameObject", "$id": 2, "name": "Root",
                      "components": [{"$type": "Transform", "$id": 3}]}]})",
                                                         "stage.json");
    ASSERT_TRUE(stage);
    auto* instance = stage->GetComponent<PreloadPrefabInstance>();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->bindPoint, "hand");
    EXPECT_EQ(instance->localPosition, Vector3(1, 2, 3));
    EXPECT_FALSE(instance->startActive);
    // One check for two flags: both must be true, so a failure does not tell which of them was
    // lost.
    EXPECT_TRUE(instance->alwaysAnimate && instance->isCloneData);
    EXPECT_EQ(stage->GetComponent<PreloadRoleInstantiate>()->id, "heroine");
    // The reference resolves to the child's own Transform, compared by address. A second Transform
    // with equal values would not pass.
    EXPECT_EQ(stage->GetComponent<PreloadCloneGameObject>()->root.TryGet(),
              stage->transform()->GetChild(0));
    EXPECT_EQ(stage->GetComponent<PreloadAnimationClip>()->desc, "the greeting");
    EXPECT_EQ(stage->GetComponent<EventPlayTrigger>()->triggerType,
              EventPlayTrigger::TriggerType::Start);
    ASSERT_EQ(stage->GetComponent<GameObjectBindToPlayableDirector>()->m_BindItems.size(), 1u);
    // A bind item is a plain record without a "$type" of its own; its type follows from the list
    // that holds it.
    EXPECT_EQ(stage->GetComponent<GameObjectBindToPlayableDirector>()->m_BindItems[0].sourceKey,
              "Hero");
    std::vector<Component*> preloads;
    // The lookup goes by interface, so it gathers components of different classes in one call.
    stage->GetComponents(TypeOf<IPlayablePreload>(), preloads);
    // Six of the nine components are preloads. The event trigger, the event handler and the
    // director binding do not count, so a new preload class in the JSON above must raise this
    // number.
    EXPECT_EQ(preloads.size(), 6u);
    // The fixture's list spans the whole test, so one check at the end covers both loads.
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::TimelineCoreTests
