/*
 * Fetches a bundle over HTTP from a local server and checks when it comes from the network, when
 * from the cache, and when it is refused. The fixture serves one file whose version is the hash of
 * its bytes, and the tests send their requests through Run. The last argument of GetAssetBundle
 * decides whether the bytes are compared with the version. The server's request count shows which
 * requests really reached it.
 */
#include "engine/asset/BundleDownload.h"

#include "AssetTestSupport.h"
#include "engine/asset/Caching.h"
#include "engine/asset/TextAsset.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/scene/Engine.h"
#include <fstream>

#include <chrono>

namespace Vantor::AssetTests {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

class BundleDownloadTest : public AssetTest {
protected:
    // The served folder has to exist before WriteBytes, since opening an output file does not
    // create folders, and the file is in place before the server starts.
    void SetUp() override {
        AssetTest::SetUp();
        Caching::SetCacheRoot(TempPath("cache").string());
        fs::create_directories(TempPath("served"));
        bytes = MakeBundle(name, {{"init.lua", "TextAsset", "return 1"}});
        // Hashed from the content itself, so a request that compares bytes with the version can
        // succeed.
        version = Hash128::Compute(bytes);
        WriteBytes(TempPath("served") / "lua.bundle", bytes);
        server = std::make_unique<LocalServer>(LocalServer::Options{.root = TempPath("served")});
        server->Start();
    }
    // Requests are aborted while the server still runs, then the server stops. Bundles that a test
    // left open are unloaded before the base shuts the engine down.
    void TearDown() override {
        WebRequest::AbortAll();
        server->Stop();
        AssetBundle::UnloadAllAssetBundles(true);
        AssetTest::TearDown();
    }

    /// Sends and steps real frames (the network needs real time) until it has ended.
    DownloadHandlerAssetBundle& Run(WebRequest& request) {
        request.SendWebRequest();
        // A transfer that stalls ends the loop after ten seconds and shows up as a failed
        // expectation instead of a hanging test.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Calls Engine::Step directly and not Frame, so the manual clock stands still while real
        // time passes.
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            Engine::Step();
        }
        // The cast holds because the requests here come from GetAssetBundle. Callers keep their
        // Ref to the request for as long as they use the handler.
        return *static_cast<DownloadHandlerAssetBundle*>(request.downloadHandler());
    }

    // The bundle's own name, which is also its key in the cache. It differs from the served file
    // name, lua.bundle.
    const std::string name = "assets/game/luabasic.bundle";
    std::vector<uint8_t> bytes;
    Hash128 version;
    std::unique_ptr<LocalServer> server;
};

TEST_F(BundleDownloadTest, AVersionIsFetchedOnceAndThenReadFromTheCache) {
    Ref<WebRequest> first =
        WebRequestAssetBundle::GetAssetBundle(server->HttpUrl("/lua.bundle"), name, version, true);
    DownloadHandlerAssetBundle& handler = Run(*first);
    ASSERT_EQ(first->result(), WebRequestResult::Success) << first->error();
    ASSERT_NE(handler.assetBundle(), nullptr);
    EXPECT_FALSE(handler.fromCache());
    EXPECT_TRUE(Caching::IsVersionCached(name, version));
    // Closes the first bundle, so that the second request has to open it anew from the cache.
    handler.TakeAssetBundle()->Unload(false);

    Ref<WebRequest> second =
        WebRequestAssetBundle::GetAssetBundle(server->HttpUrl("/lua.bundle"), name, version, true);
    DownloadHandlerAssetBundle& again = Run(*second);
    ASSERT_EQ(second->result(), WebRequestResult::Success) << second->error();
    EXPECT_TRUE(again.fromCache());
    ASSERT_NE(again.assetBundle(), nullptr);
    EXPECT_NE(again.assetBundle()->LoadAsset("init"), nullptr);
    // Still one request after two fetches: the second one was answered without the server.
    EXPECT_EQ(server->RequestCount("/lua.bundle"), 1u);
}

TEST_F(BundleDownloadTest, BytesThatDoNotMatchTheirVersionAreNeitherCachedNorOpened) {
    // The fault changes what the server sends, while version was hashed from the intact bytes, so
    // the comparison must fail.
    server->AddFault("/lua.bundle", ServerFault::Corrupt(100, 4));
    Ref<WebRequest> request =
        WebRequestAssetBundle::GetAssetBundle(server->HttpUrl("/lua.bundle"), name, version, true);
    DownloadHandlerAssetBundle& handler = Run(*request);
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_THAT(request->error(), HasSubstr("do not match its version"));
    EXPECT_EQ(handler.assetBundle(), nullptr);
    EXPECT_FALSE(Caching::IsVersionCached(name, version));
    // A refused bundle must not stay registered under its name either.
    EXPECT_EQ(AssetBundle::FindLoaded(name), nullptr);
}

// A cached file damaged on disk is not opened again: it goes, and the next try downloads it.
TEST_F(BundleDownloadTest, ACachedFileDamagedOnDiskIsFetchedAgain) {
    Ref<WebRequest> first =
        WebRequestAssetBundle::GetAssetBundle(server->HttpUrl("/lua.bundle"), name, version, true);
    // Fills the cache, then closes the bundle before its file is altered below.
    Run(*first).TakeAssetBundle()->Unload(false);
    std::string cached = Caching::GetCachedPath(name, version);
    {
        // Opening for both reading and writing keeps the existing content. The inner scope closes
        // the stream, so the change is written out before the next request reads the file.
        std::fstream file(cached, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites the third byte from the end. The length stays the same, so comparing sizes
        // would not reveal the damage.
        file.seekp(-3, std::ios::end);
        file.put('\x5a');
    }
    Ref<WebRequest> damaged =
        WebRequestAssetBundle::GetAssetBundle(server->HttpUrl("/lua.bundle"), name, version, true);
    Run(*damaged);
    EXPECT_NE(damaged->result(), WebRequestResult::Success);
    // The wording differs from the message for a bad download ("do not match"), which tells the
    // two paths apart.
    EXPECT_THAT(damaged->error(), HasSubstr("does not match its version"));
    EXPECT_FALSE(Caching::IsVersionCached(name, version));

    Ref<WebRequest> again =
        WebRequestAssetBundle::GetAssetBundle(server->HttpUrl("/lua.bundle"), name, version, true);
    DownloadHandlerAssetBundle& handler = Run(*again);
    ASSERT_EQ(again->result(), WebRequestResult::Success) << again->error();
    EXPECT_FALSE(handler.fromCache());
    EXPECT_NE(handler.assetBundle()->LoadAsset("init"), nullptr);
    // Two and not three: the request that met the damaged file failed without turning to the
    // server, and only the one after it downloaded again.
    EXPECT_EQ(server->RequestCount("/lua.bundle"), 2u);
}

TEST_F(BundleDownloadTest, AVersionNamedByTextIsTakenAsItComes) {
    // Hashes a label, not the content, so the served bytes could not match it. Passing false below
    // turns the comparison off, and the bundle is cached under this hash.
    Hash128 named = Hash128::Compute(std::string_view("main_1.0_7"));
    Ref<WebRequest> request =
        WebRequestAssetBundle::GetAssetBundle(server->HttpUrl("/lua.bundle"), name, named, false);
    DownloadHandlerAssetBundle& handler = Run(*request);
    ASSERT_EQ(request->result(), WebRequestResult::Success) << request->error();
    EXPECT_NE(handler.assetBundle(), nullptr);
    EXPECT_TRUE(Caching::IsVersionCached(name, named));
}

TEST_F(BundleDownloadTest, AnErrorPageIsAFailedDownload) {
    server->AddFault("/lua.bundle", ServerFault::ErrorPage(404));
    Ref<WebRequest> request =
        WebRequestAssetBundle::GetAssetBundle(server->HttpUrl("/lua.bundle"), name, version, true);
    Run(*request);
    // The status is judged before the content: an error page gives ProtocolError, not the
    // DataProcessingError of bytes that fail their check.
    EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
    EXPECT_FALSE(Caching::IsVersionCached(name, version));
}

} // namespace
} // namespace Vantor::AssetTests
