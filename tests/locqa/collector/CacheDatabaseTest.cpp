/*
 * Tests the collector's on-disk cache of screenshots, texts and versions. Data items go in, the
 * tables keep them as rows of text cells, and ToDataItem turns a row back into an item. The
 * collect version and the persistent data path are shared state that decides where the files lie,
 * and a new CacheDatabase reads them when it is built, so SetUp sets both beforehand. The later
 * tests cover the saved files, the shared helper functions and the same API as seen from Lua.
 */
#include "locqa/collector/CacheDatabase.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Base64.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/script/LuaState.h"
#include "locqa/collector/LocqaCollectorTypes.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::QKTranslationCollector {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using U = TranslationCollectUtils;

/// A bridge whose string table gives one text with markup characters in it.
class TableBridge : public Object, public ITranslationCollectBridge {
public:
    std::string ProductCode() const override { return "qeb"; }
    std::string SettingsFilePath() const override { return ""; }
    CodeResult PostStartUp() override { return {0, ""}; }
    CodeResult PreShutDown() override { return {0, ""}; }
    Ref<Object> LoadAsset(std::string_view, const TypeInfo*, Object*) override { return {}; }
    // The answer does not depend on the key, so the template test can use a key that no real table
    // holds.
    std::string GetString(std::string_view) override { return "Tom & \"Jerry\" <b>"; }
    bool IsCulled(Component*) override { return false; }
    std::string GetTextContent(Component*) override { return {}; }
    std::string CleanTextContent(std::string_view text) override { return std::string(text); }
    std::string GetTextKey(Component*) override { return {}; }
    void ShowNotifyBox(std::string_view, const Callback<void(bool)>&) override {}
    void ShowNotifyTips(std::string_view) override {}
    bool CameraSelector(Camera*) override { return true; }
};

// The module path and the screenshot type decide whether the image is refused as a repeat; the
// name is what a text's previewImage refers to.
Ref<ImageDataItem> Image(std::string name, std::string module, ScreenshotType type) {
    auto item = MakeRef<ImageDataItem>();
    item->productTag = "qeb";
    item->version = "1.0.0";
    item->name = std::move(name);
    item->modulePath = std::move(module);
    item->screenshotType = type;
    return item;
}

// Content and path together identify a text, so tests vary one of them to get a new row.
Ref<TextDataItem> Text(std::string content, std::string path, std::string preview) {
    auto item = MakeRef<TextDataItem>();
    item->productTag = "qeb";
    item->version = "1.0.0";
    item->textContent = std::move(content);
    item->transformPath = std::move(path);
    item->previewImage = std::move(preview);
    return item;
}

class CacheDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterLocqaCollectorTypes();
        Log::SetOutput([](LogType, std::string_view) {});
        // The version names the subfolder of the image and text tables, so it has to be known
        // before a test builds its database.
        U::SetCollectVersion("1.0.0");
        // Each test its own cache, also when the program runs whole.
        Application::SetPersistentDataPath(
            std::string(std::getenv("VANTOR_TEST_DIR")) + "/" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // The bridge is shared by the tests of this program; clearing it keeps one test's bridge from
    // answering in the next. Version and data path need no reset, since SetUp sets them again.
    void TearDown() override {
        U::SetCollectBridge(nullptr);
        Log::SetOutput(nullptr);
    }
};

TEST_F(CacheDatabaseTest, StoresEachScreenshotAndTextOnce) {
    auto db = MakeRef<CacheDatabase>();
    EXPECT_TRUE(db->AddTextToCacheDB({Text("你好", "Root/Panel/Title", "a.jpg")},
                                     Image("a.jpg", "UI/Bag", ScreenshotType::Auto).Get()));
    // A second automatic screenshot of the module is refused, and none of its texts is kept.
    EXPECT_FALSE(db->AddTextToCacheDB({Text("再见", "Root/Other", "b.jpg")},
                                      Image("b.jpg", "UI/Bag", ScreenshotType::Auto).Get()));
    EXPECT_EQ(db->textTable()->RowCount(), 1);
    // A manual one is kept; the same text at the same path in other case or slashes is not.
    EXPECT_TRUE(db->AddTextToCacheDB(
        {Text("你好", "root\\panel\\TITLE", "c.jpg"), Text("你好", "Root/Panel/Body", "c.jpg")},
        Image("c.jpg", "UI/Bag", ScreenshotType::Manual).Get()));
    // Both images are of UI/Bag: the rule of one per module holds for automatic screenshots only.
    EXPECT_EQ(db->imageTable()->RowCount(), 2);
    ASSERT_EQ(db->textTable()->RowCount(), 2);
    auto* second = dynamic_cast<CacheDataRow*>(db->textTable()->GetRowData(1));
    // Rows are indexed from 0 but ids count from 1. The text refused with b.jpg and the repeated
    // title used up no id, so the body text is number 2.
    EXPECT_EQ(second->rowId(), "2");
    EXPECT_EQ(second->status(), static_cast<int32_t>(CacheDataStatus::WaitingForUpload));
    // A table takes only its own kind of item: a text offered to the image table is refused, as is
    // null, with false as the answer.
    EXPECT_FALSE(db->imageTable()->InsertData(Text("x", "y", "z").Get()));
    EXPECT_FALSE(db->textTable()->InsertData(nullptr));
}

TEST_F(CacheDatabaseTest, TracksWhatWaitsForUpload) {
    auto db = MakeRef<CacheDatabase>();
    db->AddTextToCacheDB({Text("一", "A", "a.jpg"), Text("二", "B", "a.jpg")},
                         Image("a.jpg", "M1", ScreenshotType::Auto).Get());
    db->AddTextToCacheDB({Text("三", "C", "b.jpg")},
                         Image("b.jpg", "M2", ScreenshotType::Auto).Get());
    // Gives the first waiting image together with its waiting texts, so a.jpg comes with two texts
    // and b.jpg has to wait its turn.
    auto [found, image, texts] = db->GetReportableData();
    ASSERT_TRUE(found);
    EXPECT_EQ(image->name(), "a.jpg");
    ASSERT_EQ(texts.size(), 2u);

    // Cell values are passed as strings, also for numbers. The image and one of its two texts
    // leave the waiting state here, and the other text stays behind.
    db->imageTable()->UpdateData(image.Get(), {{"status", "2"}, {"downloadUrl", "http://x/a"}});
    db->textTable()->UpdateData(texts[0].Get(), {{"status", "2"}});
    // A text still waiting although its image is done would not come up through GetReportableData
    // again; it is listed here instead, in the second element of the tuple.
    auto fix = db->GetTextDataToBeFixed();
    ASSERT_EQ(fix.size(), 1u);
    EXPECT_EQ(std::get<1>(fix[0]).size(), 1u);
    EXPECT_EQ(std::get<1>(db->GetReportableData())->name(), "b.jpg");

    // The casts give both pointers the same type, without which the braced list could not be
    // deduced.
    for (auto* table : {static_cast<CacheDataTable*>(db->imageTable()),
                        static_cast<CacheDataTable*>(db->textTable())}) {
        for (int i = 0; i < table->RowCount(); ++i) {
            table->UpdateData(table->GetRowData(i), {{"status", "2"}});
        }
    }
    EXPECT_FALSE(db->hasReportableData());
    // One waiting text is enough for hasReportableData, but GetReportableData starts from a
    // waiting image and finds none, so the two answers differ on purpose here.
    db->textTable()->UpdateData(db->textTable()->GetRowData(0), {{"status", "1"}});
    EXPECT_TRUE(db->hasReportableData());
    EXPECT_FALSE(std::get<0>(db->GetReportableData()));
    // The image is found through the stored row with the same content and path; the empty preview
    // name of the item passed in does not matter, but another path gives null.
    EXPECT_EQ(db->GetPreviewImage(Text("一", "A", "").Get())->name(), "a.jpg");
    EXPECT_EQ(db->GetPreviewImage(Text("一", "other", "").Get()), nullptr);
}

// Adding a known version updates its last access and leaves its creation time alone, so the
// January date stays in createTime and the February one appears in the history line.
TEST_F(CacheDatabaseTest, AVersionSeenAgainKeepsItsRow) {
    auto db = MakeRef<CacheDatabase>();
    auto first = MakeRef<VersionDataItem>();
    first->version = "1.0.0";
    first->createTime = first->lastAccessTime = DateTime(2026, 1, 2, 3, 4, 5, 6);
    db->AddOrUpdateVersion(first.Get());
    auto again = MakeRef<VersionDataItem>();
    again->version = "1.0.0";
    again->createTime = again->lastAccessTime = DateTime(2026, 2, 3, 4, 5, 6, 7);
    db->AddOrUpdateVersion(again.Get());
    ASSERT_EQ(db->versionTable()->RowCount(), 1);
    auto* row = dynamic_cast<VersionDataTableRow*>(db->versionTable()->GetRowData(0));
    // Milliseconds are padded to three digits: 6 is written as .006.
    EXPECT_EQ(row->GetString("createTime"), "2026-01-02 03:04:05.006");
    EXPECT_EQ(row->historyInfo(), "1.0.0        2026-02-03 04:05:06.007");
    auto item = row->ToDataItem<VersionDataItem>();
    EXPECT_EQ(item->lastAccessTime, DateTime(2026, 2, 3, 4, 5, 6, 7));
}

TEST_F(CacheDatabaseTest, CellsEncodeAndDecode) {
    auto db = MakeRef<CacheDatabase>();
    auto text = Text("字", "P", "a.jpg");
    text->textPosition = Vector2(412.5f, 88.0f);
    text->textSize = Vector2(1.0f / 3.0f, -2.0f);
    text->searchKeywords = {"a", "", "b"};
    db->textTable()->InsertData(text.Get());
    auto* row = dynamic_cast<TextDataTableRow*>(db->textTable()->GetRowData(0));
    // A vector is stored as x*y without trailing zeros, and a third keeps seven digits.
    EXPECT_EQ(row->GetString("textPosition"), "412.5*88");
    EXPECT_EQ(row->GetString("textSize"), "0.3333333*-2");
    // Keywords are joined with a backquote, so the empty one in the middle shows as two in a row.
    EXPECT_EQ(row->GetString("searchKeywords"), "a``b");

    struct Case {
        Cell keywords;
        std::vector<std::string> expected;
    };
    // An empty cell and a missing one differ: the empty string splits into one empty keyword,
    // while null gives an empty list.
    const Case cases[] = {{Cell("a``b"), {"a", "", "b"}}, {Cell(""), {""}}, {std::nullopt, {}}};
    for (const Case& c : cases) {
        row->SetString("searchKeywords", c.keywords);
        EXPECT_EQ(row->ToDataItem<TextDataItem>()->searchKeywords, c.expected);
    }
    // A part that is no number becomes 0 and the other part is kept, so 7*x reads as (7, 0); a
    // null cell reads as (0, 0).
    row->SetString("textPosition", Cell("7*x"));
    row->SetString("textSize", std::nullopt);
    auto item = row->ToDataItem<TextDataItem>();
    EXPECT_EQ(item->textPosition, Vector2(7, 0));
    EXPECT_EQ(item->textSize, Vector2(0, 0));

    // Key and text are attribute values: markup in them is escaped.
    auto bridge = MakeRef<TableBridge>();
    U::SetCollectBridge(bridge.Get());
    item->textKey = "k\"&<";
    // The template is Base64 over one XML element. The ampersand must not be escaped after the
    // quote, or &quot; would turn into &amp;quot;.
    EXPECT_EQ(
        Base64::DecodeToString(item->textTemplate()),
        "<String Name=\"k&quot;&amp;&lt;\" Value=\"Tom &amp; &quot;Jerry&quot; &lt;b&gt;\"/>");
    // Without a key there is nothing to look up, and the template is empty rather than an element
    // with an empty name.
    item->textKey = "";
    EXPECT_EQ(item->textTemplate(), "");
}

TEST_F(CacheDatabaseTest, SavesEscapedFilesWithReadableCopiesPerVersion) {
    auto db = MakeRef<CacheDatabase>();
    // The C++ literal ends in a backslash and the letter n, not in a line break; JSON doubles that
    // backslash in both files.
    db->AddTextToCacheDB({Text("中文\\n", "Root/T", "a.jpg")},
                         Image("a.jpg", "UI/Main", ScreenshotType::Auto).Get());
    auto version = MakeRef<VersionDataItem>();
    version->version = "1.0.0";
    db->AddOrUpdateVersion(version.Get());
    db->SaveAll(true);

    std::string root = U::CacheDBRoot();
    // The version table lies in the cache root, beside the version folders, while texts and images
    // go into the folder of their version.
    EXPECT_TRUE(File::Exists(root + "/versiondatatable.dat"));
    std::string file = root + "/1.0.0/textdatatable.dat";
    ASSERT_EQ(db->textTable()->dbFile(), file);
    EXPECT_THAT(File::ReadAllText(file), HasSubstr(R"("\u4e2d\u6587\\n")"));
    EXPECT_THAT(File::ReadAllText(root + "/1.0.0/textdatatable_readable.dat"),
                HasSubstr("\"中文\\n\""));
    EXPECT_EQ(db->imageTable()->ReadableFile(), root + "/1.0.0/imagedatatable_readable.dat");

    // Only the escaped file is read back.
    std::ofstream(root + "/1.0.0/textdatatable_readable.dat") << "not json";
    // The stream above was a temporary and closed at the end of its statement, so the junk is on
    // disk before this database loads.
    auto reloaded = MakeRef<CacheDatabase>();
    ASSERT_EQ(reloaded->textTable()->RowCount(), 1);
    EXPECT_EQ(reloaded->textTable()->GetRowData(0)->GetString("textContent"), "中文\\n");

    // Without a version the tables lie in the cache root.
    U::SetCollectVersion("");
    // The path is worked out when asked for: the database built under 1.0.0 now names the root.
    EXPECT_EQ(db->imageTable()->dbFile(), root + "/imagedatatable.dat");
    EXPECT_EQ(U::GetPreviewImagePath("a.jpg", ""), std::nullopt);
}

TEST_F(CacheDatabaseTest, SharedOperationsGiveTheirTexts) {
    // Code 1 has a text of its own, while 9 gives the general one for client errors.
    EXPECT_EQ(U::GetErrorMsg(ErrorMsgType::Client, 9), "游戏客户端异常");
    EXPECT_EQ(U::GetErrorMsg(ErrorMsgType::Client, 1), "采集版本号不能为空");
    EXPECT_EQ(U::GetErrorMsg(ErrorMsgType::Network, 404), "网络异常");
    EXPECT_EQ(U::GetErrorMsg(ErrorMsgType::Unknown, 1), "");
    // The address is cut at the first question mark, so the second one goes too. Without a
    // question mark the second argument is returned.
    EXPECT_EQ(U::GetMinioDownloadUrl("https://h/b/a.jpg?X=1?y", "d"), "https://h/b/a.jpg");
    EXPECT_EQ(U::GetMinioDownloadUrl("https://h/b/a.jpg", "d"), "d");
    EXPECT_EQ(U::GetMinioDownloadUrl("", ""), "");
    EXPECT_EQ(U::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    DateTime before = DateTime::Now();
    // A cell that cannot be read as a date gives the current time, hence the comparison with a
    // moment taken just before.
    EXPECT_GE(U::DecodeDateTime(Cell("garbage")), before);
}

TEST_F(CacheDatabaseTest, ScriptsReadTheWholeCache) {
    LuaState lua;
    lua.Create();
    // Scripts see a returned tuple as Item1 to Item3 and index lists from 0 with Count, unlike
    // Lua's own tables, while plain Lua tables are accepted where a list is expected.
    lua.Run(R"(
        local db = CacheDatabase()
        local image = ImageDataItem()
        image.name = "a.jpg"
        image.modulePath = "UI/Bag"
        image.screenshotType = ScreenshotType.Manual
        local text = TextDataItem()
        text.textContent = "你好"
        text.transformPath = "Root/T"
        text.previewImage = "a.jpg"
        assert(db:AddTextToCacheDB({text}, image))
        local data = db:GetReportableData()
        local found, row, texts = data.Item1, data.Item2, data.Item3
        assert(found and row.name == "a.jpg" and texts.Count == 1)
        assert(texts[0].textContent == "你好" and texts[0].status == 1)
        assert(db.textTable.RowCount == 1 and db.database:GetDataTable("ImageDataTable"))
        assert(db.imageTable:UpdateData(row, {{"status", "2"}}) and row.status == 2)
    )",
            "test");
    lua.Close();
}

TEST_F(CacheDatabaseTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    // IsA also takes in derived rows, tables and items; the utilities are picked by name.
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        return type.IsA(TypeOf<CacheDataRow>()) || type.IsA(TypeOf<CacheDataTable>()) ||
               type.IsA(TypeOf<CacheDatabase>()) || type.IsA(TypeOf<DataItemBase>()) ||
               type.Name() == "TranslationCollectUtils";
    });
    // Guards against a filter that matches next to nothing, with which an empty list of failures
    // would prove little.
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    state.Close();
}

} // namespace
} // namespace Vantor::QKTranslationCollector
