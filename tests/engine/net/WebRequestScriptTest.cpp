/*
 * Runs the request API from Lua against the fixture's loopback server. Each test loads a chunk
 * that sends requests and leaves its results in Lua globals, then steps frames until a Lua
 * condition holds and reads the globals back as strings. The last test calls the bound members
 * with wrong arguments instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::NetTesting {
namespace {

using testing::IsEmpty;

/// A Lua state over the registry, with the fixture's server address as `base`.
class NetScriptTest : public NetTest {
protected:
    // The base goes first: it registers the types and starts the server whose address is stored
    // here.
    void SetUp() override {
        NetTest::SetUp();
        state.Create();
        state.SetGlobal("base", server->HttpUrl(""));
    }
    // Closes Lua while the server and the log hook still stand.
    void TearDown() override {
        state.Close();
        NetTest::TearDown();
    }

    // The value passes through Lua's tostring, so numbers and booleans are compared as text, such
    // as "200" or "true".
    std::string Eval(std::string_view expression) {
        return state.Run(Format("return tostring({})", expression), "eval").at(0).ToString();
    }
    bool RunUntilLua(std::string_view condition) {
        return RunUntil([&] { return Eval(condition) == "true"; });
    }

    LuaState state;
};

TEST_F(NetScriptTest, ScriptsSendRequestsAndReadTheAnswer) {
    state.Run(R"lua(
        completions = 0
        request = WebRequest.Get(base .. "/hello.txt?v=1")
        request:SetRequestHeader("X-ZQ-Locale", "tw")
        request.timeout = 5
        local operation = request:SendWebRequest()
        operation.completed:Add(function(done) completions = completions + 1 end)
    )lua",
              "send");
    ASSERT_TRUE(RunUntilLua("completions == 1"));
    EXPECT_EQ(Eval("request.result == WebRequestResult.Success"), "true");
    EXPECT_EQ(Eval("request.responseCode"), "200");
    EXPECT_EQ(Eval("request.downloadHandler.text"), "hello");
    EXPECT_EQ(Eval("request:GetResponseHeader('content-length')"), "5");
    EXPECT_EQ(server->Requests().back().Header("X-ZQ-Locale"), "tw");
}

TEST_F(NetScriptTest, ScriptsPostFormsAndReceivePieces) {
    state.Run(R"lua(
        local form = WebForm()
        form:AddField("b", "2")
        form:AddField("a", "1")
        posted = WebRequest.Post(base .. "/echo", form)
        posted:SendWebRequest()

        pieces, total = 0, 0
        streamed = WebRequest(base .. "/big.bin", "GET")
        local handler = DownloadHandlerScript(4096)
        handler.receiveData = function(buffer, length)
            pieces = pieces + 1
            total = total + length
            return pieces < 3
        end
        streamed.downloadHandler = handler
        streamed:SendWebRequest()
    )lua",
              "post");
    // The receiver returns false at its third piece, which stops the transfer after 3 * 4096 =
    // 12288 bytes and counts as a DataProcessingError.
    ASSERT_TRUE(RunUntilLua("posted.isDone and streamed.isDone"));
    EXPECT_EQ(Eval("posted.downloadHandler.text"),
              "POST\napplication/x-www-form-urlencoded\nb=2&a=1");
    EXPECT_EQ(Eval("pieces"), "3");
    EXPECT_EQ(Eval("total"), "12288");
    EXPECT_EQ(Eval("streamed.result == WebRequestResult.DataProcessingError"), "true");
}

TEST_F(NetScriptTest, EveryMemberSurvivesWrongCalls) {
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        std::string_view name = type.Name();
        return name.find("WebRequest") != std::string_view::npos ||
               name.find("DownloadHandler") != std::string_view::npos || name == "WebForm";
    });
    // Without a lower bound, a filter that matched no type would pass with an empty failure list.
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, IsEmpty());
    // Ends requests that the sweep may have sent.
    WebRequest::AbortAll();
}

} // namespace
} // namespace Vantor::NetTesting
