/*
 * Builds a small module on a real canvas, lets the collector scan it and checks which texts and
 * pictures end up in the version's cache folder. The scan depends on earlier steps: the module
 * must be in the scene, StartUp must have opened the cache and a frame must have been drawn.
 * Results are read from the cache tables and from the folder itself, first after one scan, then
 * after repeated scans and after a restart that has only the files to go by.
 */
#include "locqa/collector/TranslationCollectController.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "content/lua/ContentLuaTypes.h"
#include "content/lua/LuaManager.h"
#include "engine/asset/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "engine/text/Font.h"
#include "locqa/collector/LocqaCollectorTypes.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "support/gfx/DrawingTest.h"
#include "tools/serve/TranslationServerStandIn.h"
#include "ui/UITypes.h"

namespace Vantor::QKTranslationCollector {
namespace {

namespace fs = std::filesystem;
using C = TranslationCollectController;
using U = TranslationCollectUtils;

/// A module on screen through the interface camera, with one text of each kind that a scan
/// must tell apart.
class CollectScanTest : public DrawingTest {
protected:
    // The base fixture comes first, since the canvas and camera need the drawing it sets up, and
    // TearDown ends with it for the same reason. The types are registered before Lua starts, so
    // that scripts can reach them.
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCanvasTypes();
        RegisterContentLuaTypes();
        RegisterUITypes();
        Registry::Instance().InModule("LocqaCollector", &RegisterLocqaCollectorTypes);
        std::string folder = std::string(std::getenv("VANTOR_TEST_DIR")) + "/" +
                             testing::UnitTest::GetInstance()->current_test_info()->name();
        Application::SetDataRoot(folder);
        Application::SetPersistentDataPath(folder + "/persistent");
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot(std::string(source) + "/resources");
        }
        Log::SetOutput([](LogType, std::string_view) {});
        LuaManager::Initialize();
        LuaManager::LuaEnv()->Run(R"(
            shown = {}
            TranslationCollectManager = {
                ShowNotifyTips = function(text) table.insert(shown, text) end,
            })",
                                  "manager");
        server = std::make_unique<LocalServer>(LocalServer::Options{});
        standIn.Install(*server);
        server->Start();
        WebRequest::SetExtraCertificateAuthority(server->AuthorityFile());
        TranslationServer::SetBaseUrl(server->HttpUrl(""));
    }
    void TearDown() override {
        WebRequest::SetExtraCertificateAuthority({});
        server->Stop();
        LuaManager::Deinitialize();
        Log::SetOutput(nullptr);
        DrawingTest::TearDown();
    }

    // Adds one text under parent, placed from the parent's own origin because SetParent is told
    // not to keep the world position. The local Ref ends with the call; the object's place in the
    // scene keeps the returned pointer valid.
    Text* Label(Transform* parent, const char* name, const char* shown, Vector2 position) {
        Ref<GameObject> object = GameObject::Create(name);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetParent(parent, false);
        rect->SetSizeDelta({200, 40});
        rect->SetAnchoredPosition(position);
        auto* text = object->AddComponent<Text>();
        text->SetFont(Font::GetDefault());
        text->SetFontSize(24);
        text->SetColor(Color::white);
        text->SetText(shown);
        return text;
    }

    // Five labels, of which a scan may store just the first. The others each fail for one reason:
    // no Chinese characters, culled, disabled, or placed 2000 units to the side of a picture 320
    // wide.
    GameObject* Module() {
        Ref<GameObject> cameraObject = GameObject::Create("UICamera");
        cameraObject->SetTag("MainUICamera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.1f, 0.2f, 0.4f, 1);
        cameraObject->transform()->SetPosition({0, 0, -10});
        Ref<GameObject> canvasObject = GameObject::Create("Bag");
        canvasObject->AddComponent<RectTransform>();
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(5);
        Transform* root = canvasObject->transform();
        // Carries markup on purpose: the stored text must come out without the bold tags.
        Label(root, "Title", "背包 <b>标题</b>", {0, 60});
        Label(root, "Latin", "Level 12", {0, 10});
        Label(root, "Culled", "被裁剪", {0, -40})->SetCulled(true);
        Label(root, "Disabled", "已禁用", {0, -80})->SetEnabled(false);
        Label(root, "Away", "屏幕外", {2000, 0});
        return canvasObject.Get();
    }

    // Counts the .jpg files only, because the folder also holds the saved tables. The folder must
    // exist, as directory_iterator throws otherwise.
    size_t Pictures() {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(U::GetCacheDBRoot("1.0.0"))) {
            count += entry.path().extension() == ".jpg";
        }
        return count;
    }

    TranslationServerStandIn standIn{""};
    std::unique_ptr<LocalServer> server;
};

TEST_F(CollectScanTest, StoresOnlyTheVisibleChineseTextsWithOneScreenshot) {
    VANTOR_NEED_DRAWING();
    GameObject* module = Module();
    LuaState& lua = *LuaManager::LuaEnv();
    // Makes the module reachable from the script, which passes it to ScanText inside a table.
    lua.SetGlobal("module", Ref<GameObject>(module));
    lua.Run(R"(
        local result = TranslationCollectController.StartUp("1.0.0")
        assert(result.Item1 == 0 and result.Item2 == "" and TranslationCollectController.collectEnable)
    )",
            "test");
    // Runs the scene once before the scan, so that the labels are laid out when their visibility
    // is judged.
    Frame();
    std::string picture = SavePicture("collector-scan");
    // The last argument marks the scan as automatic.
    lua.Run(R"(TranslationCollectController.ScanText({module}, "ui/bag", true))", "test");

    CacheDatabase* cache = C::cacheDB();
    ASSERT_EQ(cache->textTable()->RowCount(), 1) << picture;
    auto* row = dynamic_cast<TextDataTableRow*>(cache->textTable()->GetRowData(0));
    EXPECT_EQ(row->GetString("textContent"), "背包 标题");
    // The path runs from the module's root object down to the label; it is separate from the
    // module path "ui/bag" given to the scan.
    EXPECT_EQ(row->GetString("transformPath"), "Bag/Title");
    ASSERT_EQ(cache->imageTable()->RowCount(), 1);
    std::string name = *cache->imageTable()->GetRowData(0)->GetString("name");
    // The slash of "ui/bag" becomes a dot, because this name is also a file name directly inside
    // the version's folder. 17 digits follow it.
    EXPECT_THAT(name, testing::MatchesRegex(R"(ui\.bag-[0-9]{17}\.jpg)"));
    // The text row points to its screenshot by name, which is how the two tables are joined.
    EXPECT_EQ(row->previewImage(), name);
    std::vector<uint8_t> jpeg = File::ReadAllBytes(U::GetCacheDBRoot("1.0.0") + "/" + name);
    // Stops the test before the two bytes below are read from a file that is too short. 0xFF 0xD8
    // is the marker that opens a JPEG.
    ASSERT_GT(jpeg.size(), 2u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    EXPECT_EQ(Pictures(), 1u);
    // The stored screenshot, decoded, beside the screen's picture, for people to compare.
    auto decoded = MakeRef<Texture2D>(2, 2);
    // The 2 by 2 size is only a start: loading replaces it with the size of the stored picture,
    // 320 by 240.
    ASSERT_TRUE(decoded->LoadImage(Bytes{jpeg}));
    EXPECT_EQ(decoded->width(), 320);
    EXPECT_EQ(decoded->height(), 240);
    // The old extension is dropped before the suffix is added, so a path a/b.png would give
    // a/b-stored.png next to it.
    File::WriteAllBytes(fs::path(picture).replace_extension("").string() + "-stored.png",
                        decoded->EncodeToPNG().data);

    // A second automatic scan finds the same text cached: no row, no picture.
    C::ScanText({module}, "ui/bag", true);
    EXPECT_EQ(cache->textTable()->RowCount(), 1);
    EXPECT_EQ(Pictures(), 1u);
    // An ignored or empty module is never scanned.
    C::ScanText({module}, "", false);
    EXPECT_EQ(Pictures(), 1u);

    // After a restart the cache is read back from its files: a rescan still stores nothing.
    C::ShutDown({});
    // Clears the static state of both classes, so the row found after the next start can only come
    // from disk. ShutDown has to run before this, because it writes the tables.
    C::ResetClassState();
    U::ResetClassState();
    ASSERT_EQ(C::StartUp("1.0.0"), CodeResult(0, ""));
    // Checked before the rescan, so that the single row below shows that the scan recognised it,
    // not that it was stored anew.
    ASSERT_EQ(C::cacheDB()->textTable()->RowCount(), 1);
    // This scan is a manual one, and it skips a cached text just as the automatic one does.
    C::ScanText({module}, "ui/bag", false);
    EXPECT_EQ(C::cacheDB()->textTable()->RowCount(), 1);
    EXPECT_EQ(Pictures(), 1u);
}

} // namespace
} // namespace Vantor::QKTranslationCollector
