// Cameras from stored content, and from Lua.

#include "CameraFixture.h"
#include "engine/camera/CameraPath.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/CameraTweens.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/tween/Tweens.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::CameraTest {
namespace {

// Loads scene objects from JSON text and checks that their camera components work as stored.
class Content : public CameraFixture {
protected:
    /// A stored scene object, loaded through the untyped form: GCC 12 takes the typed form's
    /// inlined reference counting here for a use after free.
    static Ref<GameObject> LoadObject(std::string_view text, std::string_view file) {
        Ref<Object> loaded = ObjectJson::Load(text, file);
        // A root that is not a GameObject makes the cast null, and the result is then an empty
        // Ref. `loaded` holds the object until the new Ref has been made.
        return Ref<GameObject>(dynamic_cast<GameObject*>(loaded.Get()));
    }
};

TEST_F(Content, ARigLoadsFromItsDocument) {
    // The links are deliberately awkward. The group refers to ids 12 and 13, which appear later
    // among the children, so references must be resolved after the whole tree is read. The camera
    // follows and looks at id 11, the transform that the group itself moves.
    constexpr std::string_view document = R"({
        "$type": "GameObject", "name": "Rig",
        "components": [{"$type": "Transform", "$id": 11},
                       {"$type": "CameraTargetGroup", "positionMode": "GroupAverage",
                        "targets": [{"target": {"$ref": 12}, "weight": 2, "radius": 1},
                                    {"target": {"$ref": 13}, "weight": 2, "radius": 1}]},
                       {"$type": "SmoothPath", "looped": true, "resolution": 8,
                        "waypoints": [{"position": [0, 0, 0], "roll": 5},
                                      {"position": [0, 0, 6]}]}],
        "children": [
            {"$type": "GameObject", "$id": 2, "name": "Left",
             "components": [{"$type": "Transform", "$id": 12, "localPosition": [-2, 0, 10]}]},
            {"$type": "GameObject", "$id": 3, "name": "Right",
             "components": [{"$type": "Transform", "$id": 13, "localPosition": [2, 0, 10]}]},
            {"$type": "GameObject", "name": "Close",
             "components": [{"$type": "VirtualCamera", "priority": 30, "lookAt": {"$ref": 11},
                             "followOffset": [0, 0, -4], "follow": {"$ref": 11},
                             "lens": {"fieldOfView": 25, "nearClipPlane": 1,
                                      "farClipPlane": 90}}]}],
        "$id": 1})";
    constexpr std::string_view brainDocument = R"({"$type": "GameObject", "name": "Eye",
        "components": [{"$type": "Camera"}, {"$type": "CameraBrain",
            "defaultBlend": {"style": "Custom", "time": 0.75, "customCurve": {
                "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}}]})";
    Ref<GameObject> stored = LoadObject(document, "rig.json");
    // The copy is what gets its components checked and is expected to move, while `stored` is what
    // the end of the test writes back out.
    Ref<GameObject> rig = Instantiate(stored);
    Ref<GameObject> eye = LoadObject(brainDocument, "eye.json");
    // This brain belongs to the loaded "Eye" object and is separate from the fixture's m_Brain.
    // Just its stored fields are read.
    auto* brain = eye->GetComponent<CameraBrain>();
    ASSERT_TRUE(brain);
    EXPECT_EQ(brain->defaultBlend.style, CameraBlendStyle::Custom);
    EXPECT_FLOAT_EQ(brain->defaultBlend.BlendTime(), 0.75f);
    // The curve goes from (0, 0) to (1, 1), so its middle is 0.5.
    EXPECT_FLOAT_EQ(brain->defaultBlend.Weight(0.5f), 0.5f);

    auto* path = rig->GetComponent<SmoothPath>();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->looped);
    EXPECT_FLOAT_EQ(path->waypoints[0].roll, 5.0f);
    // A single step: Left and Right are children of the rig that the group moves, and the expected
    // places are worked out from where they stood when loaded. Equal weights put the group at (0,
    // 0, 10), and the follow offset of -4 along z puts the camera at (0, 0, 6).
    Step(0.1);
    // The group sits between its members; the camera keeps its offset from it and faces it.
    EXPECT_TRUE(Close(rig->transform()->position(), {0, 0, 10}));
    EXPECT_TRUE(Close(m_Main->transform()->position(), {0, 0, 6}));
    EXPECT_FLOAT_EQ(m_Camera->fieldOfView(), 25.0f);
    EXPECT_FLOAT_EQ(m_Camera->farClipPlane(), 90.0f);
    EXPECT_THAT(m_Errors, testing::IsEmpty());

    // The text is compared with a second writing of itself and not with `document`, whose spacing
    // and key order the writer need not keep. Anything lost on loading would show up as a
    // difference.
    std::string written = ObjectJson::Write(*stored);
    EXPECT_EQ(ObjectJson::Write(*ObjectJson::Load(written, "again.json")), written);
}

class Scripts : public CameraFixture {};

TEST_F(Scripts, ScriptsSetBlendsAskWhatIsLiveAndTweenTheLens) {
    LuaState lua;
    lua.Create();
    // `brain`, `wide` and `fov` are globals so that they outlive this chunk; the second chunk uses
    // the first two. The lens is read, changed and assigned back as a whole. The tween drives the
    // engine camera's field of view, which the brain writes too, so the two compete on purpose.
    lua.Run(R"lua(
        local main = Camera.main
        brain = main.gameObject:GetComponent(CameraBrain)
        brain.defaultBlend = CameraBlendDefinition(CameraBlendStyle.Linear, 1)
        wide = GameObject("wide"):AddComponent(VirtualCamera)
        wide.priority = 20
        local lens = wide.lens
        lens.fieldOfView = 50
        wide.lens = lens
        fov = main:DOFieldOfView(30, 1)
    )lua",
            "setup");
    // Two steps make half a second, which leaves the one-second tween still running when the state
    // is checked.
    Step(0.25);
    Step(0.25);
    auto half = lua.Run(R"lua(
        return brain.IsBlending, brain:IsLive(wide), brain.ActiveVirtualCamera == wide,
               brain.defaultBlend.style == CameraBlendStyle.Linear, brain.defaultBlend.time
    )lua",
                        "half");
    // No blend is running although the default is one second long, because `wide` is the first
    // camera the brain shows.
    EXPECT_FALSE(ScriptCast<bool>(half.at(0)));
    EXPECT_TRUE(ScriptCast<bool>(half.at(1)));
    EXPECT_TRUE(ScriptCast<bool>(half.at(2)));
    EXPECT_TRUE(ScriptCast<bool>(half.at(3)));
    EXPECT_EQ(ScriptCast<float>(half.at(4)), 1.0f);
    // The brain writes the lens after tweens: its camera shows the virtual camera's view.
    EXPECT_FLOAT_EQ(m_Camera->fieldOfView(), 50.0f);
    lua.Close();
}

TEST_F(Scripts, ATweenMovesTheFieldOfViewAndDiesWithItsCamera) {
    // With the brain off, the tween alone sets the field of view.
    m_Brain->SetEnabled(false);
    Ref<Tweener> tween = CameraTweens::DOFieldOfView(m_Camera, 30.0f, 1.0f);
    // A linear ease makes half the time half the change: 60 + 0.5 * (30 - 60) = 45.
    tween->SetEase(Ease::Linear);
    Step(0.25);
    Step(0.25);
    EXPECT_NEAR(m_Camera->fieldOfView(), 45.0f, 1e-3f) << "60 to 30, halfway";
    // This takes the Camera component with its object, so m_Camera must not be read from here on.
    // The tween is still held by `tween` and is found inactive after the next frame.
    Object::DestroyImmediate(m_Main.Get());
    Step(0.25);
    EXPECT_FALSE(tween->IsActive());
    // A null camera is refused by the call itself, before there is a tween to run.
    EXPECT_THROW(CameraTweens::DOFieldOfView(nullptr, 1.0f, 1.0f), ArgumentNullError);
}

// Calls the scripting API of the camera types with unsuitable arguments. The scene is filled first
// with a path, a group and a mixer with a child, so that these components exist in the scene
// during the sweep.
TEST_F(Scripts, EveryMemberSurvivesJunkArguments) {
    LuaState lua;
    lua.Create();
    VirtualCamera* shot = Virtual("shot", {0, 0, 0}, 40);
    // Two way points give the path one leg to evaluate.
    shot->gameObject()->AddComponent<WaypointPath>()->waypoints.resize(2);
    GameObject::Create("group")->AddComponent<CameraTargetGroup>();
    auto* mixer = GameObject::Create("mixer")->AddComponent<MixingCamera>();
    Virtual("child", {1, 0, 0}, 40)->transform()->SetParent(mixer->transform());
    Step(0.1);
    const std::string names[] = {
        "CameraBlendStyle",  "LensSettings",  "CameraState",  "CameraBlendDefinition",
        "VirtualCameraBase", "VirtualCamera", "MixingCamera", "CameraBrain",
        "CameraTargetGroup", "PositionUnits", "PathBase",     "WaypointPath",
        "SmoothPath",        "CameraTweens"};
    // Takes the listed types, along with those whose name starts with "Target" or contains
    // "Waypoint". A type outside these patterns must be added to `names` to be covered.
    ScriptSweepResult result = SweepScriptApi(lua, [&](const TypeInfo& type) {
        return std::find(std::begin(names), std::end(names), type.Name()) != std::end(names) ||
               type.Name().find("Target") == 0 || type.Name().find("Waypoint") != std::string::npos;
    });
    // Guards against an empty success: if the filter matched nothing, there would be no failures
    // to report either.
    EXPECT_GT(result.calls, 300);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    Step(0.1); // Whatever the sweep left, a frame still runs.
    lua.Close();
}

} // namespace
} // namespace Vantor::CameraTest
