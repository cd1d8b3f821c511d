// Transform motion clips moving their bound transforms, and interface rectangles sliding.

#include "TrackFixture.h"
#include "engine/camera/CameraPath.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor::TrackTests {
namespace {

// Plays several kinds of motion clip side by side for one second and compares where each bound
// object stands at the start, halfway and after the end. Objects reach their tracks through a data
// object keyed by track name, or by a direct binding on the director; clips find their other
// objects through director references or runtime keys. The fixture steps a quarter of a second a
// frame, so the expected numbers depend on how many frames ran before each check.
const char* kMotion = R"({"$type": "TimelineAsset", "tracks": [
    {"$type": "PositionPlayableTrack", "name": "Box", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "PositionPlayableAsset", "positions": [
             {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}}]},
    {"$type": "PositionPlayableTrack", "name": "Orbiter", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "RotationPlayableAsset", "type": "Orbital",
                       "orbitalPointRef": {"exposedName": "point"},
                       "rotations": [{"time": 0, "value": [0, 0, 0]},
                                     {"time": 1, "value": [0, 90, 0]}]}}]},
    {"$type": "PositionPlayableTrack", "name": "Cart", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "DollyCartPlayableAsset", "pathRef": {"exposedName": "rail"},
                       "pathRuntimeKey": "Rail", "controlAngle": false}}]},
    {"$type": "PositionPlayableTrack", "name": "Stray", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "DollyCartPlayableAsset", "pathRef": {"exposedName": "lost"},
                       "pathRuntimeKey": "Nowhere"}}]},
    {"$type": "PositionPlayableTrack", "name": "Walker", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "WayPointPathPlayableAsset", "smoothPath": false,
                       "controlAngle": false,
                       "wayPoints": [{"key": "A", "offset": [0, 0, 1]},
                                     {"key": "Missing", "offset": [0, 0, 0]}]}}]},
    {"$type": "PositionPlayableTrack", "name": "Jumper", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "TransferPlayableAsset", "pointRef": {"exposedName": "spot"},
                       "pointRuntimeKey": "Spot"}}]},
    {"$type": "PositionPlayableTrack", "name": "Follower", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "SyncTransformPlayableAsset",
                       "sourceRef": {"exposedName": "leader"}, "sourceRuntimeKey": "Leader",
                       "posOffset": [0, 0, 1], "angleOffset": [0, 90, 0]}}]},
    {"$type": "RectTransformMovePlayableTrack", "name": "Panel", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "RectTransformMovePlayableAsset", "template": {
             "$type": "RectTransformMovePlayableBehaviour", "pivot": [0, 0],
             "posXCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}}}}]}]})";

class MotionTracksTest : public TrackFixture {
protected:
    // Returns a bare pointer that stays good as long as the fixture holds the object: when the
    // vector grows it moves the references, not the objects. Nothing is parented here, so world
    // and local positions agree.
    GameObject* Spawn(const char* name, Vector3 position = {}) {
        m_Objects.push_back(GameObject::Create(name));
        m_Objects.back()->transform()->SetPosition(position);
        return m_Objects.back().Get();
    }
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(MotionTracksTest, EachClipMovesItsTransformAndLeavesNothingBehind) {
    TimelineAsset* timeline = Load(kMotion);
    GameObject* stage = Spawn("Stage");
    auto* director = stage->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->SetPlayableAsset(timeline);

    BindableObject* data = BindableObject::New();
    auto put = [&](const char* key, GameObject* go) {
        data->SetGameObject(key, Handle<GameObject>(go));
    };
    // Starts at y = 1 so that an offset can be told from an absolute position: halfway along the
    // keys the offset is 1, giving y = 2, where an absolute move would give 1.
    GameObject* box = Spawn("Box", {0, 1, 0});
    GameObject* orbiter = Spawn("Orbiter");
    GameObject* point = Spawn("Point", {0, 0, 2});
    // The only exposed reference given a value. "rail", "lost", "spot" and "leader" have none, so
    // those clips have just their runtime keys to go by.
    director->SetReferenceValue("point", point->transform());
    GameObject* cart = Spawn("Cart");
    GameObject* rail = Spawn("Rail");
    auto* path = rail->AddComponent<WaypointPath>();
    // With both tangents zero the path is a straight line along X, and its middle is x = 5, where
    // the cart must be at half time.
    path->waypoints = {{Vector3(0, 0, 0), Vector3(), 0}, {Vector3(10, 0, 0), Vector3(), 0}};
    // Neither the reference "lost" nor the key "Nowhere" leads to a path, so this object must stay
    // where it starts. A start away from the origin makes a wrong reset visible.
    GameObject* stray = Spawn("Stray", {3, 3, 3});
    GameObject* walker = Spawn("Walker");
    GameObject* a = Spawn("A", {4, 0, 0});
    // "A" and "Spot" are known to the object manager alone and are not put in the data, so the
    // walker and the jumper cover that second place to look.
    GameObjectManager::Add("A", a);
    GameObject* jumper = Spawn("Jumper");
    GameObjectManager::Add("Spot", Spawn("Spot", {7, 0, 0}));
    GameObject* follower = Spawn("Follower");
    GameObject* leader = Spawn("Leader", {1, 0, 0});
    GameObject* panel = Spawn("Panel");
    auto* rect = static_cast<RectTransform*>(panel->AddComponent(TypeOf<RectTransform>()));
    rect->SetSizeDelta({100, 50});
    // Each object is stored under its own name, which has to equal the name of its track in the
    // JSON; renaming one without the other leaves the track unbound.
    for (GameObject* each : {box, orbiter, cart, stray, walker, jumper, follower, panel}) {
        put(each->name.c_str(), each);
    }
    // These two have no track of their own. They are in the data because the cart's path key and
    // the follower's source key name them.
    put("Rail", rail);
    put("Leader", leader);
    PlayableManager::BindPlayable(director, data, nullptr);

    director->Play();
    Frame(); // Time 0: curves are read at 0.01 by the interface move.
    // Must be checked on this frame, before the curve moves on. The curve rises from 0 to 1, so it
    // gives 0.01 here, and 0.01 * 50 = 0.5.
    EXPECT_NEAR(rect->anchoredPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(jumper->transform()->position().x, 7.0f, 1e-4f);
    Frame();
    Frame(); // Halfway.
    EXPECT_NEAR(box->transform()->localPosition().y, 2.0f, 1e-4f);
    Vector3 orbit = orbiter->transform()->position();
    EXPECT_NEAR(Vector3::Distance(orbit, point->transform()->position()), 2.0f, 1e-3f);
    // The start lies at (0, 0, -2) from the point. Turned by -45 degrees about Y that becomes
    // (1.4142, 0, -1.4142), so the orbiter stands at (1.4142, 0, 0.5858), still 2 away.
    EXPECT_NEAR(orbit.x, 1.4142f, 1e-3f); // -45 degrees about the point ahead.
    EXPECT_NEAR(Vector3::Dot(orbiter->transform()->forward(),
                             (point->transform()->position() - orbit).normalized()),
                1.0f, 1e-4f);
    EXPECT_NEAR(cart->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_EQ(stray->transform()->position(), Vector3(3, 3, 3));
    // From A's offset point towards the origin, where the unknown key leaves its way point.
    EXPECT_NEAR(walker->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(walker->transform()->position().z, 0.5f, 1e-3f);
    Vector3 followed = follower->transform()->position();
    // The leader at (1, 0, 0) plus the offset (0, 0, 1) gives (1, 0, 1). The leader is not turned,
    // so the 90 degrees come from the angle offset alone.
    EXPECT_NEAR(followed.x, 1.0f, 1e-4f);
    EXPECT_NEAR(followed.z, 1.0f, 1e-4f);
    EXPECT_NEAR(follower->transform()->eulerAngles().y, 90.0f, 1e-3f);
    // Both helpers must be found while playing; otherwise the checks for their absence after the
    // end would pass without proving anything.
    EXPECT_NE(GameObject::Find("WayPointPath"), nullptr);
    EXPECT_NE(GameObject::Find("OrbitalPivot"), nullptr);
    Frame();
    Frame(); // The end: position and orbit restored, the helpers gone with the graph.
    Frame();
    // Nobody called Stop: the director let go of its graph by itself on reaching the end.
    EXPECT_EQ(director->playableGraph(), nullptr);
    EXPECT_NEAR(box->transform()->localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(orbiter->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_EQ(GameObject::Find("WayPointPath"), nullptr);
    EXPECT_EQ(GameObject::Find("OrbitalPivot"), nullptr);
    // The stray's missing path and the walker's unknown key are tolerated quietly, without an
    // error being logged.
    EXPECT_THAT(errors, testing::IsEmpty());
}

// The single key sits at 0.5, yet its offset must hold before and after that time. The "Empty"
// track has no keys and no binding, and must pass without an error.
TEST_F(MotionTracksTest, OnePositionKeyHoldsTheOffsetWithoutRestoringWhenAskedNotTo) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "PositionPlayableTrack", "name": "BoxTrack", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "PositionPlayableAsset", "autoRestore": false,
                           "positions": [{"time": 0.5, "value": [1, 0, 0]}]}}]},
        {"$type": "PositionPlayableTrack", "name": "Empty", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "PositionPlayableAsset"}}]}]})");
    GameObject* stage = Spawn("Stage");
    auto* director = stage->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->SetPlayableAsset(timeline);
    GameObject* box = Spawn("Box", {0, 0, 5});
    // Bound by hand, with no data object, so the track's name "BoxTrack" need not match the
    // object's.
    director->SetGenericBinding(timeline->GetOutputTrack(0), box->transform());
    director->Play();
    std::vector<float> xs;
    // Six frames run from 0 to 1.25 seconds, so the last one lies past the clip's end and shows
    // that x stays at 1 when restoring is off.
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
        xs.push_back(box->transform()->localPosition().x);
    }
    EXPECT_THAT(xs, testing::ElementsAre(1, 1, 1, 1, 1, 1));
    // The key's z is 0, so an unchanged 5 shows that the value was added to the start position and
    // did not replace it.
    EXPECT_EQ(box->transform()->localPosition().z, 5.0f);
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::TrackTests
