/*
 * Checks a console that collects logged errors, derives hints from their text, and uploads a
 * screenshot, the text and a report form. Errors go from Log into stringLogList, and errorlogStr
 * is the text built from that list. Upload sends three requests one after the other; when they
 * have gone through, the text is cleared and luaUploadAction gets the report's ID. All this
 * advances with frames, so the tests call Frame() until a result shows or a bound is reached.
 * server_url and contacts are static, and the tests that depend on them set them first.
 */
#include <gmock/gmock.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/overlay/GUI.h"
#include "engine/script/LuaState.h"
#include "shell/console/ErrorLogDialog.h"
#include "shell/console/ShellConsoleTypes.h"
#include "shell/crash/CrashAgent.h"
#include "shell/crash/ShellCrashTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(ErrorLogHints, EachKindOfErrorGetsItsHint) {
    struct Row {
        const char* entry;
        const char* hint;
    };
    // Names in a hint are cut out of the entry: 'GetHero' gives the field Hero, herocfgproxy.txt
    // the table hero, and 'GetItemCfgVo' gives Item. With data/cfgproxy/hero, which lacks the
    // ending, the table name stays blank and the rest of the hint is still written. One entry can
    // collect two hints, as the row with method 'Go' shows.
    for (const Row& row : std::vector<Row>{
             {"Vantor Log Error: close loading exption error",
              "关闭loading界面存在异常，请截图联系客户端"},
             {"Vantor Log Error: guide faied at step 3", "引导找不到点击的目标"},
             {"Vantor Log Error: boom", "客户端主动打印错误信息,逻辑可能存在异常"},
             {"attempt to call local 'fun' (a nil value)", "客户端代码异常，找不到函数"},
             {"async load image failed: ui/img/dress/hat", "ui/img/dress路径下缺少服装图标"},
             {"attempt to index field 'x' (a nil value) data/cfgproxy/herocfgproxy.txt in "
              "function 'GetHero'",
              "hero表缺少Hero字段"},
             {"attempt to index field 'x' (a nil value) data/cfgproxy/hero in function 'GetHero'",
              "<color=#60FF00>表缺少Hero字段"},
             {"'GetItemCfgVo' attempt to call field (a nil value)", "缺少配置表Item,"},
             {"Wwise：Event ID not found: 12",
              "\n<color=#60FF00>缺失音效，请截图联系客户端</color>"},
             {"the socket closed", "\n<color=#60FF00>未定义错误信息，请截图联系客户端</color>"},
             {"attempt to call method 'Go' (a nil value)",
              "\n<color=#60FF00>调用的函数不存在</"
              "color><color=#60FF00>未定义错误信息，请截图联系客户端"
              "</color>"},
             {"anim/female/walk file not exists", "缺少女性动作资源"},
             {"something in pinch", "<color=#60FF00>可能涉及捏脸模块，请截图联系客户端</color>"},
         }) {
        // HasSubstr pins the part of the hint that tells the rows apart and leaves its
        // surroundings open.
        EXPECT_THAT(ErrorLogDialog::HintFor(row.entry), HasSubstr(row.hint)) << row.entry;
    }
    // Several contacts for one key are joined with 或. The entry below spells Guide with a capital
    // although the key is in lower case, so the lookup must not depend on case.
    ErrorLogDialog::contacts["guide"] = {"Mina", "Jun"};
    EXPECT_THAT(ErrorLogDialog::HintFor("Vantor Log Error: Guide faied"), HasSubstr("Mina或Jun"));
}

TEST(ErrorLogHints, TextBetweenMarkers) {
    // The first closing marker after the opening one ends the text: the answer is b, not b]c.
    EXPECT_EQ(ErrorLogDialog::SearchStr("a[b]c]", "[", "]"), "b");
    EXPECT_EQ(ErrorLogDialog::SearchStr("a[b", "[", "]"), "");
    EXPECT_EQ(ErrorLogDialog::SearchStr("ab]", "[", "]"), "");
    // The text stops at the nearest quote, so the later 'x' does not become part of the name.
    EXPECT_EQ(
        ErrorLogDialog::MidStrEx_New("in function 'GetHero' and 'x'", "in function 'Get", "'"),
        "Hero");
    // The markers match in either case, while the text between them comes back as it was written.
    EXPECT_EQ(ErrorLogDialog::MidStrEx_New("IN FUNCTION 'getx'", "in function 'Get", "'"), "x");
    EXPECT_EQ(ErrorLogDialog::MidStrEx_New("nothing here", "start", "end"), "");
    EXPECT_EQ(ErrorLogDialog::MidStrEx_New("a(b)c", "(", ")"), "") << "a fragment that does not "
                                                                      "compile matches nothing";
}

class ErrorLogDialogTest : public DrawingTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so that what this fixture adds lives within
        // it.
        DrawingTest::SetUp();
        RegisterShellConsoleTypes();
        GUI::Install();
        // Input gets a plain pointer to a member, so TearDown has to take it back before the
        // fixture goes.
        Input::SetSource(&m_Input);
        Log::SetOutput([](LogType, std::string_view) {});
        // A game behind the console: a camera that clears to a slate colour each frame.
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.2f, 0.25f, 0.3f, 1.0f);
        Ref<GameObject> object = GameObject::Create("Console");
        m_Console = object->AddComponent<ErrorLogDialog>();
        // The receivers here speak plain HTTP, which the setting allows.
        SettingsStore::Instance().SetInt("ReportsOverPlainHttp", 1);
    }
    void TearDown() override {
        // The setting and the extra authority are shared by the whole process. Both are undone
        // here for every test, including the one that has already deleted the key.
        SettingsStore::Instance().DeleteKey("ReportsOverPlainHttp");
        WebRequest::SetExtraCertificateAuthority({});
        GUI::drawing.Clear();
        Input::SetSource(nullptr);
        Log::SetOutput(nullptr);
        DrawingTest::TearDown();
    }

    // Taps at a GUI position, whose y runs down from the top, while input events count y up from
    // the bottom: on a screen 600 high, (12, 12) becomes (12, 588).
    void Tap(Vector2 at) {
        Vector2 screen{at.x, static_cast<float>(Screen::height()) - at.y};
        m_Input.Push(InputEvent::MouseMove(screen));
        m_Input.Push(InputEvent::MouseDown(0, screen));
        // Press and release get a frame each, so that the GUI sees the button held down before it
        // sees it let go.
        Frame();
        m_Input.Push(InputEvent::MouseUp(0, screen));
        Frame();
    }

    QueuedInputSource m_Input;
    // Does not keep the component alive, so it must not be used once a test has destroyed the
    // console.
    ErrorLogDialog* m_Console = nullptr;
};

TEST_F(ErrorLogDialogTest, ErrorsOpenTheConsoleAndTheOldestGoFirst) {
    // Warnings and news are neither kept nor do they open the console.
    Log::Warning("just a warning");
    Log::Info("and some news");
    EXPECT_TRUE(m_Console->stringLogList.empty());
    EXPECT_EQ(m_Console->dialogState, ErrorLogDialog::DialogState::HIDE);

    m_Console->luaTrackAction = [] { return std::string("stack traceback: main.lua:3"); };
    for (int i = 1; i <= 51; ++i) {
        // Hidden again before each error, so that the TIP state checked below comes from the last
        // error and is not left over from the first.
        m_Console->dialogState = ErrorLogDialog::DialogState::HIDE;
        Log::Error(Format("failure {}", i));
    }
    EXPECT_EQ(m_Console->dialogState, ErrorLogDialog::DialogState::TIP);
    ASSERT_EQ(m_Console->stringLogList.size(), 50u);
    // 51 errors against a limit of 50 push out failure 1; the text therefore goes from the header
    // and the trace straight to failure 2.
    EXPECT_THAT(m_Console->errorlogStr,
                StartsWith("<color=#60FF00>------------------------- bug start------------------"
                           "------------------------------</color>\nstack traceback: main.lua:3\n"
                           "failure 2\n"));
    // The line break belongs to the search text: without it, failure 10 to failure 19 would match
    // too.
    EXPECT_THAT(m_Console->errorlogStr, Not(HasSubstr("failure 1\n")));

    m_Console->errorlogStr.clear(); // As its close button does.
    Log::Error("failure 52");
    // Failure 52 has pushed out failure 2, which makes 3 the oldest entry.
    EXPECT_THAT(m_Console->errorlogStr, HasSubstr("failure 3\n"))
        << "the next error shows every kept entry again";

    // Disabling empties the list and the text and also stops the collecting, as the error logged
    // afterwards shows.
    m_Console->SetEnabled(false);
    EXPECT_TRUE(m_Console->stringLogList.empty());
    EXPECT_TRUE(m_Console->errorlogStr.empty());
    Log::Error("while disabled");
    EXPECT_TRUE(m_Console->stringLogList.empty());
}

TEST_F(ErrorLogDialogTest, ItDrawsOverTheGameAndItsButtonsWork) {
    VANTOR_NEED_DRAWING();
    Log::Error("attempt to call method 'Open' (a nil value)");
    // The picture shows the state as last drawn, so a frame has to run between each change of
    // dialogState and its picture.
    Frame();
    SavePicture("error-console-tip");
    m_Console->dialogState = ErrorLogDialog::DialogState::DETAIL;
    Frame();
    SavePicture("error-console-detail");
    m_Console->dialogState = ErrorLogDialog::DialogState::HIDE;
    Frame();
    SavePicture("error-console-hidden");
    // The camera clears to slate, so another colour here means that something was drawn on top.
    // Pixel counts y from the bottom, which makes this the same spot as the tap below.
    EXPECT_FALSE(Near(Pixel(12, Screen::height() - 12), Color(0.2f, 0.25f, 0.3f), 0.05f))
        << "the hidden console still shows its two buttons at the top left";

    Tap({12, 12});
    EXPECT_EQ(m_Console->dialogState, ErrorLogDialog::DialogState::TIP) << "show";
    m_Console->dialogState = ErrorLogDialog::DialogState::HIDE;
    Frame();
    // A handle turns false when its object is destroyed; the plain pointer could not tell.
    Handle<ErrorLogDialog> console(m_Console);
    // The second button's place depends on the screen width: with 1000 pixels the tap lands at x =
    // 82.
    Tap({static_cast<float>(Screen::width()) * 0.07f + 12, 12});
    Frame();
    EXPECT_FALSE(console) << "destroy";
}

TEST_F(ErrorLogDialogTest, AnUploadSendsTheScreenTheLogAndTheReport) {
    VANTOR_NEED_DRAWING();
    // The handler may run on another thread than the test, hence the lock. These locals are
    // declared before the server so that they outlive it and the handler that refers to them.
    std::mutex lock;
    std::vector<ServerRequest> received;
    int status = 200;
    LocalServer server({});
    server.Handle("/BugReceiver", [&](const ServerRequest& request) {
        std::lock_guard guard(lock);
        received.push_back(request);
        return ServerResponse{status, {}, "ok"};
    });
    server.Start();
    WebRequest::SetExtraCertificateAuthority(server.AuthorityFile());
    // The receiver's address written plain: without the setting the upload goes over HTTPS.
    SettingsStore::Instance().DeleteKey("ReportsOverPlainHttp");
    std::string https = server.HttpsUrl("/BugReceiver");
    // Replaces the scheme and keeps the rest: the address now says http although it names the
    // HTTPS port. The upload has to change the scheme itself, or the three requests would not
    // arrive.
    ErrorLogDialog::server_url = "http://" + https.substr(https.find("://") + 3);

    Log::Error("  failure in the shop");
    std::vector<std::string> ids;
    m_Console->luaUploadAction = [&](std::string id) { ids.push_back(id); };
    m_Console->luaExtContentAction = [] { return std::string("player 7\n"); };
    m_Console->Upload();
    // The ID reaches the script callback after the last request, so a filled list means that the
    // whole chain has run.
    for (int frame = 0; frame < 400 && ids.empty(); ++frame) {
        Frame();
    }
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(m_Console->errorlogStr.empty());
    std::lock_guard guard(lock);
    // The order is screenshot, text, form. The ASSERT also keeps the indexes below within range.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].method, "PUT");
    EXPECT_THAT(*received[0].Header("fileName"),
                testing::MatchesRegex(R"(....-..-../..-..-..-[0-9]+\.jpg)"));
    EXPECT_EQ(received[0].body.substr(0, 2), "\xff\xd8") << "a JPEG";
    EXPECT_EQ(received[1].method, "PUT");
    // The extra content goes in front of the console's own text, which begins with its colour tag.
    EXPECT_THAT(received[1].body, StartsWith("player 7\n<color=#60FF00>"));
    // Drops the ten characters of the date and the slash, and the next line drops a four-character
    // ending, so 2024-03-11/10-20-30-57 plus such an ending leaves 10-20-30-57.
    std::string name = received[1].Header("fileName")->substr(11);
    name = name.substr(0, name.size() - 4);
    EXPECT_EQ(received[2].method, "POST");
    std::string form = received[2].body;
    std::vector<std::string> keys;
    // Splits the form at each & and keeps what stands before the =, so that names and their order
    // can be compared. The last pair has no & behind it; setting the position to the form's size
    // then ends the loop.
    for (size_t at = 0; at < form.size();) {
        size_t end = form.find('&', at);
        std::string pair = form.substr(at, end == std::string::npos ? std::string::npos : end - at);
        keys.push_back(pair.substr(0, pair.find('=')));
        at = end == std::string::npos ? form.size() : end + 1;
    }
    EXPECT_THAT(keys,
                ElementsAre("ID", "Version", "Platform", "ShortDesc", "DetailDesc", "ImagePath"));
    EXPECT_THAT(form, HasSubstr("ID=" + ids[0]));
    EXPECT_NE(name, "") << "the file name is the time and the frame count";
}

TEST_F(ErrorLogDialogTest, AFailedRequestEndsTheUploadAndKeepsTheText) {
    VANTOR_NEED_DRAWING();
    LocalServer server({.https = false});
    server.AddFault("/BugReceiver", ServerFault::ErrorPage(500));
    server.Start();
    ErrorLogDialog::server_url = server.HttpUrl("/BugReceiver");
    Log::Error("failure");
    m_Console->Upload();
    for (int frame = 0; frame < 400 && server.RequestCount("/BugReceiver") == 0; ++frame) {
        Frame();
    }
    // The request has arrived, but its failure still has to come back. These frames also give a
    // chain that wrongly went on the time to send a second request.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_EQ(server.RequestCount("/BugReceiver"), 1u) << "the chain stops at the screenshot";
    EXPECT_THAT(m_Console->errorlogStr, HasSubstr("failure"));
    EXPECT_THAT(m_Console->errorlogStr, HasSubstr("error "))
        << "the failure comes back as an entry";
}

TEST_F(ErrorLogDialogTest, ScriptsSetTheCallbacksAndTheLimit) {
    LuaState lua;
    lua.Create();
    lua.SetGlobal("console", m_Console);
    // The fields are reached through the global object and the static functions through the class
    // name. The trace callback is a Lua function stored in a C++ field.
    lua.Run("console.maxCacheLog = 2\n"
            "console.luaTrackAction = function() return 'lua trace' end\n"
            "assert(ErrorLogDialog.SearchStr('a[b]', '[', ']') == 'b')\n"
            "assert(ErrorLogDialog.MidStrEx_New('x<y>', '<', '>') == 'y')",
            "test");
    // With the limit at 2, the third error pushes out the first and two entries remain.
    Log::Error("one");
    Log::Error("two");
    Log::Error("three");
    lua.Run("assert(#console.stringLogList == 2)\n"
            "assert(console.errorlogStr:find('lua trace'))",
            "test");
    lua.Close();
}

TEST_F(ErrorLogDialogTest, ALuaErrorReachesTheCrashAgentAndTheConsoleWhoseUploadArrives) {
    VANTOR_NEED_DRAWING();
    RegisterShellCrashTypes();
    constexpr std::string_view agent = CrashAgent::GAME_AGENT_CLASS;
    auto bridge = MakeRef<RecordingNativeBridge>();
    NativeBridge::Install(bridge);
    // The answers are prepared before the handler is enabled, so that a call made while enabling
    // already finds one.
    for (const char* method : {"setSdkPackageName", "setSdkConfig", "postException"}) {
        bridge->Answer(agent, method, NativeValue());
    }
    CrashAgent::EnableExceptionHandler();
    std::mutex lock;
    std::vector<std::string> uploaded;
    LocalServer server({.https = false});
    server.Handle("/BugReceiver", [&](const ServerRequest& request) {
        std::lock_guard guard(lock);
        uploaded.push_back(request.body);
        return ServerResponse{200, {}, "ok"};
    });
    server.Start();
    ErrorLogDialog::server_url = server.HttpUrl("/BugReceiver");

    LuaState lua;
    lua.Create();
    lua.SetGlobal("console", m_Console);
    // A script's handler fails inside a frame, once.
    lua.Run("local failed = false\n"
            "GUI.drawing:Add(function()\n"
            "  if not failed then failed = true error('the shop has no stock table') end\n"
            "end)\n"
            "console.luaUploadAction = function(id) uploadedId = id end",
            "test");
    Frame();
    // The script's handler stays attached and runs in later frames too, but it sets failed before
    // it raises, so there is one exception to count.
    ASSERT_EQ(bridge->CountOf(agent, "postException"), 1u);
    EXPECT_THAT(bridge->CallsTo(agent, "postException")[0].arguments.at(2).AsString(),
                HasSubstr("the shop has no stock table"));
    ASSERT_EQ(m_Console->stringLogList.size(), 1u);
    EXPECT_THAT(m_Console->errorlogStr, HasSubstr("the shop has no stock table"));

    m_Console->Upload();
    // uploadedId stays nil until the console calls the script's callback with the ID.
    for (int frame = 0; frame < 400 && lua.Run("return uploadedId", "test").front().IsNil();
         ++frame) {
        Frame();
    }
    EXPECT_FALSE(lua.Run("return uploadedId", "test").front().IsNil());
    std::lock_guard guard(lock);
    ASSERT_EQ(uploaded.size(), 3u);
    // Index 1 is the text, between the screenshot and the form.
    EXPECT_THAT(uploaded[1], HasSubstr("the shop has no stock table"));
    // Taken down in reverse order of setup: the script state, then the agent, then the bridge that
    // the agent was set up with.
    lua.Close();
    CrashAgent::Reset();
    NativeBridge::Install(nullptr);
}

} // namespace
} // namespace Vantor
