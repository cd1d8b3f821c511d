/*
 * Exercises the camera manager through Lua scripts and counted frames: asynchronous and
 * synchronous rig requests, groups, callbacks, blends, the camera stack, orbit control, and the
 * priorities of cameras and volumes. A request names a group and a path; over the next frames the
 * manager instantiates the cached template, activates it and lets the brain blend to it, and
 * callbacks note the frame they ran on. Manager and priority databases are static, so tests clear
 * them where exact numbers matter. The aspect and priority tests at the end need no scene.
 */
#include <gmock/gmock.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "stage/cameras/CameraManager.h"
#include "stage/cameras/CameraPriority.h"
#include "stage/cameras/StageCameraTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

/// A main camera with a brain, two rig templates from JSON in the manager's cache (rig A cuts,
/// rig B blends for half a second), frames of a quarter second, and scripts that drive it all.
class CameraManagerTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterStageCameraTypes();
        Input::SetSource(&m_Input);
        // Errors and exceptions are kept and warnings ignored, so a test can end by checking that
        // `m_Errors` is empty.
        m_LogId =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                if (type == LogType::Error || type == LogType::Exception) {
                    m_Errors.emplace_back(message);
                }
            });
        m_RigA = Rig("rigA", R"({"style": 0, "time": 0})");
        m_RigB = Rig("rigB", R"({"style": 6, "time": 0.5})");
        m_Lua.Create();
        m_Lua.SetGlobal("rigA", m_RigA.Get());
        m_Lua.SetGlobal("rigB", m_RigB.Get());
        // `Note` builds a callback that writes its label, the rig id and the current frame, for
        // example `startA7@3`. `Log` empties the list as it reads it, so a later check sees just
        // the entries added since the last one.
        Run(R"lua(
            local eye = GameObject("Main Camera")
            eye.tag = "MainCamera"
            eye:AddComponent(Camera)
            brain = eye:AddComponent(CameraBrain)
            CameraManager.SetPrefab("Rigs/A", rigA)
            CameraManager.SetPrefab("Rigs/B", rigB)
            log = {}
            function Note(what) return function(id)
                log[#log + 1] = what .. id .. "@" .. frame end end
            function Log() local text = table.concat(log, " "); log = {}; return text end
        )lua");
    }
    // The manager can still hold Lua callbacks and rigs, so it is cleared before the Lua state
    // closes and the templates are released. The log listener captures `this` and the input source
    // is a member, so both are detached before the fixture goes away.
    void TearDown() override {
        CameraManager::ClearAll();
        m_Lua.Close();
        m_RigA.Reset();
        m_RigB.Reset();
        Log::RemoveListener(m_LogId);
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }

    // Builds a template whose root carries the blend definition and whose one child, `eye`, holds
    // the virtual camera; tests reach that camera as child 0. The root is inactive, so the
    // template itself stays out of the brain's choice until the manager activates an instance.
    // `name` and `blend` are pasted into the JSON unescaped, so `blend` has to be a complete JSON
    // object.
    static Ref<GameObject> Rig(const std::string& name, const std::string& blend) {
        return ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": ")" + name +
                                                R"(", "active": false, "components": [
                {"$type": "CameraBlendDefinitionComp", "blend": )" +
                                                blend + R"(}],
                "children": [{"$type": "GameObject", "name": "eye",
                    "components": [{"$type": "VirtualCamera", "priority": 1}]}]})",
                                            name + ".template.json");
    }
    /// One frame of a quarter second; scripts see its number as `frame`.
    void Step() {
        // The number is set before the engine steps, so a callback that runs inside the third step
        // notes `@3`.
        Run("frame = " + std::to_string(++m_Frame));
        m_Clock.Advance(0.25);
        Engine::Step();
    }
    // Gives the first result as text, and empty text when the script returns nothing. A script
    // that fails comes out as a thrown `Error`, which the test of the unknown path `Rigs/C` relies
    // on.
    std::string Run(const std::string& source) {
        auto results = m_Lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }

    QueuedInputSource m_Input;
    Ref<GameObject> m_RigA;
    Ref<GameObject> m_RigB;
    LuaState m_Lua;
    std::vector<std::string> m_Errors;
    int m_LogId = 0;
    int m_Frame = 0;
};

TEST_F(CameraManagerTest, RigAThenRigBBlendWithTheirCallbacksOnTheStatedFrames) {
    // `frame` is nil until the first `Step`, hence `or 0`; expected frames are counted from
    // `first`. The expected text is put together in Lua too, because the ids are known only there.
    Run(R"lua(
        a = CameraManager.EnablePrefabCamera(1, "Rigs/A", Vector3(0, 0, -10), Vector3.zero)
        CameraManager.SetPrefabStartCallback(a, Note("startA"))
        CameraManager.SetPrefabStopCallback(a, Note("stopA"))
        first = frame or 0
    )lua");
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    // Loaded, created and activated, then a cut: both callbacks in one frame.
    EXPECT_EQ(Run("return Log()"),
              Run("return 'startA' .. a .. '@' .. first + 3 .. ' stopA' .. a .. '@' .. first + 3"));
    EXPECT_EQ(Run("return CameraManager.GetPrefabGroupCurInstance(1) == a"), "true");

    // Rig A's root is fetched now, because the checks below follow how long the outgoing rig stays
    // active.
    Run(R"lua(
        b = CameraManager.EnablePrefabCamera(1, "Rigs/B", Vector3(10, 0, 0), Vector3(0, -90, 0))
        CameraManager.SetPrefabStartCallback(b, Note("startB"))
        CameraManager.SetPrefabStopCallback(b, Note("stopB"))
        first = frame or 0
        rootA = CameraManager.GetPrefabCameraGameObject(a)
    )lua");
    Step();
    Step();
    // Rig B is active and the brain blends to it with the rig's blend; rig A is still shown.
    EXPECT_EQ(Run(R"lua(
        local rootB = CameraManager.GetPrefabCameraGameObject(b)
        return tostring(rootB.activeSelf) .. " " .. tostring(rootA.activeSelf) .. " " ..
            brain.defaultBlend.time .. " " .. rootB.transform.position.x .. " " ..
            tostring(brain.IsBlending)
    )lua"),
              "true true 0.5 10.0 true");
    // Rig B's half second spans two quarter-second frames. It is active by `first + 2`, its start
    // callback comes on `first + 3` and its stop callback on `first + 4`, whereas rig A's cut gave
    // both on one frame.
    Step();
    EXPECT_EQ(Run("return Log()"), Run("return 'startB' .. b .. '@' .. first + 3"));
    Step();
    EXPECT_EQ(Run("return Log()"), Run("return 'stopB' .. b .. '@' .. first + 4"));
    EXPECT_EQ(Run("return tostring(rootA.activeSelf)"), "true");
    // Rig A was still active on the frame of rig B's stop callback; it is switched off one frame
    // later, so the outgoing rig never disappears during the blend.
    Step();
    EXPECT_EQ(Run(R"lua(
        return tostring(rootA.activeSelf) .. " " .. tostring(CameraManager.GetPrefabGroupCurInstance(1) == b)
            .. " " .. tostring(CameraManager.QueryPrefabCameraIsLoading(b))
    )lua"),
              "false true false");

    // A third request with rig A's path reuses it, with its id and a fresh priority.
    EXPECT_EQ(Run(R"lua(
        local before = CameraManager.current.prefabInstances[0].cameraList[0].priority
        local again = CameraManager.EnablePrefabCamera(1, "Rigs/A", Vector3.zero, Vector3.zero)
        return tostring(again == a) .. " " .. CameraManager.current.prefabInstances.Count .. " " ..
            tostring(CameraPriorityDatabase.GetNextPriority() > before + 1)
    )lua"),
              "true 2 true");
    EXPECT_THAT(m_Errors, IsEmpty());
}

// The start callback calls back into the manager while the manager is working through its
// requests: it clears the very group being reported and asks for eight new rigs, one of them in
// that same group.
TEST_F(CameraManagerTest, RigsAskedForFromAStartCallbackThatClearsItsGroupAllArrive) {
    // The cleared request's record goes back to the pool while its callback runs, and one of the
    // new requests takes it (the pool may hold spares from before: ask for enough).
    Run(R"lua(
        asked = {}
        a = CameraManager.EnablePrefabCamera(1, "Rigs/A", Vector3.zero, Vector3.zero)
        CameraManager.SetPrefabStartCallback(a, function()
            CameraManager.Clear(1)
            for group = 1, 8 do
                asked[group] = CameraManager.EnablePrefabCamera(group, "Rigs/B", Vector3.zero,
                                                                Vector3.zero)
            end
        end)
    )lua");
    // Rig A's start callback comes on the third frame and rig B takes about four more to finish,
    // so twelve frames leave room for the eight new requests.
    for (int i = 0; i < 12; ++i) {
        Step();
    }
    // Collects the groups whose rig is missing, inactive or not current, so that a failure names
    // them.
    EXPECT_EQ(Run(R"lua(
        local missing = {}
        for group = 1, 8 do
            local rig = CameraManager.GetPrefabCameraGameObject(asked[group])
            if CameraManager.GetPrefabGroupCurInstance(group) ~= asked[group] or rig == nil
                    or not rig.activeSelf then
                missing[#missing + 1] = group
            end
        end
        return table.concat(missing, " ")
    )lua"),
              "");
    EXPECT_THAT(m_Errors, IsEmpty());
}

TEST_F(CameraManagerTest, GroupsStepBackAndSwitchInRequestOrder) {
    // Two requests of one group finishing in one update: the newer ends current.
    Run(R"lua(
        one = CameraManager.EnablePrefabCamera(3, "Rigs/A", Vector3.zero, Vector3.zero)
        two = CameraManager.EnablePrefabCamera(3, "Rigs/A", Vector3.zero, Vector3.zero)
    )lua");
    for (int i = 0; i < 6; ++i) {
        Step();
    }
    // Neither request found a finished rig to reuse, so `one` and `two` are separate instances of
    // the same template, and finishing `two` switches `one` off.
    EXPECT_EQ(Run(R"lua(
        return tostring(CameraManager.GetPrefabGroupCurInstance(3) == two) .. " " ..
            tostring(CameraManager.GetPrefabCameraGameObject(one).activeSelf) .. " " ..
            tostring(CameraManager.GetPrefabCameraGameObject(two).activeSelf)
    )lua"),
              "true false true");

    // Stepping back makes the previous rig current again, still inactive; asking for its path
    // then reuses the current rig, which must stay active.
    Run(R"lua(three = CameraManager.EnablePrefabCamera(3, "Rigs/B", Vector3.zero, Vector3.zero))lua");
    for (int i = 0; i < 6; ++i) {
        Step();
    }
    // Stepping back switches `three` off but keeps its object: the lookup still finds it and reads
    // `activeSelf` as false.
    EXPECT_EQ(Run(R"lua(
        CameraManager.DisablePrefabCurrent(3)
        return tostring(CameraManager.GetPrefabGroupCurInstance(3) == two) .. " " ..
            tostring(CameraManager.GetPrefabCameraGameObject(two).activeSelf) .. " " ..
            tostring(CameraManager.GetPrefabCameraGameObject(three).activeSelf)
    )lua"),
              "true false false");
    Run(R"lua(again = CameraManager.EnablePrefabCamera(3, "Rigs/A", Vector3.zero, Vector3.zero))lua");
    for (int i = 0; i < 6; ++i) {
        Step();
    }
    // `one` and `two` share the path `Rigs/A`. The repeated request answers with the id of `two`,
    // the current rig, and six frames later no leftover switch has turned it off.
    EXPECT_EQ(Run(R"lua(
        return tostring(again == two) .. " " ..
            tostring(CameraManager.GetPrefabGroupCurInstance(3) == two) .. " " ..
            tostring(CameraManager.GetPrefabCameraGameObject(two).activeSelf)
    )lua"),
              "true true true");

    // A finished request calls a late callback at once; clearing the group forgets it all.
    EXPECT_EQ(Run(R"lua(
        local late = CameraManager.EnablePrefabCameraSync(4, "Rigs/A", Vector3.zero, Vector3.zero)
        local heard = 0
        CameraManager.SetPrefabStopCallback(late, function(id) heard = id end)
        CameraManager.Clear(3)
        return heard == late and CameraManager.GetPrefabGroupCurInstance(3) .. " " ..
            tostring(CameraManager.GetPrefabCameraGameObject(one))
    )lua"),
              "-1 nil");
    EXPECT_THAT(m_Errors, IsEmpty());
}

TEST_F(CameraManagerTest, ClearAllPutsTheBlendAndThePrioritiesBack) {
    // The synchronous request sets the brain's blend time to 0.5 before it returns, with no frame
    // in between. The last line yields a priority only if `ClearAll` restored the original time,
    // and `false` otherwise; 15 is the first priority after a clear, so the ones taken by the rig
    // are forgotten as well.
    EXPECT_EQ(Run(R"lua(
        CameraPriorityDatabase.Clear()
        local original = brain.defaultBlend.time
        assert(CameraManager.current.vcamBrain == brain)
        CameraManager.EnablePrefabCameraSync(1, "Rigs/B", Vector3.zero, Vector3.zero)
        assert(brain.defaultBlend.time == 0.5, brain.defaultBlend.time)
        CameraManager.ClearAll()
        return brain.defaultBlend.time == original and CameraPriorityDatabase.GetNextPriority()
    )lua"),
              "15");
    // No template was cached for `Rigs/C`, so the synchronous request throws.
    EXPECT_THROW(Run(R"lua(CameraManager.EnablePrefabCameraSync(1, "Rigs/C", Vector3.zero,
                     Vector3.zero))lua"),
                 Error);
    // The failed request must not stay listed, or later updates would keep working on it.
    EXPECT_EQ(Run("return CameraManager.current.prefabLoadRequests.Count"), "0");
}

TEST_F(CameraManagerTest, TheStackEnablesOnlyItsTop) {
    // `A` is added twice: the second call moves it to the top instead of listing it again, so A,
    // B, A ends as B, A.
    Run(R"lua(
        function Cam(name) return GameObject(name):AddComponent(Camera) end
        A, B = Cam("A"), Cam("B")
        CameraManager.AddCameraStack(A)
        CameraManager.AddCameraStack(B)
        CameraManager.AddCameraStack(A)
    )lua");
    // The last entry is the top. `B` at index 0 is disabled and `A` at index 1 enabled.
    EXPECT_EQ(Run(R"lua(
        local stack = CameraManager.current.cameraStacks
        return stack[0].gameObject.name .. stack[1].gameObject.name .. " " .. tostring(A.enabled)
            .. tostring(B.enabled)
    )lua"),
              "BA truefalse");
    // `A` is destroyed while still on the stack, and just `B` is removed by hand. A count of 0
    // shows that the dead entry is dropped too, and with nothing left the enabled camera is nil.
    EXPECT_EQ(Run(R"lua(
        Object.DestroyImmediate(A.gameObject)
        CameraManager.RemoveCameraStack(B)
        return CameraManager.current.cameraStacks.Count .. " " ..
            tostring(CameraManager.GetEnableCameraStack())
    )lua"),
              "0 nil");
}

TEST_F(CameraManagerTest, OrbitControlFollowsADrag) {
    // The control goes on the rig's `eye` child, which carries the virtual camera, and not on the
    // rig's root. The synchronous request makes that child available at once.
    Run(R"lua(
        id = CameraManager.EnablePrefabCameraSync(1, "Rigs/A", Vector3.zero, Vector3.zero)
        eye = CameraManager.GetPrefabCameraGameObject(id).transform:GetChild(0).gameObject
        hero = GameObject("hero")
        hero.transform.position = Vector3(0, 1, 0)
        orbit = eye:AddComponent(BattleCameraControl)
        orbit.target = hero
    )lua");
    // The press gets a frame of its own, so the moves that follow are measured from (100, 100).
    m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 0, {100, 100}));
    Step();
    m_Input.Push(InputEvent::Touch(InputEventType::TouchMove, 0, {200, 100}));
    Step();
    // Just y changes now, from 100 to 0, so this frame adds pitch and leaves the yaw at 14. The
    // pitch starts at its lower limit of 5, and 5 + 12 gives the 17.0 expected below; the distance
    // to the hero stays 16.
    m_Input.Push(InputEvent::Touch(InputEventType::TouchMove, 0, {200, 0}));
    Step();
    // 100 pixels right: 14 degrees of yaw; 100 down: 12 degrees of pitch, from the lower limit.
    EXPECT_EQ(Run(R"lua(
        local angles = eye.transform.eulerAngles
        local away = Vector3.Distance(eye.transform.position, hero.transform.position)
        return string.format("%.1f %.1f %.1f %.1f", orbit.xRotate, orbit.yRotate, angles.y, away)
    )lua"),
              "14.0 17.0 14.0 16.0");
    m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 0, {200, 0}));
    Step();
    EXPECT_THAT(m_Errors, IsEmpty());
}

TEST_F(CameraManagerTest, TheBrainShowsTheRigItBlendedTo) {
    VANTOR_NEED_DRAWING();
    auto red = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    // An unlit material keeps the cube's colour free of lighting, so a pixel can be compared with
    // the set colour within 0.05.
    red->SetColor({0.9f, 0.1f, 0.1f, 1.0f});
    Ref<GameObject> cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(red.Get());
    // The plain background differs clearly from the cube's red, so one pixel tells whether the
    // cube covers it.
    Run(R"lua(
        local eye = GameObject.Find("Main Camera"):GetComponent(Camera)
        eye.clearFlags = CameraClearFlags.SolidColor
        eye.backgroundColor = Color(0.1, 0.1, 0.15, 1)
        a = CameraManager.EnablePrefabCamera(1, "Rigs/A", Vector3(0, 0, -10), Vector3.zero)
    )lua");
    // Five frames are enough for rig A, whose cut completes on the third.
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    SavePicture("rig-a");
    EXPECT_TRUE(Near(Pixel(160, 120), Color(0.9f, 0.1f, 0.1f, 1.0f), 0.05f));
    Run(R"lua(b = CameraManager.EnablePrefabCamera(1, "Rigs/B", Vector3(3, 0, -10), Vector3.zero))lua");
    // Two frames in, the brain is between the rigs; this picture is saved for the eye and no pixel
    // of it is checked.
    Step();
    Step();
    SavePicture("rig-b-blending");
    // Four more frames finish the half-second blend, so the next picture shows rig B's own view.
    for (int i = 0; i < 4; ++i) {
        Step();
    }
    SavePicture("rig-b");
    // Three units to the right, the cube shows left of the middle.
    EXPECT_TRUE(Near(Pixel(160, 120), Color(0.1f, 0.1f, 0.15f, 1.0f), 0.05f));
    // The cube has moved 62 pixels left of the middle column: 160 - 62 = 98.
    EXPECT_TRUE(Near(Pixel(98, 120), Color(0.9f, 0.1f, 0.1f, 1.0f), 0.05f));
}

TEST(CameraUtilityTest, AspectSizesAndRatios) {
    struct Case {
        Vector2Int size;
        Vector2 aspect;
        Vector2Int expected;
    };
    // One side is kept and the other cut to the ratio. 1080 x 2400 at 9:16 keeps the width and
    // takes 1080 * 16 / 9 = 1920 as height; 2400 x 1080 at 16:9 keeps the height; 1000 x 1000 at
    // 3:4 gives 1000 * 3 / 4 = 750. A size that already fits comes back unchanged.
    const Case cases[] = {
        {{1080, 1920}, {9, 16}, {1080, 1920}},
        {{1080, 2400}, {9, 16}, {1080, 1920}},
        {{2400, 1080}, {16, 9}, {1920, 1080}},
        {{1000, 1000}, {3, 4}, {750, 1000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CameraUtility::GetAspectSize(c.size, c.aspect), c.expected);
    }
    // Fractions are dropped before the ratio is applied: 1080.9 becomes 1080, and 1080 * 16 / 9 is
    // 1920. Using 1080.9 directly would give about 1921.
    EXPECT_EQ(CameraUtility::GetAspectSize(Vector2{1080.9f, 2400.2f}, Vector2{9, 16}),
              Vector2(1080, 1920));
}

TEST(CameraPriorityTest, TheLastGivenWins) {
    // Both counters are static and may have been advanced by earlier tests, so they are cleared
    // before exact numbers are expected.
    CameraPriorityDatabase::Clear();
    VolumePriorityDatabase::Clear();
    EXPECT_EQ(CameraPriorityDatabase::GetNextPriority(), 15);
    EXPECT_EQ(CameraPriorityDatabase::GetNextPriority(), 16);
    CameraPriorityDatabase::Clear();
    // The two databases count separately: a new base of 100 for cameras leaves the first volume
    // priority at 10.
    CameraPriorityDatabase::SetBasePriority(100);
    EXPECT_EQ(CameraPriorityDatabase::GetNextPriority(), 100);
    EXPECT_EQ(VolumePriorityDatabase::GetNextPriority(), 10);
}

// The volumes of an object, an inactive one among them, take over each time it is enabled, and
// the pipeline applies them lowest priority first.
TEST_F(CameraManagerTest, VolumesOfAnEnabledObjectTakeTheNextPriority) {
    // Volume `a` is stored with priority 50 and `b` sits on an inactive child. The controller on
    // the root has to overwrite the first and still reach the second.
    Ref<GameObject> look = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "look",
        "components": [{"$type": "AutoVolumePriorityController"}],
        "children": [
            {"$type": "GameObject", "name": "a", "components": [{"$type": "Volume", "priority": 50}]},
            {"$type": "GameObject", "name": "b", "active": false,
             "components": [{"$type": "Volume", "weight": 0.5}]}]})",
                                                        "look.template.json");
    m_Lua.SetGlobal("look", look.Get());
    // The counter is cleared after the template was loaded, so the copy starts from 10. One
    // enabling takes one number for the whole object: both volumes get 10, and after switching off
    // and on both get 11. The active list then reads 11, 12: `b` has a priority but is inactive
    // and so left out, and the scene's own volume at 12 comes last.
    EXPECT_EQ(Run(R"lua(
        VolumePriorityDatabase.Clear()
        local scene = GameObject("scene volume"):AddComponent(Volume)
        scene.priority = 12
        local copy = GameObject.Instantiate(look)
        local a = copy.transform:Find("a").gameObject:GetComponent(Volume)
        local b = copy.transform:Find("b").gameObject:GetComponent(Volume)
        local first = a.priority .. " " .. b.priority
        copy:SetActive(false)
        copy:SetActive(true)
        local order = {}
        local active = Volume.ActiveVolumes()
        for i = 0, active.Count - 1 do order[#order + 1] = active[i].priority end
        return first .. " | " .. a.priority .. " " .. b.priority .. " | " ..
            table.concat(order, " ")
    )lua"),
              "10.0 10.0 | 11.0 11.0 | 11.0 12.0");
}

} // namespace
} // namespace Vantor
