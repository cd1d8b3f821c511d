/*
 * Loads a material config from JSON text and checks its record lookups twice, once from C++ and
 * once from a Lua script. The fixture parses the same text anew for each test, so no test sees
 * another's records. A lookup goes by guid or by name to a record, and from that record by tag to
 * its shader data.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/reflect/CoreTypes.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/SceneTypes.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "render/tools/DIYMaterialConfig.h"
#include "render/tools/RenderToolsTypes.h"

namespace Vantor {
namespace {

/// Two records share a guid, one has no guid and one no name: lookups take the first match in
/// list order and pass over the records without a key.
constexpr const char* kConfigJson = R"({
    "$type": "DIYMaterialConfig",
    "materialLibTag": "clothes",
    "diyMaterialDatas": [
        {"name": "nameless guid"},
        {"guid": "g1", "name": "silk",
         "shaderDatas": [{"tag": "Lit", "keywords": ["_EMISSION"], "values": ["1.5"]},
                         {"tag": "Lit", "keywords": ["_SECOND"]},
                         {"tag": "Fur", "values": ["0 0 1 1"]}]},
        {"guid": "g1", "name": "wool"},
        {"guid": "g2"}
    ]
})";

class MaterialRecords : public testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterRenderToolsTypes();
        // The registrations above come first because the document names its class in "$type". A
        // failed load leaves the reference empty, which is why the tests assert it before use.
        m_Config = ObjectJson::Load<DIYMaterialConfig>(kConfigJson, "clothes.asset");
    }
    Ref<DIYMaterialConfig> m_Config;
};

TEST_F(MaterialRecords, LookupsTakeTheFirstRecordWithTheKey) {
    ASSERT_TRUE(m_Config);
    EXPECT_EQ(m_Config->materialLibTag, "clothes");
    struct Case {
        const char* key;
        bool byName;
        const char* expected; // the name of the record found; null for none
    };
    // The keys match exactly: "G1" differs by case and "silk " by its trailing space, so both find
    // nothing. The record "g2" has no name, so it is found with an empty one, which is not the
    // same as null. An empty key finds nothing, although the list holds a record without a guid
    // and one without a name.
    const Case cases[] = {
        {"g1", false, "silk"},  {"g2", false, ""},   {"G1", false, nullptr},   {"", false, nullptr},
        {"wool", true, "wool"}, {"", true, nullptr}, {"silk ", true, nullptr},
    };
    for (const Case& c : cases) {
        auto found = c.byName ? m_Config->GetDataByName(c.key) : m_Config->GetData(c.key);
        if (c.expected) {
            ASSERT_TRUE(found) << c.key;
            EXPECT_EQ(found->name, c.expected) << c.key;
        } else {
            EXPECT_FALSE(found) << c.key;
        }
    }
    const DIYMaterialData* silk = m_Config->FindData("g1");
    ASSERT_TRUE(silk);
    auto lit = silk->GetShaderData("Lit");
    ASSERT_TRUE(lit);
    // Two entries of this record carry the tag "Lit"; the one with _EMISSION stands first and wins
    // over the one with _SECOND.
    EXPECT_THAT(lit->keywords, testing::ElementsAre("_EMISSION"));
    EXPECT_THAT(lit->values, testing::ElementsAre("1.5"));
    EXPECT_FALSE(silk->GetShaderData("Skin"));
    EXPECT_FALSE(m_Config->FindData("g2")->GetShaderData("Lit")) << "an empty list";

    DIYMaterialConfig empty;
    EXPECT_FALSE(empty.GetData("g1"));
    EXPECT_FALSE(empty.GetDataByName("silk"));
}

TEST_F(MaterialRecords, ScriptsLookUpRecords) {
    ASSERT_TRUE(m_Config);
    LuaState lua;
    lua.Create();
    lua.SetGlobal("config", m_Config);
    // Lists keep their zero-based index in scripts, so values[0] is the first entry. The last
    // result compares with nil inside the script, so a missing record arrives here as true.
    auto results = lua.Run(R"lua(
        local silk = config:GetData("g1")
        local fur = silk:GetShaderData("Fur")
        return silk.name, fur.values[0], config:GetDataByName("nobody") == nil
    )lua",
                           "records");
    EXPECT_EQ(ScriptCast<std::string>(results.at(0)), "silk");
    EXPECT_EQ(ScriptCast<std::string>(results.at(1)), "0 0 1 1");
    EXPECT_TRUE(ScriptCast<bool>(results.at(2)));
    lua.Close();
}

} // namespace
} // namespace Vantor
