// The sample's chapter over the packed sample, as the player runs it: opened from Lua the way the
// chapter list opens it, it types its lines out and takes taps, a choice, a drag on the stage, a
// skip and a close through injected touches, and leaves no play, stage, rig or load behind.

#include <cstdlib>

#include "content/lua/BundleManager.h"
#include "content/lua/LuaManager.h"
#include "dialogue/dialogue/DialogueDatabase.h"
#include "dialogue/dialogue/DialogueTypes.h"
#include "dialogue/dialogue/DialogueUIManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/ObjectJson.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/profiles/RenderingPipelineGlobals.h"
#include "shell/alltypes/AllTypes.h"
#include "shell/text/Strings.h"
#include "stage/GameObjectManager.h"
#include "stage/StageManager.h"
#include "stage/cameras/CameraManager.h"
#include "support/content/ResourceFixture.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "timeline/tracks/StandardTrackServices.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor::ResourceTests {
namespace {

constexpr int kWidth = 432;
constexpr int kHeight = 768;

/// What the tests ask of the chapter from Lua: the screen point of an object's centre, and the
/// texts and counts that show what is on screen and what is left.
constexpr const char* kProbes = R"lua(
    -- An object by its path: the first name is found in the scene, the rest below it.
    function Find(path)
        local first, rest = path:match("^([^/]+)/?(.*)$")
        local go = GameObject.Find(first)
        if go == nil or rest == "" then return go end
        local below = go.transform:Find(rest)
        return below and below.gameObject or nil
    end
    function Center(path)
        local go = Find(path)
        if go == nil or not go.activeInHierarchy then return "" end
        local rect = go:GetComponent(RectTransform).rect
        local p = go.transform:TransformPoint(Vector3(rect.x + rect.width / 2, rect.y + rect.height / 2, 0))
        return string.format("%.1f %.1f", p.x, p.y)
    end
    function TextOf(path)
        local go = Find(path)
        return go and go:GetComponent(Text).text or "(none)"
    end
    function Typed()
        local content = Find("DialogueBox/Content")
        return content ~= nil and content.activeInHierarchy and
            content:GetComponent(BindStringToText).typeWriteState ~= 0
    end
    function Orbit()
        local rig = CameraManager.GetPrefabCameraGameObject(CameraManager.GetPrefabGroupCurInstance(1))
        if rig == nil or rig.name ~= "Wide" then return nil end
        return rig.transform:Find("Vcam").gameObject:GetComponent(BattleCameraControl)
    end
    function JoonsFlame()
        local joon = StageManager.GetKeyGameObject(StageManager.current.instances[0].id, "joon")
        return joon.transform:Find("Hips/Spine/UpperArm.L/LowerArm.L/Lantern/Flame").gameObject.activeSelf
    end
    function Counter()
        for n = 0, 3 do
            local number = Find("ScreenChapter/Counter/Number/N" .. n)
            if number and number.activeSelf then return n end
        end
        return -1
    end
)lua";

class ChapterTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        RegisterAllTypes();
        const char* source = std::getenv("VANTOR_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        const fs::path top(source);
        Resources::SetRoot((top / "resources").string());
        DisplaySettings settings;
        settings.mode = DisplayMode::Headless;
        settings.width = kWidth;
        settings.height = kHeight;
        Display::Configure(settings);
        Graphics::Install();
        // The application's renderers, as the player draws with them.
        if (Ref<Object> document = Resources::Load("renderpipeline", &TypeOf<TextAsset>())) {
            m_Pipeline = ObjectJson::Load<PipelineAsset>(
                static_cast<TextAsset*>(document.Get())->text(), "renderpipeline.json");
            GraphicsSettings::SetRenderPipelineAsset(m_Pipeline.Get());
        }
        QKCameraRenderManager::Install();
        RenderingPipelineGlobals::Install();
        Input::Install();
        m_Input.hasMouse = false; // A phone: fingers only.
        Input::SetSource(&m_Input);
        InitTimelineCorePlayables();
        TrackBinds::InitPlayables();
        InstallStandardTrackServices();
        InstallDialoguePlaybackServices();
        Clock::Set(&m_Clock);
        Time::Reset();

        packed = Pack(top / "sample", "0");
        Serve(packed.server);
        Start(packed.package, packed.manifest);
        // As the game's entry sets the host up: modules come from the Lua bundles.
        LuaManager::Initialize();
        LuaManager::AddLoader(
            [](std::string& name) { return BundleManager::GetLuaCodeByte(name); });
        bool basic = false, main = false;
        BundleManager::LoadLuaBasicBundle([&basic](Object*) { basic = true; });
        BundleManager::LoadLuaMainBundle([&main](Object*) { main = true; });
        ASSERT_TRUE(RunUntil([&] { return basic && main; })) << "the Lua bundles did not load";
        Run(kProbes);
        Run("local events = GameObject('EventSystem'); events:AddComponent(EventSystem); "
            "events:AddComponent(StandaloneInputModule)");
    }
    void TearDown() override {
        PlayableManager::Clear();
        EventPlayManager::Clear();
        DovuDurizuvizu::DialogueUIManager::ClearCustomUIHandlers();
        DovuDurizuvizu::DialogueDatabase::RefreshProfile();
        CameraManager::ClearAll();
        StageManager::Clear();
        GameObjectManager::Clear();
        LuaManager::Deinitialize();
        BundleManager::LuaBasicBundleOp = nullptr;
        BundleManager::LuaMainBundleOp = nullptr;
        Strings::Reset();
        Input::SetSource(nullptr);
        ResourceTest::TearDown();
        Clock::Set(nullptr);
    }

    std::string Run(const std::string& code) {
        auto results = LuaManager::LuaEnv()->Run(code, "=chapter test");
        return results.empty() ? "" : results[0].ToString();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(1.0 / 30);
            Engine::Step();
        }
    }
    /// Steps frames of a thirtieth of a second until the Lua expression is true, for at most
    /// `frames` frames (loads meanwhile take real time too).
    bool Until(const std::string& expression, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (Run("return tostring(" + expression + ")") == "true") {
                return true;
            }
            Frames(1);
        }
        return false;
    }
    Vector2 CenterOf(const std::string& name) {
        std::string point = Run("return Center('" + name + "')");
        float x = 0, y = 0;
        EXPECT_EQ(std::sscanf(point.c_str(), "%f %f", &x, &y), 2) << name << " is not on screen";
        return Vector2(x, y);
    }
    /// A finger down and up on the object, as a player taps it.
    void Tap(const std::string& name) {
        Vector2 at = CenterOf(name);
        m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 0, at));
        Frames(1);
        m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 0, at));
        Frames(2);
    }
    /// One finger dragged across the stage.
    void Drag(Vector2 from, Vector2 to, int steps) {
        m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 0, from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            m_Input.Push(InputEvent::Touch(InputEventType::TouchMove, 0,
                                           from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
        m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 0, to));
        Frames(2);
    }
    /// The screen as it is, as build/pictures/<name>.png for people to look at.
    void SavePicture(const std::string& name) {
        std::error_code error;
        fs::path folder =
            fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "pictures";
        fs::create_directories(folder);
        EXPECT_TRUE(ScreenCapture::WritePng((folder / (name + ".png")).string())) << name;
    }
    /// What is left once the chapter has closed.
    std::string Leftovers() {
        return Run(R"lua(
            local pm = PlayableManager.current
            return table.concat({tostring(require("chapter").IsOpen()),
                pm.instances.Count, pm.requests.Count, StageManager.current.instances.Count,
                StageManager.current.instancesInPool.Count,
                CameraManager.current.prefabInstances.Count,
                tostring(DialogueUIManager.GetCurrentData()),
                tostring(GameObject.Find("ScreenChapter")), tostring(GameObject.Find("DialogueBox")),
                tostring(GameObject.Find("Choice")), tostring(GameObject.Find("Music"))}, " ")
        )lua");
    }

    Packed packed;
    ManualClock m_Clock;
    QueuedInputSource m_Input;
    Ref<PipelineAsset> m_Pipeline;
};

TEST_F(ChapterTest, PlaysThroughATypedLineAChoiceAnOrbitAndASkipAndLeavesNothing) {
    // The list before the chapter has loaded the string table already.
    Run("Strings.Reload(function() strings = true end)");
    ASSERT_TRUE(Until("strings"));
    int32_t loadsBefore = ResourceManager::ActiveLoadOperationsCount();
    Run("closed = 0; require('chapter').Open(1, function() closed = closed + 1 end)");
    ASSERT_TRUE(
        Until("#TextOf('DialogueBox/Content') > 10 and TextOf('DialogueBox/Content') ~= '(none)'"))
        << testing::PrintToString(errors);
    // The first line types out: part of it shows, then all of it, and the director waits.
    EXPECT_EQ(Run("return TextOf('DialogueBox/NamePlate/Name')"), "Joon");
    std::string line = "Excuse me... is this the lantern garden? My light went out on the road.";
    EXPECT_LT(Run("return TextOf('DialogueBox/Content')").size(), line.size());
    ASSERT_TRUE(Until("Typed()"));
    EXPECT_EQ(Run("return TextOf('DialogueBox/Content')"), line);
    EXPECT_EQ(Run("return TextOf('ScreenChapter/TopBar/Title')"),
              "Chapter 1 \xC2\xB7 The Lantern Keeper");
    EXPECT_EQ(Run("return Counter()"), "0");
    EXPECT_EQ(Run("local music = GameObject.Find('Music'); "
                  "return tostring(music and music:GetComponent(AudioSource).isPlaying)"),
              "true")
        << "the timeline plays the garden's music";
    SavePicture("chapter-line");

    // Dragging on the stage orbits the wide shot around the pair.
    ASSERT_TRUE(Until("Orbit() ~= nil"));
    Frames(2);
    std::string before = Run("local c = Orbit(); return string.format('%.2f %.2f', c.xRotate, "
                             "CameraManager.GetCamera().transform.position.x)");
    Drag(Vector2(kWidth * 0.3f, kHeight * 0.55f), Vector2(kWidth * 0.7f, kHeight * 0.6f), 10);
    Frames(20);
    std::string after = Run("local c = Orbit(); return string.format('%.2f %.2f', c.xRotate, "
                            "CameraManager.GetCamera().transform.position.x)");
    EXPECT_NE(before, after);
    EXPECT_GT(std::stof(after), std::stof(before)) << before << " -> " << after;
    SavePicture("chapter-orbit");

    // A tap ends the line; the next speaker's line types out.
    Tap("DialogueBox");
    ASSERT_TRUE(Until("TextOf('DialogueBox/NamePlate/Name') == 'Mira'"));
    Frames(30); // The close shot of Mira has blended in.
    SavePicture("chapter-close");
    // Skip goes to the question.
    Tap("BtnSkip");
    ASSERT_TRUE(Until("Center('Choice/Card/BtnChoiceB') ~= ''"));
    Frames(30);
    EXPECT_EQ(Run("return TextOf('Choice/Card/Question') .. ' | ' .. "
                  "TextOf('Choice/Card/BtnChoiceA/Label') .. ' | ' .. "
                  "TextOf('Choice/Card/BtnChoiceB/Label')"),
              "What does Mira do? | Help him relight it | Ask where he came from");
    EXPECT_EQ(Run("return Center('DialogueBox')"), "") << "the line's box has closed";
    SavePicture("chapter-choice");

    // The second answer branches to its own lines, which then join the end of the story, where
    // the lanterns are lit one by one.
    Tap("BtnChoiceB");
    ASSERT_TRUE(Until("TextOf('DialogueBox/Content') ~= '(none)' and Typed()"));
    EXPECT_EQ(Run("return TextOf('DialogueBox/Content')"),
              "Where did you come from, traveller, so late at night?");
    for (const char* next : {"From the hills", "Then take some", "One, two, three"}) {
        Tap("DialogueBox");
        Tap("DialogueBox");
        ASSERT_TRUE(
            Until("TextOf('DialogueBox/Content'):find('" + std::string(next) + "', 1, true) == 1"))
            << next << ": " << Run("return TextOf('DialogueBox/Content')");
    }
    EXPECT_EQ(Run("return Counter()"), "2");

    // Close: the play stops, and everything the chapter made goes before `onClosed` is called.
    Tap("BtnClose");
    ASSERT_TRUE(Until("closed == 1"));
    Frames(3);
    EXPECT_EQ(Leftovers(), "false 0 0 0 1 0 nil nil nil nil nil");
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), loadsBefore);

    // Opened again, the stage comes back from its pool; the end of the timeline closes it.
    Run("require('chapter').Open(1, function() closed = closed + 1 end)");
    ASSERT_TRUE(Until("DialogueUIManager.GetCurrentData() ~= nil"));
    EXPECT_EQ(
        Run("return StageManager.current.instancesInPool.Count .. ' ' .. tostring(JoonsFlame())"),
        "0 false")
        << "the pooled stage comes back as the story begins";
    Tap("BtnSkip");
    ASSERT_TRUE(Until("Center('Choice/Card/BtnChoiceA') ~= ''"));
    Tap("BtnChoiceA");
    ASSERT_TRUE(Until("TextOf('DialogueBox/Content'):find('Hold it still', 1, true) == 1"));
    // Skipped past the last line, the lit garden shows its end card until the timeline ends.
    Tap("BtnSkip");
    ASSERT_TRUE(Until("Center('ScreenChapter/EndCard') ~= ''"));
    EXPECT_EQ(Run("return Counter()"), "3");
    EXPECT_EQ(Run("return JoonsFlame()"), "true") << "Mira has lit Joon's lantern again";
    Frames(30);
    SavePicture("chapter-end");
    ASSERT_TRUE(Until("closed == 2", 300));
    Frames(3);
    EXPECT_EQ(Leftovers(), "false 0 0 0 1 0 nil nil nil nil nil");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ChapterTest, SpeaksKoreanWhenThePlayerDoes) {
    Run("ResourceManager.Locale = 'kr'; closed = false; "
        "require('chapter').Open(1, function() closed = true end)");
    ASSERT_TRUE(Until("Typed()")) << testing::PrintToString(errors);
    EXPECT_EQ(
        Run("return TextOf('DialogueBox/NamePlate/Name') .. ' | ' .. "
            "TextOf('DialogueBox/Content') .. ' | ' .. TextOf('ScreenChapter/BtnSkip/Label')"),
        "준 | 실례합니다... 여기가 등불 정원인가요? 오는 길에 등불이 꺼졌어요. | 건너뛰기");
    SavePicture("chapter-line-kr");
    Tap("BtnClose");
    ASSERT_TRUE(Until("closed"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ChapterTest, RefusesAChapterWithoutContentAndASecondOpen) {
    EXPECT_THAT(Run("return select(2, pcall(require('chapter').Open, 3))"),
                testing::HasSubstr("chapter 3 has no content"));
    Run("require('chapter').Open(1)");
    EXPECT_THAT(Run("return select(2, pcall(require('chapter').Open, 1))"),
                testing::HasSubstr("chapter 1 is already open"));
    // Closed while it is still loading, it leaves nothing either.
    Run("require('chapter').Close()");
    Frames(3);
    EXPECT_EQ(Leftovers(), "false 0 0 0 0 0 nil nil nil nil nil");
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
