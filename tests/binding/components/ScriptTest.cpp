/*
 * Sweeps a fixed list of component types with junk arguments from Lua, then runs a script that
 * builds components, binds data to them and returns four values to check. IsComponentType links
 * the list to the sweep by choosing the types to call. Each test opens a Lua state of its own and
 * closes it at the end, so nothing set in one script reaches the other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "binding/components/ComponentsTest.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

/// The classes of this library, found by the header that declares them.
bool IsComponentType(const TypeInfo& type) {
    // Built once, on the first call, and then shared by the later ones. Types are matched by exact
    // name, not by prefix, so a new component isn't swept until it is added here, and a renamed
    // one drops out without an error. Entries must match the registered names letter for letter.
    static const std::set<std::string> names = {"BindComputedBoolFromInt",
                                                "BindComputedIntFromInt",
                                                "BindComputedFloatFromFloat",
                                                "BindComputedEventFromBoolChanged",
                                                "BindComputedEventFromIntChanged",
                                                "BindComputedEventFromStringChanged",
                                                "BindComputedPropertyFromEventPlay",
                                                "BindEventsToInstantiate",
                                                "BindEventsToPlayUISFX",
                                                "SetBindableValueBehaviour",
                                                "TriggerBoolValuesOnGameObjectActive",
                                                "TriggerEventOnToggleValueChange",
                                                "TriggerIntValuesOnToggleOn",
                                                "BindWorldPositionToScreenPosition",
                                                "BindGameObjectToRectTransformScreenPosition",
                                                "BindMainCamraToCanvas",
                                                "BindUICameraToCanvas",
                                                "BindRectTransformSizeToAspect",
                                                "BindRotationToCamera",
                                                "BindTransformToCamera",
                                                "BindScaleByScreenAspectRatio",
                                                "BindScaleByScreenSize",
                                                "BindPositionFromGameObject",
                                                "BindTransformAngleToScale",
                                                "BindShaderGlobalTextureToRawImage",
                                                "BindUVRectToRawImage",
                                                "OnComponentToEngineEvent",
                                                "OnToggleValueChangeToEngineEvent",
                                                "BindEngineEventOnButton",
                                                "BindEngineEventOnToggle",
                                                "PollEngineEventInvoke",
                                                "CustomMarkToEngineEvent",
                                                "CameraRaycastToEngineEvent",
                                                "BindRaycastHitToEvent",
                                                "BindMouseEventToEvent",
                                                "BindStringToRendererMaterialTexture",
                                                "BindStringToGraphicMaterialTexture",
                                                "BindStringToRawImageTexture",
                                                "BindStringToRendererMaterial",
                                                "BindStringToRendererMaterialVisible",
                                                "BindStringToShaderTextureToRawImage",
                                                "BindStringToShaderTextureToRenderer",
                                                "BindableObjectBoolBind",
                                                "BindableObjectIntBind",
                                                "BindableObjectFloatBind",
                                                "BindableObjectColorBind",
                                                "BindableObjectVectorBind",
                                                "SetBindableObjectValue",
                                                "TimerBindableFloatBehaviour",
                                                "BindableFloatAnimationPlayer",
                                                "AutoSetBindGameObject",
                                                "GameObjectToBindableGameObejct",
                                                "BindChildsToGameObjectsComp",
                                                "BindEnabledToBindableObjectBoolValue",
                                                "GameObjectChangeToBindableValue"};
    // Cuts the name at its first dot, so a nested type goes with its owner:
    // "BindComputedBoolFromInt.ValueRule" is looked up as "BindComputedBoolFromInt". Without a
    // dot, find returns npos and substr keeps the whole name.
    std::string name(type.Name());
    return names.contains(name.substr(0, name.find('.')));
}

using ScriptTest = ComponentsTest;

TEST_F(ScriptTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(state, IsComponentType);
    // Guards the check below: if the names stopped matching, few or no calls would be made and the
    // list of failures would be empty for the wrong reason.
    EXPECT_GT(result.calls, 1000);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    // Junk arguments may raise script errors, but none of the calls may close the state.
    EXPECT_TRUE(state.IsOpen());
    state.Close();
}

TEST_F(ScriptTest, AScriptWiresComponentsAndReadsWhatTheyWrite) {
    LuaState state;
    state.Create();
    // The rule is added before the bind, and "n" is written after it, so the flag has to be
    // computed by the listener on that write: 3 is greater than 2, which gives true. The script
    // reads the flag in the next statement, with no frame between. The screen position component
    // is made without a game object, to show that its fields can be used on their own.
    auto results = state.Run(R"lua(
        local host = GameObject("host")
        local flag = host:AddComponent(BindComputedBoolFromInt)
        flag.key = "flag"
        flag.baseKey = "n"
        local rule = BindComputedBoolFromInt.ValueRule()
        rule.compare = BindCompare.Great
        rule.compareValue = 2
        rule.targetValue = true
        flag.m_ValueRules:Add(rule)
        local poll = host:AddComponent(PollEngineEventInvoke)
        poll:Invoke()
        local screen = BindWorldPositionToScreenPosition()
        screen.bindOffset = Vector3(1, 2, 3)
        local data = BindableObject.New()
        BindableObjectManager.BindDataToGameObject(host, data)
        data:SetInt("n", 3)
        return data:GetBool("flag"), poll.count, screen.bindOffset.y,
            BindComputedFloatFromFloat.Operation.Remap
    )lua",
                             "components");
    // Stops the test on a wrong count, because reading past the end of the results below would be
    // undefined.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].ToString(), "true");
    // The poll has no calls stored, and invoking it by hand leaves its count at 0.
    EXPECT_EQ(results[1].ToString(), "0");
    // The vector's parts are floats, so Lua prints the 2 that was passed in as "2.0".
    EXPECT_EQ(results[2].ToString(), "2.0");
    // An enum value reaches the script as a plain integer, so it prints without a decimal point.
    // Moving Remap within its enum would change this number.
    EXPECT_EQ(results[3].ToString(), "3");
    state.Close();
}

} // namespace
} // namespace Vantor
