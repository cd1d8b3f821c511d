/*
 * Tests a tool that examines the texts on a screen, records each problem with its path and type,
 * and saves a screenshot and an XML list. The fixture prepares a separate data folder, a
 * configuration and an interface camera; tests build a screen from labels, usually draw a frame,
 * and call CheckScreen. Its answer is 0 when there is nothing to give, 1 for a new capture and 2
 * for an earlier one loaded again. Records and switches live in static state, which is reset
 * between tests, and written files are flushed before they are read.
 */
#include "locqa/checker/RunTimeTextExceptionTool.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/os/Regex.h"
#include "engine/os/Xml.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/text/Font.h"
#include "locqa/checker/LocqaCheckerTypes.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/helpers/CommonUtil.h"
#include "support/gfx/DrawingTest.h"
#include "support/script/ScriptSweep.h"
#include "ui/TextAdaption.h"
#include "ui/UIText.h"
#include "ui/UITypes.h"

namespace Vantor::QKToolKit {
namespace {

namespace fs = std::filesystem;
using T = RunTimeTextExceptionTool;

/// A screen seen by the interface camera, with one text of each finding.
class RunTimeTextCheckTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCanvasTypes();
        RegisterUITypes();
        RegisterLocqaCheckerTypes();
        // Log output is dropped during the test; TearDown puts the default back by passing
        // nullptr.
        Log::SetOutput([](LogType, std::string_view) {});
        // The folder is named after the running test and emptied first. A record left from an
        // earlier run would be read back and turn an expected answer of 1 into 2.
        std::string folder = std::string(std::getenv("VANTOR_TEST_DIR")) + "/" +
                             testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        Application::SetDataRoot(folder);
        Application::SetPersistentDataPath(folder + "/persistent");
        // The name given here returns in the record folder, OverFlowRecords_vt, which several
        // tests look for.
        AppConfig::Initialize("vt", "");
        AppConfig::Instance()->SupportedLocales = {"cn", "en"};
        // With English as the current language, the Chinese label on the faulty screen counts as
        // untranslated.
        AppConfig::Instance()->SwitchToLocale("en");
        Ref<GameObject> cameraObject = GameObject::Create("UICamera");
        cameraObject->SetTag("MainUICamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.1f, 0.2f, 0.4f, 1);
        cameraObject->transform()->SetPosition({0, 0, -10});
    }
    void TearDown() override {
        // Pending writes are finished while the configuration still exists. The class state is
        // reset afterwards, so that records and switches do not carry over into the next test.
        AppConfigManager::FlushWrites();
        AppConfig::Deinitialize();
        Log::SetOutput(nullptr);
        ClassState::ResetAll();
        DrawingTest::TearDown();
    }

    // The name matters: it is the first part of the path in a record, as in "BagScreen/Overflow".
    GameObject* Screen(const char* name) {
        Ref<GameObject> canvasObject = GameObject::Create(name);
        canvasObject->AddComponent<RectTransform>();
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(5);
        return canvasObject.Get();
    }

    // Font, size and alignment are the same for all labels, so what a test finds depends on the
    // text, the box and the components added later. Positions are offsets from the middle of the
    // screen, and the pivot decides which point of the box is placed there.
    UIText* Label(GameObject* screen, const char* name, const char* shown, Vector2 position,
                  Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        Ref<GameObject> object = GameObject::Create(name);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetParent(screen->transform(), false);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        auto* text = object->AddComponent<UIText>();
        text->SetFont(Font::GetDefault());
        text->SetFontSize(20);
        text->SetColor(Color::white);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetText(shown);
        return text;
    }

    void Backdrop(GameObject* screen, Vector2 position, Vector2 size) {
        // Texture and sprite are kept in the fixture so that they outlive this call. A second
        // backdrop would replace them, so a screen gets at most one.
        pixels = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        // One entry for each pixel of the 4 by 4 texture.
        std::vector<Color> grey(16, Color(0.5f, 0.5f, 0.5f, 1));
        pixels->SetPixels(grey);
        pixels->Apply();
        sprite = Sprite::Create(pixels.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
        Ref<GameObject> object = GameObject::Create("Backdrop");
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetParent(screen->transform(), false);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        object->AddComponent<Image>()->SetSprite(sprite.Get());
        // Earlier siblings are drawn first, which puts the backdrop behind the labels.
        object->transform()->SetAsFirstSibling();
    }

    /// One text of each finding, apart on the 320 by 240 screen.
    GameObject* FaultyScreen() {
        GameObject* screen = Screen("BagScreen");
        Backdrop(screen, {60, -60}, {60, 30});
        Label(screen, "Untranslated", "你好", {-100, 80}, {100, 30});
        // The literal is split because B is a hexadecimal digit: joined together, the last escape
        // would take it in. The three bytes are a private-use character, for which the font has no
        // glyph.
        Label(screen, "NoGlyph",
              "A\xEE\x80\x80"
              "B",
              {40, 80}, {100, 30}); // U+E000.
        Label(screen, "Overflow", "Far too long for it", {-100, 30}, {70, 32});
        // A box 6 units high cannot hold a line of size 20, so nothing of the text appears.
        Label(screen, "Hidden", "Hidden", {40, 30}, {100, 6});
        // The box is narrow enough to break the text and tall enough to hold the lines under one
        // another.
        Label(screen, "Tall", "AB CD", {-100, -50}, {32, 80});
        // The backdrop spans x from 30 to 90. With its pivot on the left edge this box runs from
        // 45 to 145, so it leaves the backdrop on the right.
        Label(screen, "Burst", "ABCD", {45, -60}, {100, 30}, {0, 0.5f});
        return screen;
    }

    Ref<Texture2D> pixels;
    Ref<Sprite> sprite;
    Camera* camera = nullptr;
};

TEST_F(RunTimeTextCheckTest, LocalesScriptsAndMarkup) {
    struct Case {
        const char* locale;
        const char* objectName;
        const char* text;
        bool untranslated;
    };
    // The object's name counts as well as the text: Chinese passes for "ItemDesc" in Korean but
    // not for "Title". Latin letters alone are a finding in Japanese, and French shows a language
    // for which Chinese text is not reported.
    const Case cases[] = {
        {"en", "Title", "你好", true},        {"en", "Title", "Hello", false},
        {"kr", "ItemDesc", "你好", false},    {"kr", "Title", "你好", true},
        {"kr", "Title", "안녕", false},       {"jp", "Title", "Hello", true},
        {"jp", "Title", "こんにちは", false}, {"cn", "Title", "Hello", false},
        {"fr", "Title", "你好", false},
    };
    for (const Case& c : cases) {
        // The list is replaced before the switch, because the one from SetUp has only "cn" and
        // "en".
        AppConfig::Instance()->SupportedLocales = {"cn", c.locale};
        AppConfig::Instance()->SwitchToLocale(c.locale);
        Ref<GameObject> object = GameObject::Create(c.objectName);
        object->AddComponent<RectTransform>();
        auto* text = object->AddComponent<UIText>();
        // The component is given no text of its own; the string to judge is passed separately.
        EXPECT_EQ(T::GetIsTranslateForLocal(text, c.text), c.untranslated)
            << c.locale << " " << c.text;
    }
    EXPECT_EQ(T::RemoveAllRichText("<color=#f00>红</color>色"), "红色");
    EXPECT_EQ(T::RemoveAllRichText(""), "");
    // Match starts count UTF-16 units, as layouts do: "龘" before the tag is one unit.
    std::vector<RegexMatch> matches;
    ASSERT_TRUE(T::MatchSpecil("龘<color=red>abc</color>", matches));
    // In UTF-8 the first character takes three bytes, so a byte offset would be 3 here instead of
    // 1.
    EXPECT_EQ(matches[0].Index(), 1);
    EXPECT_TRUE(T::GetIsSpecial(1, matches));
    EXPECT_FALSE(T::GetIsSpecial(0, matches));
    EXPECT_TRUE(T::MatchCommon("a\r\nb", matches));
    EXPECT_FALSE(T::CheckChineseString("\xE9\xBE\xBB")); // U+9FBB lies past this check's range.
    EXPECT_EQ(T::GetExString(5), "爆框(超ui范围)");
    // A number that stands for no known type gives an empty description rather than an error.
    EXPECT_EQ(T::GetExString(42), "");
    EXPECT_TRUE(T::FontAllowsLines("Font2"));
    EXPECT_FALSE(T::FontAllowsLines("font_biaoti"));
    EXPECT_FALSE(T::FontAllowsLines("font3"));
}

TEST_F(RunTimeTextCheckTest, CollectModeRecordsEachFindingFramedAndReloadsOnARepeat) {
    VANTOR_NEED_DRAWING();
    GameObject* screen = FaultyScreen();
    Frame();
    // All three switches are on because the expected list includes the vertical text and the one
    // that leaves its backdrop.
    T::SetGCollect(true);
    T::SetGVertical(true);
    T::SetGSuperUI(true);
    Ref<Texture2D> shot;
    std::string file;
    ASSERT_EQ(T::CheckScreen(screen, "ui/bag", false, shot, file), 1);
    ASSERT_TRUE(shot);
    std::string picture = SavePicture("checker-findings");
    // The screenshot is written through a queue, so it has to be flushed before the file can be
    // looked for.
    AppConfigManager::FlushWrites();
    ASSERT_TRUE(File::Exists(file)) << file;
    // The slash in "ui/bag" becomes a dash, which keeps the picture directly in the Photo folder.
    EXPECT_THAT(file, testing::StartsWith(Application::persistentDataPath() +
                                          "/OverFlowRecords_vt/Photo/ui-bag"));

    // Keyed by path, so the comparison does not depend on the order of the findings. Two records
    // for one path would merge here; the counts of six further down catch that.
    std::map<std::string, int32_t> found;
    for (const Ref<ExTextClass>& record : T::m_exData()) {
        found[record->path] = record->exType;
        EXPECT_EQ(record->imgPath, file);
        EXPECT_NE(record->rect, Rect()) << record->path;
    }
    const std::map<std::string, int32_t> expected = {
        {"BagScreen/Untranslated", static_cast<int32_t>(ExType::Translation)},
        {"BagScreen/NoGlyph", static_cast<int32_t>(ExType::WordEx)},
        {"BagScreen/Overflow", static_cast<int32_t>(ExType::NoEnough)},
        {"BagScreen/Hidden", static_cast<int32_t>(ExType::NoShow)},
        {"BagScreen/Tall", static_cast<int32_t>(ExType::VerticalText)},
        {"BagScreen/Burst", static_cast<int32_t>(ExType::SuperUIBox)},
    };
    EXPECT_EQ(found, expected) << picture;

    // Each finding is framed in red on the saved screenshot.
    Ref<Texture2D> saved = CommonUtil::ReadLocalImgToTexture2D(file);
    // A copy is put beside the test's own picture, where both can be compared by eye.
    fs::copy_file(file, fs::path(picture).parent_path() / "checker-findings-saved.png",
                  fs::copy_options::overwrite_existing);
    for (const Ref<ExTextClass>& record : T::m_exData()) {
        int x = static_cast<int>(record->rect.x);
        int y = static_cast<int>(record->rect.y);
        // Rectangles are in pixels of the screenshot. The sample is taken one pixel in from the
        // corner on both axes, so that it lands on the frame line even after the position was cut
        // to a whole number.
        EXPECT_TRUE(Near(saved->GetPixel(x + 1, y + 1), Color::red)) << record->path;
    }

    std::unique_ptr<XmlDocument> xml = XmlDocument::Load(T::xmlPath());
    XmlNode* root = xml->DocumentElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "ExTextList");
    ASSERT_EQ(root->ChildCount(), 6u);
    const XmlNode& first = root->ChildAt(0);
    std::vector<std::string> names;
    for (const XmlAttribute& attribute : first.Attributes()) {
        names.push_back(attribute.name);
    }
    // Comparing lists fixes the order of the attributes as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"path", "desc", "key", "content", "imgpath", "type",
                                               "screen", "time"}));
    // The first record belongs to the first label created, the untranslated one.
    EXPECT_EQ(*first.GetAttribute("desc"), "未翻译");
    EXPECT_THAT(xml->ToString(), testing::HasSubstr("standalone=\"yes\""));

    // The same findings again: nothing new, the earlier picture instead.
    Ref<Texture2D> again;
    std::string none;
    // Every finding is already on record, so the earlier picture is loaded and no new file name is
    // given.
    EXPECT_EQ(T::CheckScreen(screen, "ui/bag", false, again, none), 2);
    EXPECT_TRUE(none.empty());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), saved->width());
    EXPECT_EQ(T::m_exData().size(), 6u);

    // After a restart the records come back from the file and still match.
    T::ResetClassState();
    T::SetGCollect(true);
    T::SetGVertical(true);
    T::SetGSuperUI(true);
    EXPECT_EQ(T::CheckScreen(screen, "ui/bag", false, again, none), 2);
    EXPECT_EQ(T::m_exData().size(), 6u);
    // The file still holds six entries: records read back from it are matched, not appended a
    // second time.
    EXPECT_EQ(XmlDocument::Load(T::xmlPath())->DocumentElement()->ChildCount(), 6u);
}

TEST_F(RunTimeTextCheckTest, OnAnOverlayCanvasWithoutACameraTextsArePlacedOnTheScreen) {
    // A game whose screens are overlay canvases has no interface camera: the canvas's world
    // space is the screen, so its texts still have rectangles and overlaps are still found. A
    // canvas seen by a camera that is not the interface camera gives nothing to place.
    Object::DestroyImmediate(camera->gameObject());
    // The pointer is cleared as its object is gone. Screen() would hand it to a canvas, so this
    // test builds its canvases by hand.
    camera = nullptr;
    Ref<GameObject> canvasObject = GameObject::Create("OverlayScreen");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    GameObject* screen = canvasObject.Get();
    // The first two boxes share a height and span x from -100 to 20 and from -80 to 40, so they
    // overlap. The third lies 80 units higher, and boxes 30 high do not reach that far.
    UIText* title = Label(screen, "Title", "Effects", {-40, 0}, {120, 30});
    UIText* value = Label(screen, "Value", "High", {-20, 0}, {120, 30});
    UIText* apart = Label(screen, "Apart", "Apart", {0, 80}, {120, 30});
    Ref<GameObject> worldObject = GameObject::Create("WorldScreen");
    worldObject->AddComponent<RectTransform>();
    worldObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    UIText* inWorld = Label(worldObject.Get(), "InWorld", "Far", {0, 0}, {120, 30});
    Frame();
    T::SetGCollect(true);
    Ref<Texture2D> shot;
    std::string file;
    // The answer is not tested. The call comes first because CheckTextRectOverride below is handed
    // a single text, without the others to compare it with.
    T::CheckScreen(screen, "ui/overlay", false, shot, file);

    Rect placed = T::GetUITextRect(title);
    EXPECT_GT(placed.width, 0.0f);
    EXPECT_GT(placed.height, 0.0f);
    EXPECT_EQ(T::GetUITextRect(inWorld), Rect());
    EXPECT_EQ(T::CheckTextRectOverride(title), ExType::TextRectOverride);
    EXPECT_EQ(T::CheckTextRectOverride(value), ExType::TextRectOverride);
    EXPECT_EQ(T::CheckTextRectOverride(apart), ExType::None);
}

TEST_F(RunTimeTextCheckTest, AForcedCheckOfACleanScreenRecordsUnknownOnce) {
    VANTOR_NEED_DRAWING();
    GameObject* screen = Screen("Clean");
    Label(screen, "Fine", "OK", {0, 0}, {100, 30});
    Frame();
    Ref<Texture2D> shot;
    std::string file;
    // Nothing is wrong with this screen, so there is neither a picture nor a record.
    EXPECT_EQ(T::CheckScreen(screen, "Clean", false, shot, file), 0);
    EXPECT_FALSE(shot);
    // Forcing works even though the same screen has just been checked.
    ASSERT_EQ(T::CheckScreen(screen, "Clean", true, shot, file), 1);
    std::string picture = SavePicture("checker-forced");
    ASSERT_EQ(T::m_exData().size(), 1u);
    const ExTextClass& record = *T::m_exData()[0];
    EXPECT_EQ(record.exType, static_cast<int32_t>(ExType::Unknown));
    // A forced record concerns no single text, so its path is just the screen's name.
    EXPECT_EQ(record.path, "Clean");
    EXPECT_EQ(record.screen, "Clean");
    EXPECT_EQ(record.imgPath, file);
    AppConfigManager::FlushWrites();
    // Checked once while the application runs; the forced capture is what comes back.
    Ref<Texture2D> again;
    std::string none;
    // An ordinary check now answers 2 where it first answered 0, because the forced capture is on
    // record. The flush above makes sure its picture can be read.
    EXPECT_EQ(T::CheckScreen(screen, "Clean", false, again, none), 2) << picture;
    EXPECT_TRUE(again);
}

TEST_F(RunTimeTextCheckTest, AForcedCheckRecordsNoTextFindings) {
    VANTOR_NEED_DRAWING();
    GameObject* screen = FaultyScreen();
    Frame();
    Ref<Texture2D> shot;
    std::string file;
    ASSERT_EQ(T::CheckScreen(screen, "ui/bag", true, shot, file), 1);
    // Six texts here have problems, yet there is one record of unknown type: forcing takes the
    // picture without judging the texts.
    ASSERT_EQ(T::m_exData().size(), 1u);
    EXPECT_EQ(T::m_exData()[0]->exType, static_cast<int32_t>(ExType::Unknown));
}

TEST_F(RunTimeTextCheckTest, ADamagedRecordFileFailsTheCheckAndStaysAsItWas) {
    GameObject* screen = Screen("Clean");
    std::string folder = Application::persistentDataPath() + "/OverFlowRecords_vt";
    fs::create_directories(folder);
    std::string path = folder + "/A_OverFlowRecords(runTime).xml";
    // Well-formed XML whose type is a word instead of a number, so it is reading the record that
    // fails, not parsing the document.
    const std::string damaged =
        R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?><ExTextList>)"
        R"(<String path="a" type="three" /></ExTextList>)";
    File::WriteAllText(path, damaged);
    Ref<Texture2D> shot;
    std::string file;
    try {
        // The check is forced so that there would be something to record, and so a reason to write
        // over the file. A plain try block is used because the message has to name the offending
        // value.
        T::CheckScreen(screen, "Clean", true, shot, file);
        ADD_FAILURE() << "a record of type \"three\" was read";
    } catch (const ParseError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("three"));
    }
    // The file must be unchanged to the byte, so a failed read may not lead to a rewrite.
    EXPECT_EQ(File::ReadAllText(path), damaged);
}

TEST_F(RunTimeTextCheckTest, ScreenshotNamesAndTheScriptEntry) {
    T::Init();
    EXPECT_EQ(T::ScreenshotFile("a/b", "2024-05-01-102030"),
              T::photoPath() + "/a-b2024-05-01-102030.png");
    // Each quotation mark becomes one dash, and the time follows the name with nothing in between.
    EXPECT_EQ(T::ScreenshotFile("say \"hi\"", "t"), T::photoPath() + "/say -hi-t.png");
    EXPECT_TRUE(fs::is_directory(T::photoPath()));
}

TEST_F(RunTimeTextCheckTest, OutsideCollectModeEachScreenOnceAndSelfSizingTextsPass) {
    VANTOR_NEED_DRAWING();
    GameObject* screen = Screen("Shop");
    // The three labels share text and box size, and differ only in a component that fits the box
    // to its text. Only the one without such a component is reported.
    Label(screen, "Sized", "Far too long for it", {-80, 60}, {70, 32})
        ->gameObject()
        ->AddComponent<ContentSizeFitter>();
    Label(screen, "Bubble", "Far too long for it", {-80, 0}, {70, 32})
        ->gameObject()
        ->AddComponent<TextAdaption>();
    Label(screen, "Fixed", "Far too long for it", {-80, -60}, {70, 32});
    Frame();
    Ref<Texture2D> shot;
    std::string file;
    ASSERT_EQ(T::CheckScreen(screen, "shop", false, shot, file), 1);
    ASSERT_EQ(T::m_exData().size(), 1u);
    EXPECT_EQ(T::m_exData()[0]->path, "Shop/Fixed");
    EXPECT_EQ(T::m_exData()[0]->rect, Rect()); // Measured in collect mode only.
    AppConfigManager::FlushWrites();
    // Checked already: nothing is looked at, and no forced capture of it exists to reload.
    Label(screen, "Later", "Far too long for it too", {60, -60}, {70, 32});
    Frame();
    EXPECT_EQ(T::CheckScreen(screen, "shop", false, shot, file), 0);
    EXPECT_EQ(T::m_exData().size(), 1u);
}

TEST_F(RunTimeTextCheckTest, ScriptsSetTheSwitchesAndCheckAScreen) {
    VANTOR_NEED_DRAWING();
    GameObject* screen = FaultyScreen();
    Frame();
    LuaState lua;
    lua.Create();
    lua.SetGlobal("screen", Ref<GameObject>(screen));
    // The three results reach the script as Item1 to Item3: the answer, the picture and its file.
    // The list counts from 0 here, and "%-" stands for a plain dash in a Lua pattern. A failed
    // assert carries the actual value in its message.
    lua.Run(R"(
        local T = RunTimeTextExceptionTool
        T.gCollect = true
        T.gSuperUI = true
        T.gVertical = true
        local answer = T.CheckScreen(screen, "ui/bag", false)
        assert(answer.Item1 == 1 and answer.Item2 ~= nil, tostring(answer.Item1))
        assert(answer.Item3:find("/Photo/ui%-bag") ~= nil, answer.Item3)
        assert(T.m_exData.Count == 6 and T.m_exData[0].path == "BagScreen/Untranslated")
        assert(T.GetExString(ExType.Unknown) == "未知情况，请单独检查")
    )",
            "test");
    lua.Close();
}

TEST_F(RunTimeTextCheckTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    // Covers both the tool and its record class. The minimum number of calls shows that the filter
    // really selected something.
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        return type.IsA(TypeOf<RunTimeTextExceptionTool>()) || type.IsA(TypeOf<ExTextClass>());
    });
    EXPECT_GT(result.calls, 20);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    state.Close();
}

} // namespace
} // namespace Vantor::QKToolKit
