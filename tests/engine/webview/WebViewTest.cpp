/*
 * Exercises a web view component with real HTTP requests to a local server, and checks its events,
 * page text, state and script interface. The page callbacks write one line each into a shared list
 * of notes, so a test can compare both content and order. Tests that need an answer start a load
 * and then step the engine until loading ends or a time limit passes. Others check effects that
 * must be there as soon as a call returns, such as messages, margins and headers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/script/LuaState.h"
#include "engine/webview/WebView.h"
#include "engine/webview/WebViewTypes.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

/// A web view on a scene object against a loopback server with a page, a slow page, a missing
/// one and an echo of the request's headers.
class WebViewTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterWebViewTypes();
        m_Server = std::make_unique<LocalServer>(LocalServer::Options{.https = false});
        m_Server->Handle("/bulletin.html", [](const ServerRequest& request) {
            ServerResponse response;
            response.headers.emplace_back("Content-Type", "text/html; charset=utf-8");
            // The page repeats the header it was sent, or "-" without one, so its text proves that
            // the field reached the server. The Korean word also shows that UTF-8 survives the
            // trip.
            response.body = "<html><body>공지 " + request.Header("X-ZQ-Locale").value_or("-") +
                            "</body></html>";
            return response;
        });
        m_Server->Handle("/missing.html", [](const ServerRequest&) {
            return ServerResponse{404, {}, "gone"};
        });
        m_Server->Start();
        m_Object = GameObject::Create("WebView");
        m_View = m_Object->AddComponent<WebView>();
        m_View->onPageStarted.Add([this](WebView*, std::string url) { Note("started " + url); });
        m_View->onPageFinished.Add([this](WebView*, int status, std::string url) {
            Note("finished " + std::to_string(status) + " " + url);
        });
        // Only the code is noted; the wording of the message is left out of the comparisons.
        m_View->onPageErrorReceived.Add(
            [this](WebView*, int code, std::string) { Note("error " + std::to_string(code)); });
    }
    // Requests are ended first and the server is stopped last, so no request is left waiting on a
    // server that is going away.
    void TearDown() override {
        WebRequest::AbortAll();
        Engine::Shutdown();
        m_Server->Stop();
    }

    void Note(std::string line) { m_Notes.push_back(std::move(line)); }

    /// Steps frames until the view stops loading; the network needs real time, so the wait is
    /// bounded rather than a sleep.
    bool RunUntilLoaded() {
        // A steady clock keeps the limit right even if the system time changes. A load that has
        // already ended returns true without a step, and a timeout returns false instead of
        // hanging the test.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_View->isLoading() && std::chrono::steady_clock::now() < deadline) {
            Engine::Step();
        }
        return !m_View->isLoading();
    }

    std::unique_ptr<LocalServer> m_Server;
    Ref<GameObject> m_Object;
    // Borrowed from the scene object; the test that destroys the view does not touch this pointer
    // afterwards.
    WebView* m_View = nullptr;
    std::vector<std::string> m_Notes;
};

TEST_F(WebViewTest, LoadsAPageAndReportsItsCompletion) {
    std::string url = m_Server->HttpUrl("/bulletin.html");
    m_View->SetHeaderField("X-ZQ-Locale", "ko_KR");
    m_View->pageFinishedScript = "window.bridge = 1;";
    m_View->Load(url);
    // These three are read before any step, so Load itself has to set the loading state and
    // address and put progress at zero.
    EXPECT_TRUE(m_View->isLoading());
    EXPECT_EQ(m_View->url(), url);
    EXPECT_EQ(m_View->progress(), 0.0f);
    ASSERT_TRUE(RunUntilLoaded());

    // The exact match also shows that a successful load leaves no error note.
    EXPECT_THAT(m_Notes, testing::ElementsAre("started " + url, "finished 200 " + url));
    EXPECT_EQ(m_View->progress(), 1.0f);
    EXPECT_EQ(m_View->pageText(), "<html><body>공지 ko_KR</body></html>");
    // The page script runs after every finished load, before the load is reported.
    EXPECT_THAT(m_View->evaluatedScripts(), testing::ElementsAre("window.bridge = 1;"));
}

TEST_F(WebViewTest, ReportsFailedLoads) {
    struct Case {
        const char* name;
        std::string url;
        std::string note;
    };
    // Starting and then stopping a server yields a well-formed loopback address at which nothing
    // listens any more.
    LocalServer closed(LocalServer::Options{.https = false});
    closed.Start();
    std::string refused = closed.HttpUrl("/page.html");
    closed.Stop();
    // An HTTP error status comes through the error callback with its own number, while a load that
    // gets no HTTP answer at all reports -1.
    const Case cases[] = {
        {"an error answer", m_Server->HttpUrl("/missing.html"), "error 404"},
        {"no server", refused, "error -1"},
        {"not an address", "no such address", "error -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loads share one list, so it is emptied between them. Only the last note is compared,
        // since a start note may come before it.
        m_Notes.clear();
        m_View->Load(c.url);
        ASSERT_TRUE(RunUntilLoaded());
        ASSERT_FALSE(m_Notes.empty());
        EXPECT_EQ(m_Notes.back(), c.note);
        EXPECT_FALSE(m_View->isLoading());
        EXPECT_TRUE(m_View->evaluatedScripts().empty());
    }
}

TEST_F(WebViewTest, StoppedOrDestroyedLoadsReportNothing) {
    m_View->Load(m_Server->HttpUrl("/bulletin.html"));
    m_View->Stop();
    EXPECT_FALSE(m_View->isLoading());
    // Twenty steps give a late answer the chance to arrive; the start note must still be the only
    // one.
    for (int i = 0; i < 20; ++i) {
        Engine::Step();
    }
    EXPECT_THAT(m_Notes, testing::ElementsAre(testing::StartsWith("started ")));

    m_Notes.clear();
    m_View->Load(m_Server->HttpUrl("/bulletin.html"));
    Object::DestroyImmediate(m_View);
    for (int i = 0; i < 20; ++i) {
        Engine::Step();
    }
    // Destroying just the component must end its request too. The single note left is the one from
    // the start of the load.
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    EXPECT_EQ(m_Notes.size(), 1u);
}

TEST_F(WebViewTest, MessageSchemeAddressesAreMessages) {
    std::vector<WebViewMessage> messages;
    m_View->onMessageReceived.Add(
        [&](WebView*, WebViewMessage message) { messages.push_back(std::move(message)); });
    // The scheme is recognised in either case, and the part after "://" becomes the path. Both
    // messages are counted without a step, so they are delivered inside Load, and neither counts
    // as a page load.
    m_View->Load("VantorWebView://close?reason=done&x=1");
    m_View->Load("vantorwebview://__bridge_loaded__");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].path, "close");
    EXPECT_EQ(messages[0].GetArg("reason"), "done");
    EXPECT_EQ(messages[0].GetArg("missing"), "");
    EXPECT_EQ(messages[1].path, "__bridge_loaded__");
    EXPECT_TRUE(m_Notes.empty());
    EXPECT_FALSE(m_View->isLoading());
}

TEST_F(WebViewTest, KeepsVisibilityMarginsAndSettings) {
    int shown = 0;
    EXPECT_TRUE(m_View->Show(false, WebViewTransitionEdge::None, 0.4f, [&] { ++shown; }));
    EXPECT_TRUE(m_View->isShowing());
    EXPECT_EQ(shown, 1); // Without a fade or a slide there is nothing to wait for.
    // The view is already showing, so a second Show is refused.
    EXPECT_FALSE(m_View->Show(false, WebViewTransitionEdge::None, 0.4f));

    int hidden = 0;
    // Even with a duration of zero, a hide with a transition finishes on the next step, not inside
    // the call.
    EXPECT_TRUE(m_View->Hide(true, WebViewTransitionEdge::Bottom, 0.0f, [&] { ++hidden; }));
    EXPECT_TRUE(m_View->isShowing()); // Until the transition has run.
    Engine::Step();
    EXPECT_FALSE(m_View->isShowing());
    EXPECT_EQ(hidden, 1);

    m_View->UpdateFrame(10, 20, 30, -5);
    EXPECT_EQ(m_View->marginLeft(), 10);
    EXPECT_EQ(m_View->marginTop(), 20);
    EXPECT_EQ(m_View->marginRight(), 30);
    // A negative margin is stored as 0, while the other three are kept as given.
    EXPECT_EQ(m_View->marginBottom(), 0);

    m_View->SetHeaderField("X-ZQ-Locale", "zh_CN");
    // Header names match whatever their case, and setting an empty value makes the field read as
    // empty again.
    EXPECT_EQ(m_View->GetHeaderField("x-zq-locale"), "zh_CN");
    m_View->SetHeaderField("X-ZQ-Locale", "");
    EXPECT_EQ(m_View->GetHeaderField("X-ZQ-Locale"), "");
    // A line break inside a value would end the header line and begin another one, so it is
    // refused.
    EXPECT_THROW(m_View->SetHeaderField("X-Bad", "a\r\nInjected: 1"), ArgumentError);
}

TEST_F(WebViewTest, ScriptsDriveTheView) {
    LuaState state;
    state.Create();
    auto results = state.Run(R"lua(
        local object = GameObject("Bulletin")
        local view = object:AddComponent(WebView)
        local finished = 0
        view.onPageFinished:Add(function(v, status, url) finished = status end)
        view:SetHeaderField("X-ZQ-Locale", "ko_KR")
        view.openLinksInExternalBrowser = true
        local got
        view:EvaluateJavaScript("1 + 1", function(result) got = result.resultCode end)
        view:UpdateFrame(1, 2, 3, 4)
        return view:Show(false, WebViewTransitionEdge.None, 0.4), view.isShowing,
               view.evaluatedScripts.Count, got, view.marginTop
    )lua",
                             "webview");
    EXPECT_TRUE(ScriptCast<bool>(results.at(0)));
    EXPECT_TRUE(ScriptCast<bool>(results.at(1)));
    EXPECT_EQ(ScriptCast<int>(results.at(2)), 1);
    // The callback has filled this in before the script returns, so evaluation answers at once,
    // with its result code as text.
    EXPECT_EQ(ScriptCast<std::string>(results.at(3)), "-1");
    // The second argument of UpdateFrame(1, 2, 3, 4) is the top margin.
    EXPECT_EQ(ScriptCast<int>(results.at(4)), 2);

    ScriptSweepResult sweep = SweepScriptApi(
        state, [](const TypeInfo& type) { return type.Name().starts_with("WebView"); });
    // The lower bound keeps the sweep from passing merely because the name filter matched nothing.
    EXPECT_GT(sweep.calls, 50);
    EXPECT_THAT(sweep.failures, testing::IsEmpty());
    state.Close();
}

} // namespace
} // namespace Vantor
