/*
 * Tests the bridge between the translation collector and the game: which modules the settings
 * ignore, how shown texts are cleaned, and how notices and raw text queries reach Lua functions.
 * The fixture registers the types, starts the Lua environment and installs a fresh bridge, through
 * which the static utilities then work. The script test defines its own TranslationCollectManager,
 * so calls can be followed from C++ into Lua and back. The last test looks up scene objects by
 * name.
 */
#include "locqa/collector/QebTranslationCollectBridge.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "content/lua/ContentLuaTypes.h"
#include "content/lua/LuaManager.h"
#include "engine/asset/Resources.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "locqa/collector/LocqaCollectorTypes.h"
#include "locqa/collector/TranslationCollectSettings.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "ui/UIText.h"
#include "ui/UITypes.h"

namespace Vantor::QKTranslationCollector {
namespace {

using testing::ElementsAre;
using U = TranslationCollectUtils;

class CollectBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterContentLuaTypes();
        RegisterUITypes();
        RegisterLocqaCollectorTypes();
        Application::SetDataRoot(std::getenv("VANTOR_TEST_DIR"));
        // The variable is optional; without it the resource root stays as it was.
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot(std::string(source) + "/resources");
        }
        Log::SetOutput([](LogType, std::string_view) {});
        LuaManager::Initialize();
        U::SetCollectBridge(bridge.Get());
    }
    // Lua is taken down before the engine, in the reverse order of use.
    void TearDown() override {
        LuaManager::Deinitialize();
        Engine::Shutdown();
        Log::SetOutput(nullptr);
    }

    // Made anew for each test with the fixture, and alive until after TearDown.
    Ref<QebTranslationCollectBridge> bridge = MakeRef<QebTranslationCollectBridge>();
};

TEST_F(CollectBridgeTest, SettingsIgnoreModulesAndFolders) {
    auto settings = MakeRef<TranslationCollectSettings>();
    // Case and the kind of slash do not count. Directories match as plain prefixes, so UI/Activity
    // also covers UI/ActivityMain; modules must match whole, so ui/bag is ignored but ui/bag/main
    // is not. An empty path counts as ignored.
    settings->ignoreDirectories = {"UI/Activity", "UI\\Shop"};
    settings->ignoreModules = {"UI\\Bag"};
    struct Case {
        const char* path;
        bool ignored;
    };
    const Case cases[] = {
        {"ui/activity/sign", true},
        {"UI/ActivityMain", true},
        {"ui/bag", true},
        {"ui\\bag", true},
        {"ui/bag/main", false},
        {"ui/shop/buy", true},
        {"", true},
        {"ui/other", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings->IsIgnored(c.path), c.ignored) << c.path;
    }
}

TEST_F(CollectBridgeTest, LoadsTheBuiltInSettings) {
    TranslationCollectSettings* settings = U::Settings();
    // Stops the test on null, since the next lines read through the pointer.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->autoSaveDelaySeconds, -2.0f);
    EXPECT_FALSE(settings->autoScreenshotEnable);
    EXPECT_EQ(U::Settings(), settings); // Kept once loaded.
}

TEST_F(CollectBridgeTest, CleansTextsAndReadsKeys) {
    struct Case {
        const char* shown;
        const char* clean;
    };
    const Case cases[] = {
        {"<color=#ff0000>红色</color>\r\n第二行\n第三行", "红色第二行第三行"},
        {"a < b and c > d", "a  d"},
        {"<b\n>x", "<b>x"},
        {"plain", "plain"},
    };
    // Whatever stands between < and > is dropped, even when it is no tag: "a < b and c > d" keeps
    // both outer spaces. Line breaks go after the tags, and a tag is not matched across one, so
    // "<b\n>x" ends as "<b>x".
    for (const Case& c : cases) {
        EXPECT_EQ(bridge->CleanTextContent(c.shown), c.clean) << c.shown;
    }

    Ref<GameObject> root = GameObject::Create("Root");
    auto* plain = root->AddComponent<Text>();
    plain->SetText("你好");
    EXPECT_EQ(bridge->GetTextContent(plain), "你好");
    EXPECT_EQ(bridge->GetTextKey(plain), "");
    Ref<GameObject> labelled = GameObject::Create("Label");
    auto* keyed = labelled->AddComponent<UIText>();
    for (const char* key : {"ui_missing", "中文键"}) {
        keyed->SetTextKey(key);
        EXPECT_EQ(bridge->GetTextKey(keyed), "") << key; // No entry, or a Chinese key.
    }
    EXPECT_FALSE(bridge->IsCulled(plain));
    plain->SetCulled(true);
    EXPECT_TRUE(bridge->IsCulled(plain));
    Object::DestroyImmediate(root.Get());
    Object::DestroyImmediate(labelled.Get());
}

TEST_F(CollectBridgeTest, NoticesAndRawTextsGoThroughTheGamesScripts) {
    // Without the game's functions nothing happens.
    U::ShowNotifyTips("lost");
    // No answer is nullopt, which callers can tell from an empty map.
    EXPECT_EQ(U::QueryRawText(std::vector<std::tuple<std::string, std::string>>{{"a", "k"}}),
              std::nullopt);

    LuaState& lua = *LuaManager::LuaEnv();
    // Defined after the bridge was installed, and still found, so the table is looked up at the
    // time of the call. QueryRawText also returns a number, an entry with empty text and a second
    // entry for the first text, to try the reading of the result.
    lua.Run(R"(
        shown = {}
        TranslationCollectManager = {
            ShowNotifyTips = function(text) table.insert(shown, text) end,
            ShowNotifyBox = function(text, answer) pending = answer; table.insert(shown, text) end,
            QueryRawText = function(triples)
                local out = {}
                for i = 0, triples.Count - 1 do
                    local t = triples[i]
                    table.insert(out, {text = t.Item1, key = "fixed_" .. t.Item2, rawText = t.Item3})
                end
                table.insert(out, 5)
                table.insert(out, {text = ""})
                table.insert(out, {text = "一", key = "second"})
                return out
            end,
        }
    )",
            "test");
    U::ShowNotifyTips(ErrorMsgType::Client, 1);
    // An empty notice is not passed on; only two texts are expected in shown.
    U::ShowNotifyTips("");
    bool answered = false;
    U::ShowNotifyBox("sure?", Callback<void(bool)>([&](bool yes) { answered = yes; }));
    // The script kept the callback and answers only now, after ShowNotifyBox has returned.
    lua.Run("pending(true)", "test");
    EXPECT_TRUE(answered);
    EXPECT_THAT(ScriptCast<std::vector<std::string>>(lua.GetGlobal("shown")),
                ElementsAre("采集版本号不能为空", "sure?"));

    auto map = U::QueryRawText(
        std::vector<std::tuple<std::string, std::string>>{{"一", "k1"}, {"二", ""}});
    ASSERT_TRUE(map);
    // The number and the empty text are skipped, and the first entry for a text wins, so its key
    // is fixed_k1 and not second.
    ASSERT_EQ(map->size(), 2u);
    EXPECT_EQ(std::get<0>(map->At("一")), "fixed_k1");
    EXPECT_EQ(std::get<1>(map->At("一")), "k1"); // The table has no entry: the key itself.
    EXPECT_EQ(std::get<0>(map->At("二")), "fixed_");
    EXPECT_EQ(std::get<1>(map->At("二")), "");
}

TEST_F(CollectBridgeTest, FindsObjectsDownAHierarchyIgnoringCase) {
    Ref<GameObject> root = GameObject::Create("UIRoot");
    Ref<GameObject> panel = GameObject::Create("Panel");
    Ref<GameObject> title = GameObject::Create("Title");
    panel->transform()->SetParent(root->transform(), false);
    title->transform()->SetParent(panel->transform(), false);
    // The names start below the root, whose own name is not part of the path; an empty path
    // therefore gives the root itself.
    EXPECT_EQ(U::FindInHierarchy(root.Get(), {"panel", "TITLE"}), title.Get());
    EXPECT_EQ(U::FindInHierarchy(root.Get(), {"panel", "none"}), nullptr);
    EXPECT_EQ(U::FindInHierarchy(root.Get(), {}), root.Get());
    EXPECT_EQ(U::FindInHierarchy(nullptr, {"x"}), nullptr);

    auto settings = MakeRef<TranslationCollectSettings>();
    settings->transformPathStartPoint = "UIRoot";
    settings->staticCollectEntries = {"UIRoot", "Missing"};
    EXPECT_EQ(settings->transformPathStartPointGo(), root.Get());
    // A name without an object in the scene is left out, not returned as null.
    EXPECT_THAT(settings->staticCollectEntriesGo(), ElementsAre(root.Get()));
    Object::DestroyImmediate(root.Get());
}

} // namespace
} // namespace Vantor::QKTranslationCollector
