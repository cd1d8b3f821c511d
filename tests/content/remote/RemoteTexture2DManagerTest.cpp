/*
 * Loads pictures through the reference-counted texture cache and checks who gets called back,
 * where the data came from and when a texture dies. Cache entries are keyed by local path, and
 * several requests can share one. A load tries memory first, then the write queue or the file on
 * disk, then the server. The fixture's Load records each callback's texture and keeps the request
 * so that TearDown can release it; tests that release by hand clear that list themselves.
 */
#include "content/remote/RemoteTexture2DManager.h"
#include "RemoteFixture.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor::RemoteTests {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using Manager = RemoteTexture2DManager;

/// A PNG picture of this size.
std::string Png(int width, int height) {
    Texture2D picture(width, height);
    // SetPixels gets exactly one colour per pixel.
    std::vector<Color> colors(static_cast<size_t>(width * height), Color(1, 0.5f, 0, 1));
    picture.SetPixels(colors);
    Bytes bytes = picture.EncodeToPNG();
    return std::string(bytes.data.begin(), bytes.data.end());
}

class RemoteTextureTest : public RemoteTest {
protected:
    void TearDown() override {
        // Requests are released while the engine still runs. The cache is static, so it is emptied
        // last to keep entries from reaching the next test.
        for (const Ref<Manager::Request>& request : held) {
            Manager::Release(request);
        }
        RemoteTest::TearDown();
        Manager::sCache.clear();
    }

    /// Loads and writes down what each callback receives: the texture, or null.
    Ref<Manager::Request> Load(const std::string& url, const std::string& path,
                               std::vector<Texture2D*>& into) {
        // `into` is captured by reference, so the caller's vector must live as long as the request
        // can still call back.
        Ref<Manager::Request> request = Manager::Load(
            url, path, Texture2DCallback([&into](Texture2D* t) { into.push_back(t); }));
        held.push_back(request);
        return request;
    }

    std::vector<Ref<Manager::Request>> held;
};

TEST_F(RemoteTextureTest, OneFetchServesEveryRequesterAndLaterRunsOffline) {
    std::string png = Png(4, 2);
    Publish("/img/a.png", png);
    const std::string path = cache + "a.png";
    std::vector<Texture2D*> first;
    Load(Url("/img/a.png"), path, first);
    ASSERT_TRUE(StepUntil([&] { return !first.empty(); }));
    ASSERT_THAT(first, ElementsAre(testing::NotNull()));
    EXPECT_EQ(first[0]->width(), 4);
    EXPECT_EQ(first[0]->height(), 2);
    EXPECT_FALSE(first[0]->isReadable());

    // Answered at once from memory, with the same texture.
    std::vector<Texture2D*> second;
    // The address is never used: the path alone finds the entry. No frame is stepped before the
    // check, so the callback must run inside Load.
    Load("unused", path, second);
    EXPECT_THAT(second, ElementsAre(first[0]));
    EXPECT_EQ(server->RequestCount("/img/a.png"), 1u);

    // The copy still waits in the write queue: a new entry loads it from there.
    Manager::Release(held[0]);
    // The entry goes only when both of its requests are released. Clearing the list then makes
    // held[0] the next request.
    Manager::Release(held[1]);
    held.clear();
    EXPECT_TRUE(Manager::sCache.empty());
    server->Stop();
    std::vector<Texture2D*> third;
    // Nothing can be fetched from this address, so a texture here proves that the local copy was
    // used.
    Load("http://127.0.0.1:1/gone.png", path, third);
    ASSERT_TRUE(StepUntil([&] { return !third.empty(); }));
    ASSERT_THAT(third, ElementsAre(testing::NotNull()));
    EXPECT_EQ(third[0]->width(), 4);
    EXPECT_EQ(CountLogged("load from local file: file://" + path), 1);

    AppConfigManager::FlushWrites();
    // The bytes on disk equal the published ones, so the download is stored as it came and not
    // encoded again.
    EXPECT_EQ(ReadFile(path), png);

    // And once it is on the disk.
    Manager::Release(held[0]);
    held.clear();
    std::vector<Texture2D*> fourth;
    Load("http://127.0.0.1:1/gone.png", path, fourth);
    ASSERT_TRUE(StepUntil([&] { return !fourth.empty(); }));
    ASSERT_THAT(fourth, ElementsAre(testing::NotNull()));
    EXPECT_EQ(fourth[0]->height(), 2);
    EXPECT_THAT(services->codes, IsEmpty());
}

TEST_F(RemoteTextureTest, AnAddressThatAlwaysFailsIsTriedSixTimesAndReportedOnce) {
    const std::string path = cache + "missing.png";
    std::vector<Texture2D*> a;
    std::vector<Texture2D*> b;
    Load(Url("/img/missing.png"), path, a);
    Load(Url("/img/missing.png"), path, b);
    // Each request has its own download and its own five retries.
    ASSERT_TRUE(StepUntil([&] { return server->RequestCount("/img/missing.png") == 12u; }));
    // Further frames, in which a thirteenth try would show up.
    for (int i = 0; i < 200; ++i) {
        Step();
    }
    EXPECT_EQ(server->RequestCount("/img/missing.png"), 12u);
    // Every failed try calls back both requests that share the path, so each vector gets all 12
    // nulls.
    EXPECT_EQ(a.size(), 12u);
    EXPECT_THAT(a, Each(nullptr));
    EXPECT_EQ(b.size(), 12u);
    // Two lines and two reports for twelve failures: one for each request once its tries are used
    // up, not one per try.
    EXPECT_EQ(CountLogged("[RemoteTexture2DManager] uri: " + Url("/img/missing.png") + " error: "),
              2);
    EXPECT_THAT(services->codes,
                ElementsAre(ExceptionErrorCodes::download, ExceptionErrorCodes::download));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(RemoteTextureTest, ABrokenLocalCopyIsNotReported) {
    const std::string path = cache + "broken.png";
    // A file at the path is enough to be chosen over the server, which is why the request count
    // below stays at 0 even though the file cannot be decoded.
    std::ofstream(path) << "not a picture";
    std::vector<Texture2D*> got;
    Load(Url("/img/broken.png"), path, got);
    ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
    EXPECT_THAT(got, ElementsAre(nullptr));
    EXPECT_EQ(CountLogged("texture is null, uri :file://" + path), 1);
    EXPECT_THAT(services->codes, IsEmpty());
    EXPECT_EQ(server->RequestCount("/img/broken.png"), 0u);
}

TEST_F(RemoteTextureTest, TheLastReleaseDestroysTheTextureHalfASecondLater) {
    Publish("/img/r.png", Png(2, 2));
    std::vector<Texture2D*> got;
    Ref<Manager::Request> request = Load(Url("/img/r.png"), cache + "r.png", got);
    ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
    // This reference keeps the object's memory, so that IsAlive can still be asked after the
    // texture is destroyed.
    Ref<Texture2D> texture(got[0]);

    held.clear();
    Manager::Release(request);
    Manager::Release(request); // Its entry is gone: nothing.
    // At most 0.3 of the 0.5 seconds have passed. The two steps below bring the total to 0.9, or
    // 0.6 if the first frame counts for nothing, and both are past the limit.
    Step(0.3);
    EXPECT_TRUE(texture->IsAlive());
    Step(0.3);
    Step(0.3); // The clock's first frame may count no time.
    EXPECT_FALSE(texture->IsAlive());
}

TEST_F(RemoteTextureTest, OverlappingDownloadsShareTheFirstTexture) {
    Publish("/img/o.png", Png(3, 3));
    const std::string path = cache + "o.png";
    std::vector<Texture2D*> a;
    std::vector<Texture2D*> b;
    Load(Url("/img/o.png"), path, a);
    // No frame runs between the two loads, so the second starts before the first can have put a
    // texture in the entry.
    Load(Url("/img/o.png"), path, b);
    // Two downloads, each calling back two requests, give two calls per vector.
    ASSERT_TRUE(StepUntil([&] { return a.size() == 2 && b.size() == 2; }));
    // Each download ends by calling both requests back, always with the one kept texture.
    EXPECT_THAT(a, Each(a[0]));
    EXPECT_THAT(b, Each(a[0]));
    // Needed besides the checks above, which would also pass if every callback had received null.
    ASSERT_NE(a[0], nullptr);
    EXPECT_EQ(Manager::sCache.at(path)->texture.Get(), a[0]);
}

TEST_F(RemoteTextureTest, ARequestReleasedDuringItsDownloadGetsNoTexture) {
    Publish("/img/late.png", Png(2, 2));
    std::vector<Texture2D*> got;
    Ref<Manager::Request> request = Load(Url("/img/late.png"), cache + "late.png", got);
    held.clear();
    Manager::Release(request);
    // Waits for the request to reach the server, but only for 2000 frames, since a released
    // request may never be sent.
    for (int i = 0; i < 2000 && server->RequestCount("/img/late.png") == 0; ++i) {
        Step();
    }
    // Time for the late answer to arrive. It must neither call back nor bring the released entry
    // back into the cache.
    for (int i = 0; i < 200; ++i) {
        Step();
    }
    EXPECT_THAT(got, IsEmpty());
    EXPECT_TRUE(Manager::sCache.empty());
}

} // namespace
} // namespace Vantor::RemoteTests
