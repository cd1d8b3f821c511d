/*
 * Gives each test a fresh scene to drive from Lua under a clock that moves when told to. The hooks
 * extend the packed-content fixture: types are registered and template files written by overriding
 * its steps, and set-up then starts the content, listens to the log and swaps in the manual clock.
 * A test body sends Lua through Run, lets frames pass with Frames or FramesUntil, and reads
 * results back as strings. Errors logged along the way pile up in a list that the test checks,
 * usually at its end. Tear-down undoes the global hooks, because the log listener and the clock
 * both refer to the fixture object.
 */
#pragma once

// An interactable scene over packed content: the manager's template with its camera, an
// interactable with an orbit and a mixing camera, a blue screen button and two colliders drawn as
// a red knob and a green sign, and a second interactable that is loaded when it is first asked
// to play.

#include <gmock/gmock.h>

#include <string>

#include "dialogue/interaction/InteractHudManager.h"
#include "dialogue/interaction/InteractHudPlayables.h"
#include "dialogue/interaction/InteractableManager.h"
#include "dialogue/interaction/InteractionTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "tests/stage/StagePackedFixture.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor::ResourceTests {

/// The scene "Garden": the ids are local to the template.
inline constexpr const char* kGardenTemplate = R"({"$type": "GameObject", "$id": 1,
    "name": "Garden",
    "components": [{"$type": "InteractableManager"},
        {"$type": "InteractableHudController", "id": "hud", "order": 1},
        {"$type": "InteractableRaycastController", "id": "ray", "order": 2,
         "m_Items": [{"desc": "signs only", "key": "sign", "raycastLayer": 256},
                     {"desc": "anything", "key": "tap", "raycastLayer": -1}]}],
    "children": [
        {"$type": "GameObject", "name": "MainCam", "tag": "MainCamera",
         "components": [{"$type": "Transform", "localPosition": [0, 0, -10]},
                        {"$type": "Camera", "clearFlags": "SolidColor",
                         "backgroundColor": [0.1, 0.1, 0.15, 1]},
                        {"$type": "CameraBrain"}]},
        {"$type": "GameObject", "$id": 10, "name": "EndMark", "active": false},
        {"$type": "GameObject", "name": "Sign", "layer": 8,
         "components": [{"$type": "Transform", "localPosition": [2, 0, 0]},
            {"$type": "BoxCollider", "size": [1, 1, 1]},
            {"$type": "MeshFilter", "sharedMesh": {"$type": "Mesh",
                "vertices": [[-0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0]],
                "triangles": [0, 1, 2, 0, 2, 3]}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$type": "Material",
                "shaderName": "Vantor/Unlit", "colors": {"_Color": [0, 1, 0, 1]}}]},
            {"$type": "InteractableHitToEngineEvent",
             "onRaycastHit": {"calls": [{"target": {"$ref": 20}, "method": "OnRaycastHit",
                                         "mode": "Passed"}]}}]},
        {"$type": "GameObject", "name": "Door",
         "components": [{"$type": "Interactable", "$id": 20, "startCamera": 0,
                         "playableDirector": {"$ref": 21}},
                        {"$type": "PlayableDirector", "$id": 21,
                         "playableAsset": {"$type": "TimelineAsset", "name": "door"}}],
         "children": [
            {"$type": "GameObject", "name": "Knob",
             "components": [{"$type": "Transform", "$id": 30},
                            {"$type": "BoxCollider", "size": [1, 1, 1]},
            {"$type": "MeshFilter", "sharedMesh": {"$type": "Mesh",
                "vertices": [[-0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0]],
                "triangles": [0, 1, 2, 0, 2, 3]}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$type": "Material",
                "shaderName": "Vantor/Unlit", "colors": {"_Color": [1, 0, 0, 1]}}]}]},
            {"$type": "GameObject", "name": "Look", "components": [{"$type": "Transform", "$id": 31}]},
            {"$type": "GameObject", "$id": 32, "name": "OrbitLens",
             "components": [{"$type": "Transform", "localPosition": [0, 0, -5]},
                            {"$type": "VirtualCamera", "$id": 33}]},
            {"$type": "GameObject", "name": "Orbit",
             "components": [{"$type": "InteractableCamera", "m_Index": 0,
                "blend": {"style": "EaseInOut", "time": 2},
                "m_Camera": {"$ref": 33}, "lookAt": {"$ref": 31}, "moveSpeed": 10,
                "onEndPlayEvent": {"calls": [{"target": {"$ref": 10}, "method": "SetActive",
                                              "mode": "Bool", "boolArgument": true}]}}]},
            {"$type": "GameObject", "name": "Mix",
             "components": [{"$type": "MixingCamera", "$id": 40},
                            {"$type": "InteractableMixing2Camera", "m_Index": 1,
                             "m_MixingCamera": {"$ref": 40},
                             "blend": {"style": "Linear", "time": 1}}],
             "children": [
                {"$type": "GameObject", "name": "Left", "components": [
                    {"$type": "Transform", "localPosition": [-3, 0, -6]},
                    {"$type": "VirtualCamera"}]},
                {"$type": "GameObject", "name": "Right", "components": [
                    {"$type": "Transform", "localPosition": [3, 0, -6]},
                    {"$type": "VirtualCamera"}]}]},
            {"$type": "GameObject", "name": "Hud",
             "components": [{"$type": "RectTransform"},
                            {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}],
             "children": [{"$type": "GameObject", "name": "Button",
                "components": [{"$type": "RectTransform", "sizeDelta": [20, 20]},
                    {"$type": "Image", "color": [0, 0, 1, 1]}, {"$type": "Button"},
                    {"$type": "InteractableCameraButton", "m_Point": {"$ref": 30},
                     "m_Offset": [1, 0, 0], "visibleRange": 20, "operation": "EnableCamera",
                     "enableCameraIndex": 1}]}]}]}]})";

/// The interactable that is loaded on demand.
inline constexpr const char* kLampTemplate = R"({"$type": "GameObject", "name": "Lamp",
    "components": [{"$type": "Interactable"}]})";

class InteractionTest : public StagePackedTest {
protected:
    void RegisterTypes() override {
        StagePackedTest::RegisterTypes();
        // The templates name their components by type string, such as InteractableCamera, so these
        // types have to be registered before a template that uses them is loaded. The base class
        // registers its own first.
        RegisterInteractionTypes();
    }
    void WriteFiles(const fs::path& source) override {
        StagePackedTest::WriteFiles(source);
        // The paths on disk are lower case with a template suffix, while the tests ask by asset
        // path: "Assets/Game/Prefabs/Interactable/Lamp.prefab" is served by lamp.template.json in
        // this folder. A renamed file here breaks the requests in the tests.
        const fs::path folder = source / "assets/game/prefabs/interactable";
        WriteText(folder / "garden.template.json", kGardenTemplate);
        WriteText(folder / "lamp.template.json", kLampTemplate);
        // A template without an interactable on its root.
        WriteText(folder / "empty.template.json", R"({"$type": "GameObject", "name": "Empty"})");
    }
    void SetUp() override {
        StagePackedTest::SetUp();
        UseHeadlessDisplay();
        StartContent();
        InitTimelineCorePlayables();
        // Listening starts after the content is up, so messages logged by the steps above are not
        // collected. Warnings and plain messages are ignored. The lambda holds this, so the
        // listener must be removed before the fixture is destroyed.
        m_Log = Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Error || type == LogType::Exception) {
                // The message arrives as a view, so its text is copied into a string that stays
                // valid after the callback returns.
                errors.emplace_back(message);
            }
        });
        // The clock is swapped before the reset, so whatever Time reads while it resets comes from
        // the manual clock.
        Clock::Set(&m_Clock);
        Time::Reset();
    }
    void TearDown() override {
        // Removed first, so messages logged during the rest of the tear-down do not land in
        // errors.
        Log::RemoveListener(m_Log);
        // Both managers are cleared through static calls, so what they hold would otherwise carry
        // over into the next test.
        PlayableManager::Clear();
        EventPlayManager::Clear();
        StagePackedTest::TearDown();
        // Comes last, so the base tear-down still runs on the manual clock. It has to happen
        // before m_Clock, a member, is destroyed.
        Clock::Set(nullptr);
    }
    /// Steps frames of a tenth of a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Time moves before the step, so the frame already sees its new tenth. A blend of two
            // seconds thus needs about 20 frames: the replay test finds its end mark still hidden
            // after 15 and shown after 21.
            m_Clock.Advance(0.1);
            Engine::Step();
        }
    }
    /// Steps frames until the Lua expression is true, at most `limit` of them.
    bool FramesUntil(const std::string& expression, int limit = 100) {
        // The expression is tested before each frame, so one that already holds costs no frame. It
        // is run again on each pass and should have no side effects. A limit of zero returns false
        // without running it.
        for (int i = 0; i < limit; ++i) {
            // The comparison is on text, so a merely truthy value such as 1 does not count. Tests
            // therefore pass comparisons like "played ~= nil".
            if (Run("return tostring(" + expression + ")") == "true") {
                return true;
            }
            Frames(1);
        }
        return false;
    }

    // Error and exception messages in the order they were logged; a test expecting a failure
    // checks their number and text.
    std::vector<std::string> errors;
    ManualClock m_Clock;

private:
    int m_Log = 0;
};

} // namespace Vantor::ResourceTests
