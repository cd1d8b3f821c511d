/*
 * Runs binding components from Lua in two ways: a sweep that calls their members with junk
 * arguments, and a script that sets some up and drives them through the fixture's data. The filter
 * function decides which registered types the sweep covers.
 */
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"
#include "tests/binding/components/ComponentFixture.h"

namespace Vantor::BindingTests {
namespace {

using testing::IsEmpty;

/// The listener bases and every binding component, as scripts see them.
bool IsBindingComponentType(const TypeInfo& type) {
    // The exclusions must come first: a name that starts with "Bindable" also starts with "Bind"
    // and would be accepted below.
    const std::string& name = type.Name();
    if (name.starts_with("Bindable") || name == "BindEventData" || name == "BindBaseListener") {
        return false; // The data model's own, swept by its tests.
    }
    return name.starts_with("Bind") || name.starts_with("TriggerEvent") ||
           name == "BaseBindValueToBindableObject" || name == "GameObjectChangeListener" ||
           name == "TypeWriteState";
}

TEST_F(ComponentTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(state, IsBindingComponentType);
    // A floor on the number of calls, since a filter that matched nothing would also report no
    // failures.
    EXPECT_GT(result.calls, 1000);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_TRUE(state.IsOpen());
    state.Close();
}

TEST_F(ComponentTest, ScriptsConfigureAndDriveComponents) {
    LuaState state;
    state.Create();
    state.SetGlobal("data", data);
    // "open" has no value at first, so one "tap" flips it to true. The list then holds one item,
    // which makes the result "true 1".
    auto results = state.Run(R"lua(
        local go = GameObject("panel")
        local flip = go:AddComponent(BindEventToSetBoolValue)
        flip.key = "tap"
        flip.propName = "open"
        flip.operate = BindEventToSetBoolValue.Operation.FlipFlop
        local text = go:AddComponent(BindStringToText)
        assert(text.closeTypeWriterEvent == "CloseTypeWriter" and text.typeWriterWaitTime == 1)
        assert(text.typeWriteState == TypeWriteState.Stop)
        flip:Bind(data)
        data:TriggerEvent("tap")
        local actives = go:AddComponent(BindIntToGameObjectActives)
        actives.items = { BindIntToGameObjectActives.Item() }
        return tostring(data:GetBool("open")) .. " " .. actives.items.Count
    )lua",
                             "=test");
    EXPECT_EQ(results.at(0).ToString(), "true 1");
    state.Close();
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::BindingTests
