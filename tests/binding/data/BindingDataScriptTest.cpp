/*
 * Tests the binding data types from Lua: profiles, sources, scene binding, key data, events,
 * pooled reuse and the exposed members. A small listener component forwards its bind and unbind
 * hooks to script functions, so scripts can attach to whatever data arrives. The fixture opens a
 * Lua state, turns script exceptions into test failures and gathers error messages from the log.
 * Scripts do their own asserting, and the C++ side then checks the gathered errors. Types have to
 * be registered and the registry finished before the scripts use them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/data/BindBaseListener.h"
#include "binding/data/BindableObjectManager.h"
#include "binding/data/BindingDataTypes.h"
#include "engine/core/Log.h"
#include "engine/reflect/Callback.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

/// A listener whose bind and unbind hooks are script functions, as a typed listener written in
/// Lua would have them.
class ScriptListener : public BindBaseListener {
public:
    // The two callbacks are described as script fields, which is what lets Lua assign functions to
    // onBind and onUnbind.
    static void Describe(TypeBuilder<ScriptListener>& type) {
        type.Base<BindBaseListener>()
            .Field("onBind", &ScriptListener::onBind, Script)
            .Field("onUnbind", &ScriptListener::onUnbind, Script);
    }

    // May stay unset: the key-data test binds a listener without assigning either hook and expects
    // no error.
    Callback<void(BindableObject*)> onBind;
    Callback<void(BindableObject*)> onUnbind;

protected:
    // The base class decides when to bind; this hands the data on, so the script adds its
    // listeners here and must remove the same functions in onUnbind.
    void OnBind(BindableObject& data) override { onBind(&data); }
    void OnUnbind(BindableObject& data) override { onUnbind(&data); }
};

class BindingDataScriptTest : public testing::Test {
protected:
    // Registration comes first and Finish closes it. The log listener is added before the state
    // opens, so errors logged while it is created are gathered too.
    void SetUp() override {
        RegisterBindingDataTypes();
        Registry::Instance().Register<ScriptListener>();
        Registry::Instance().Finish();
        // A listener that fails during a notification is logged and does not throw out of the
        // write. Without this list such an error could pass unnoticed.
        m_Log = Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Error || type == LogType::Exception) {
                errors.emplace_back(message);
            }
        });
        // The helper defined next is a Lua global because locals end with their chunk, and the
        // tests run later chunks in this same state.
        state.Create();
        // expect(log, {...}) compares the lines heard so far and empties the log.
        Lua(R"lua(
            function expect(log, lines, where)
                local got = table.concat(log, " | ")
                local want = table.concat(lines, " | ")
                assert(got == want, (where or "") .. "\n  got:  " .. got .. "\n  want: " .. want)
                for i = #log, 1, -1 do log[i] = nil end
            end
        )lua");
    }
    void TearDown() override {
        // The state closes while the engine is still running and the log listener is still
        // attached. That listener holds a pointer to the fixture, so it must be removed before the
        // fixture goes.
        state.Close();
        Log::RemoveListener(m_Log);
        Engine::Shutdown();
    }

    // Reports a script error together with its Lua trace as a non-fatal failure, so the checks
    // after the call still run.
    void Lua(std::string_view code) {
        try {
            state.Run(code, "test");
        } catch (const ScriptError& error) {
            ADD_FAILURE() << error.Message() << "\n" << error.Trace();
        }
    }

    LuaState state;
    std::vector<std::string> errors;

private:
    int m_Log = 0;
};

// Follows one card through its bindings. Reading hp from play first gives the base's 10 without
// storing it, so when the base changes to 7 the listener hears old value 0, the default of play's
// own store. The forwarded value is then kept by play: after the base is deleted, play still reads
// 8. Adding a listener does not replay the present value, so a bind by itself logs just the bind
// line.
TEST_F(BindingDataScriptTest, ProfileSourcesAndSceneBindingDriveScriptListeners) {
    // Data objects are pooled, so the same Lua object can come back with a higher id. Listeners
    // left over from the earlier life hear nothing of the new one. Binding the reused object
    // straight away changes nothing, because the card already points at that object; it takes an
    // unbind and a new bind, and the unbind hook then sees id -1. A deleted source is likewise
    // dropped from play. An event passed along a source keeps its sender: play hears the source's
    // id, or its own when the event was built with play.
    Lua(R"lua(
        local log = {}
        local function hp(new, old, key) log[#log + 1] = ("hp %d %d %s"):format(new, old, key) end
        local function onName(new, old, key) log[#log + 1] = ("name %s %s"):format(tostring(new), tostring(old)) end

        -- A card whose label listens to "hp" and "name" of whatever data it is bound to.
        local card = GameObject("card")
        local label = GameObject("label")
        label.transform.parent = card.transform
        local listener = label:AddComponent(ScriptListener)
        listener.onBind = function(data)
            log[#log + 1] = "bind " .. data.id
            data:AddIntListener("hp", hp)
            data:AddStringListener("name", onName)
        end
        listener.onUnbind = function(data)
            log[#log + 1] = "unbind " .. data.id
            data:RemoveIntListener("hp", hp)
            data:RemoveStringListener("name", onName)
        end

        -- The base data comes from a profile; the play's data reads through to it.
        local entry = BindableProfile.IntProperty()
        entry.key = "hp"
        entry.value = 10
        local named = BindableProfile.StringProperty()
        named.key = "name"
        named.value = "Ada"
        local profile = BindableProfile()
        profile.m_Ints = { entry }
        profile.m_Strings = { named }
        local base = BindableObject.New()
        profile:Apply(base)
        local play = BindableObject.New()
        play:AddSource(base)
        assert(play:GetInt("hp") == 10 and play:GetString("name") == "Ada")
        assert(play:ContainsSource(base) and play:GetSources()[0] == base)

        BindableObjectManager.BindDataToGameObject(card, play)
        expect(log, { "bind " .. play.id }, "first bind")
        assert(BindableObjectManager.GetData(card) == play)
        assert(BindableObjectManager.GetDataInParent(label) == play)
        assert(listener.curData == play)

        base:SetInt("hp", 7)
        base:SetString("name", "Bea")
        expect(log, { "hp 7 0 hp", "name Bea nil" }, "through the source")
        base:SetInt("hp", 7)
        expect(log, {}, "an equal value")

        -- Rebinding moves the script listeners to the other data.
        local other = BindableObject.New()
        BindableObjectManager.BindDataToGameObject(card, other)
        expect(log, { "unbind " .. play.id, "bind " .. other.id }, "rebind")
        base:SetInt("hp", 8)
        other:SetInt("hp", 1)
        expect(log, { "hp 1 0 hp" }, "after rebind")
        assert(play:GetInt("hp") == 8)

        -- Deleting the bound data silences it; the pool hands the same object out again.
        local otherId = other.id
        other:Delete()
        assert(not other.valid and other.id == -1)
        other:SetInt("hp", 2)
        local reused = BindableObject.New()
        assert(rawequal(reused, other) and reused.id > otherId)
        reused:SetInt("hp", 3)
        expect(log, {}, "after delete and reuse")

        -- Binding the same object again changes nothing; unbinding and binding brings it back.
        -- The listeners were bound to its earlier life, so they let go of a deleted object.
        BindableObjectManager.BindDataToGameObject(card, reused)
        expect(log, {}, "same object")
        BindableObjectManager.UnbindDataToGameObject(card)
        BindableObjectManager.BindDataToGameObject(card, reused)
        reused:SetInt("hp", 4)
        expect(log, { "unbind -1", "bind " .. reused.id, "hp 4 3 hp" }, "bound again")

        -- A deleted source leaves the play's data, so its next life reaches nobody there.
        BindableObjectManager.BindDataToGameObject(card, play)
        base:Delete()
        local stranger = BindableObject.New()
        assert(rawequal(stranger, base))
        stranger:SetInt("hp", 99)
        stranger:TriggerEvent("hit")
        assert(not play:ContainsSource(stranger) and play:GetInt("hp") == 8)
        expect(log, { "unbind " .. reused.id, "bind " .. play.id }, "deleted source")

        -- Events carry their first sender through the chain.
        local events = {}
        local source = BindableObject.New()
        play:AddSource(source)
        play:AddEventListener("hit", function(e) events[#events + 1] = e.key .. " " .. e.sender.id end)
        source:TriggerEvent("hit")
        source:TriggerEvent(BindEventData.New("hit", play))
        expect(events, { "hit " .. source.id, "hit " .. play.id }, "events")

        -- Scene-object data goes with its scene object; the data object stays.
        Object.DestroyImmediate(card)
        assert(#BindableObjectManager.allGameObjectToDataKeys == 0)
        assert(BindableObjectManager.QueryGameObjectByData(play) == nil)
        assert(play.valid)
        expect(log, { "unbind " .. play.id }, "destroyed")
    )lua");
    // The asserts inside the script cannot see errors that were logged and swallowed, so the log
    // is checked as well.
    EXPECT_THAT(errors, IsEmpty());
}

// Covers key data and the typed accessors. GetKeyData gives the same object for the same key and
// nil for an empty one, and a listener with an id finds that object even when bound to nil.
// Missing and empty differ: an unset text reads as "", while a text set to nil reads as nil and
// still counts as present. An unset colour reads as white, but a stored zero colour stays zero.
TEST_F(BindingDataScriptTest, KeyDataAndTheScriptSurface) {
    // Two- and three-part vectors share the store of the four-part ones: (1, 2) is kept as (1, 2,
    // 0, 0) and reads back as (1, 2, 0). Lists returned to Lua count from 0, unlike Lua's own
    // tables.
    Lua(R"lua(
        local shared = BindableObjectManager.GetKeyData("party")
        assert(BindableObjectManager.GetKeyData("party") == shared)
        assert(BindableObjectManager.GetKeyData("") == nil)
        assert(BindableObjectManager.QueryKeyByData(shared) == "party")
        assert(BindableObjectManager.allKeyDataKeys[0] == "party")

        local go = GameObject("member")
        local listener = go:AddComponent(ScriptListener)
        listener.id = "party"
        listener:Bind(nil)
        assert(listener.curData == shared)

        local data = BindableObject.New()
        data:SetColor("c", Color(0, 0, 0, 0))
        assert(data:GetColor("c") == Color(0, 0, 0, 0))
        assert(data:GetColor("none") == Color(1, 1, 1, 1))
        data:SetVector2("v", Vector2(1, 2))
        assert(data:GetVector("v") == Vector4(1, 2, 0, 0))
        assert(data:GetVector3("v") == Vector3(1, 2, 0))
        data:SetGameObject("go", go)
        assert(data:GetGameObject("go") == go)
        data:SetData("self", data)
        assert(data:GetData("self") == data)
        data:SetString("t", nil)
        assert(data:HasString("t") and data:GetString("t") == nil)
        assert(data:GetString("missing") == "")
        data:SetFloat("f", 0.5)
        data:SetBool("b", true)
        assert(data:GetFloat("f") == 0.5 and data:GetBool("b"))
        assert(data:GetIntKeys().Count == 0 and data:GetFloatKeys()[0] == "f")
        assert(BindableObject.allCount == #BindableObject.allBindableObjects)

        -- Texts from scripts are new text objects each time: every set notifies.
        local heard = 0
        data:AddStringListener("t", function() heard = heard + 1 end)
        data:SetString("t", "same")
        data:SetString("t", "same")
        assert(heard == 2)

        -- The members are the stores themselves; none of them may be taken away.
        assert(data.m_Ints:Has("x") == false)
        local ok = pcall(function() data.m_Ints = nil end)
        assert(not ok and data.m_Ints ~= nil)
        local ok2, problem = pcall(function() return BindableObject() end)
        assert(not ok2, "no public constructor")
    )lua");
    EXPECT_THAT(errors, IsEmpty());
}

// Calls the members of the chosen types with unsuitable arguments; a script may get an error back,
// but the process and the Lua state must survive.
TEST_F(BindingDataScriptTest, EveryMemberSurvivesJunkArguments) {
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        // Types nested in the profile, such as its entry types, are matched through the full name,
        // since their short name need not carry the prefix.
        const std::string& name = type.Name();
        return name.starts_with("Bindable") || name == "BindEventData" ||
               name == "IBindableListener" || name == "BindBaseListener" ||
               type.FullName().find("BindableProfile") != std::string::npos;
    });
    // Guards the next check: a filter that matched nothing would also give an empty list of
    // failures.
    EXPECT_GT(result.calls, 1000);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_TRUE(state.IsOpen());
}

} // namespace
} // namespace Vantor
