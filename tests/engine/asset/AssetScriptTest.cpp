/*
 * Runs the asset API from Lua scripts. The fixture creates a Lua state on top of the base
 * fixture's registered types and closes it before the base tears down. One test hands bundle bytes
 * to a script as a global and lets the script's own asserts do the checking. The other sweeps a
 * chosen set of types with junk arguments and expects the state to stay open.
 */
#include <unordered_set>

#include "AssetTestSupport.h"
#include "engine/asset/Caching.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::AssetTests {
namespace {

class AssetScriptTest : public AssetTest {
protected:
    // The base goes first, so that the core, scene and asset types are registered when the Lua
    // state is created.
    void SetUp() override {
        AssetTest::SetUp();
        lua.Create();
    }
    // Reverse order of SetUp: the state closes while the types, clock and log hook are still in
    // place, and only then does the base unload bundles and shut the engine down.
    void TearDown() override {
        lua.Close();
        AssetTest::TearDown();
    }
    LuaState lua;
};

TEST_F(AssetScriptTest, ScriptsOpenBundlesAndReadTheirAssets) {
    lua.SetGlobal(
        "bundleBytes",
        Bytes{MakeBundle("assets/game/luabasic.bundle",
                         {{"assets/game/lua/first/initFirst.lua", "TextAsset", "return 1"},
                          {"assets/game/lua/blob.bytes", "BytesAsset", "\x01\x02"}})});
    // Lookups ignore case and the extension may be left out, and both spellings give the same
    // object. A type that does not fit gives nil, not an error. The order of the request asserts
    // matters: reading request.asset completes the load, so isDone has to be checked as false
    // before it. After Unload(false) the loaded text stays readable, while a new load from the
    // bundle raises an error.
    auto results = lua.Run(R"lua(
        local bundle = AssetBundle.LoadFromMemory(bundleBytes)
        assert(bundle.name == "assets/game/luabasic.bundle")
        local first = bundle:LoadAsset("initfirst", TextAsset)
        assert(first.text == "return 1", first.text)
        assert(first == bundle:LoadAsset("INITFIRST.LUA"))
        assert(load(first.bytes)() == 1)
        assert(bundle:LoadAsset("blob", BytesAsset).bytes == "\1\2")
        assert(bundle:LoadAsset("initfirst", BytesAsset) == nil)
        local names = bundle:GetAllAssetNames()
        assert(names.Count == 2 and names[0] == "assets/game/lua/blob.bytes")
        local request = bundle:LoadAssetAsync("initfirst")
        assert(not request.isDone)
        assert(request.asset == first and request.isDone)
        local opening = AssetBundle.LoadFromMemoryAsync("junk")
        assert(opening.assetBundle == nil and opening.error ~= "")
        local hash = Hash128.Compute("1.0.0")
        assert(Hash128.Parse(hash:ToString()) == hash and hash.isValid)
        assert(not Hash128().isValid)
        bundle:Unload(false)
        assert(first.text == "return 1")
        assert(not pcall(function() return bundle:LoadAsset("initfirst") end))
        return "done"
    )lua",
                           "=bundles");
    // Stops here if nothing came back, as the next line reads results[0].
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ToString(), "done");
}

TEST_F(AssetScriptTest, EveryAssetMemberSurvivesJunkArguments) {
    std::unordered_set<std::string> names = {"Hash128",
                                             "AssetLoadQueue",
                                             "AssetBundle",
                                             "AssetBundleCreateRequest",
                                             "ResourceRequest",
                                             "AssetBundleRequest",
                                             "TextAsset",
                                             "BytesAsset",
                                             "AssetBundleManifest",
                                             "Caching",
                                             "Resources",
                                             "DownloadHandlerAssetBundle",
                                             "WebRequestAssetBundle"};
    // Caching is among the swept types, so its root is pointed at the test's own folder before
    // junk calls can store or clear anything.
    Caching::SetCacheRoot(TempPath("cache").string());
    ScriptSweepResult result =
        SweepScriptApi(lua, [&](const TypeInfo& type) { return names.count(type.Name()) > 0; });
    // Keeps the test from passing on nothing: a filter that matched no type would also report no
    // failures.
    EXPECT_GT(result.calls, 200);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(lua.IsOpen());
}

} // namespace
} // namespace Vantor::AssetTests
