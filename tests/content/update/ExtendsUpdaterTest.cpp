/*
 * Runs the updater that fetches optional packages through a limited number of slots, against a
 * local server standing in for two mirrors. SetUp publishes four small packages on both mirrors
 * and writes the list that names them, together with one entry that cannot start. Make creates the
 * updater, hooks up listeners that record events in order, and steps one frame so that the list is
 * read. The tests then queue names, step the frames, and compare the event order, the slot states
 * and the files on disk.
 */
#include "content/update/ExtendsUpdater.h"

#include "UpdateFixture.h"
#include "engine/asset/Resources.h"
#include "engine/os/File.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "shell/config/AppConfig.h"
#include "support/RunUntil.h"

namespace Vantor::UpdateTests {
namespace {

using testing::ElementsAre;

class ExtendsUpdaterTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        Resources::SetRoot((root / "resources").string());
        fs::create_directories(root / "resources");
        // The locale set here is the "kr" in the published paths below.
        std::ofstream(root / "resources/appconfig.asset.json")
            << R"({"$type": "AppConfig", "SupportedLocales": ["kr"], "DefaultLocale": "kr"})";
        AppConfig::Initialize("vt", "ko-KR");
        AppConfigManager::SetUseHttps(false);
        ClientConfig config;
        // Two mirrors: the same server under two names.
        std::string host = server->HttpUrl("/").substr(7);
        config.cdn_list = "one$" + host + "a/,two$" + host + "b/";
        config.res_url = "res/";
        config.res_version = "7";
        AppConfigManager::m_clientCfg = config;
        UpdateManager::PackagesPath = AppConfigManager::PackagesPath();
        UpdateManager::PatchesPath = AppConfigManager::PatchesPath();

        std::string list = R"({"MaxVersion": "0", "Patch": [], "Package": [)";
        for (const char* name : {"a", "b", "c", "d"}) {
            // The seed is the letter's character code, so no two packages share a seed and a file
            // saved under the wrong name shows up in the comparison.
            std::string bytes = SeededBytes(3000, static_cast<unsigned>(name[0]));
            contents[name] = bytes;
            for (const char* mirror : {"a", "b"}) {
                Publish(Format("{}/res/1.3.0/kr/{}", mirror, name), bytes);
            }
            // Doubled braces are literal ones to Format. Each entry ends with a comma because
            // "bad" always follows as the last one. At 3000 bytes a package is a single segment,
            // hence one checksum.
            list +=
                Format(R"({{"Name": "{}", "Size": "3000", "SegCrc": ["{}"]}},)", name, Crc(bytes));
        }
        // With segments of 8 MiB (8388608 bytes), 20000000 bytes need three checksums, and only
        // one is given.
        list += R"({"Name": "bad", "Size": "20000000", "SegCrc": ["1"]}]})";
        fs::create_directories(fs::path(AppConfigManager::PatchesJsonPath()).parent_path());
        std::ofstream(AppConfigManager::PatchesJsonPath()) << list;
    }

    void TearDown() override {
        // The configuration is static and would otherwise carry over into the next test.
        AppConfigManager::m_clientCfg.reset();
        AppConfig::Deinitialize();
        UpdateTest::TearDown();
    }

    // The listeners are added before the frame in which the updater starts, so no event is missed.
    // On return the list has been read and packages can be queued.
    ExtendsUpdater* Make(int32_t slots) {
        ExtendsUpdater* updater = ExtendsUpdater::Create("updater", 10, slots);
        updater->onExtendsDownloadStart.Add(
            [this](const std::string& name) { events.push_back("start:" + name); });
        updater->onExtendsDownloadFinish.Add(
            [this](const std::string& name, int64_t) { events.push_back("finish:" + name); });
        updater->onExtendsDownloadError.Add(
            [this](const std::string& name, SegmentedDownloader::ErrorType, int64_t,
                   const std::string&) { events.push_back("error:" + name); });
        Step(); // It starts, and reads the list, in the next frame.
        return updater;
    }

    std::map<std::string, std::string> contents;
    std::vector<std::string> events;
};

TEST_F(ExtendsUpdaterTest, SlotsTakeTheQueueInOrder) {
    ExtendsUpdater* updater = Make(2);
    ASSERT_TRUE(updater->isInitialized());
    EXPECT_EQ(updater->GetFileSize("c"), 3000);
    EXPECT_EQ(updater->GetFileSize("none"), 0);
    EXPECT_FALSE(updater->GetPackage("none"));
    updater->AddDownload("a");
    updater->AddDownload("b");
    updater->AddDownload("c");
    updater->AddDownload("none"); // Not listed: nothing happens.
    // One frame fills both slots from the head of the queue; "c" waits until one is free.
    Step();
    EXPECT_TRUE(updater->IsDownloading("a"));
    EXPECT_TRUE(updater->IsDownloading("b"));
    EXPECT_FALSE(updater->IsDownloading("c"));
    EXPECT_FALSE(updater->IsAllDone(false));
    ASSERT_TRUE(StepUntil([&] { return updater->IsAllDone(false); }));
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_TRUE(updater->IsDone(name)) << name;
        EXPECT_EQ(File::ReadAllText(UpdateManager::PackagesPath + name), contents[name]);
    }
    // A start and a finish for each of three packages: the unlisted name leaves no event, not even
    // an error.
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0], "start:a");
}

TEST_F(ExtendsUpdaterTest, StopResumeAndPriority) {
    ExtendsUpdater* updater = Make(1);
    // The empty pattern is not tied to a path, and the fault is used once, so it falls on the
    // first request, the one for "a". Later requests are answered normally.
    server->AddFault("", ServerFault::Stall(-1).Times(1)); // "a" hangs until stopped.
    for (const char* name : {"a", "b", "c", "d"}) {
        updater->AddDownload(name);
    }
    Step();
    ASSERT_TRUE(updater->IsDownloading("a"));
    // Takes effect within the call, without a frame: "a" loses the only slot and goes back into
    // the queue behind "c" and "b".
    updater->SetPriorityDownload({"c", "b"});
    EXPECT_FALSE(updater->IsDownloading("a"));
    EXPECT_TRUE(updater->StopDownload("d"));
    EXPECT_FALSE(updater->StopDownload("none"));
    EXPECT_TRUE(updater->IsStoped("d"));
    // With true, stopped packages do not count, so this ends while "d" is still held back. With
    // false, "d" keeps the answer at false until it is resumed and finished.
    ASSERT_TRUE(StepUntil([&] { return updater->IsAllDone(true); }));
    EXPECT_FALSE(updater->IsAllDone(false));
    updater->ResumeAllDownload();
    ASSERT_TRUE(StepUntil([&] { return updater->IsAllDone(false); }));
    std::vector<std::string> finished;
    for (const std::string& event : events) {
        // A search from the end limited to position 0 is a test for the prefix; "finish:" is seven
        // characters long.
        if (event.rfind("finish:", 0) == 0) {
            finished.push_back(event.substr(7));
        }
    }
    EXPECT_THAT(finished, ElementsAre("c", "b", "a", "d"));
}

// A package whose checksum list cannot fit its size is an error, never a finished download.
TEST_F(ExtendsUpdaterTest, APackageThatCannotStartIsAnError) {
    ExtendsUpdater* updater = Make(1);
    updater->AddDownload("bad");
    // Queued behind "bad" in the only slot, "a" can finish only if the refused package gives the
    // slot up.
    updater->AddDownload("a");
    ASSERT_TRUE(StepUntil([&] { return updater->IsAllDone(false); }));
    EXPECT_FALSE(updater->IsDone("bad"));
    EXPECT_TRUE(updater->IsDone("a"));
    EXPECT_THAT(events, testing::Contains("error:bad"));
    EXPECT_THAT(events, testing::Not(testing::Contains("finish:bad")));
    EXPECT_EQ(updater->refusedCount(), 1);
}

// Queued twice, a package is never fetched by two slots into the same files at once.
TEST_F(ExtendsUpdaterTest, ATwiceQueuedPackageRunsInOneSlotAtATime) {
    ExtendsUpdater* updater = Make(2);
    updater->AddDownload("a");
    updater->AddDownload("a");
    Step();
    int active = 0;
    for (const Ref<ExtendsDownloader>& slot : updater->Downloaders()) {
        active += slot->state() == ExtendsState::Active ? 1 : 0;
    }
    // The second slot is free, yet the second entry for "a" must not take it while the first is
    // running.
    EXPECT_EQ(active, 1);
    ASSERT_TRUE(StepUntil([&] { return updater->IsAllDone(false); }));
    EXPECT_EQ(File::ReadAllText(UpdateManager::PackagesPath + "a"), contents["a"]);
}

TEST_F(ExtendsUpdaterTest, LoweringTheSlotCountParksASlotOnceFree) {
    ExtendsUpdater* updater = Make(2);
    updater->AddDownload("a");
    updater->AddDownload("b");
    Step();
    // Lowered while both slots are busy. Neither download is lost: both packages still finish, and
    // afterwards one slot is left in the UnFinished state.
    updater->downloaderCount = 1;
    ASSERT_TRUE(StepUntil([&] { return updater->IsAllDone(false); }));
    int parked = 0;
    for (const Ref<ExtendsDownloader>& slot : updater->Downloaders()) {
        parked += slot->state() == ExtendsState::UnFinished ? 1 : 0;
    }
    EXPECT_EQ(parked, 1);
}

TEST_F(ExtendsUpdaterTest, ScriptsFetchOptionalPackages) {
    LuaState state;
    state.Create();
    state.Run(R"(
        updater = ExtendsUpdater.Create("scripted", 4, 1)
        finished = {}
        updater.onExtendsDownloadFinish:Add(function(name, size) finished[#finished + 1] = name end)
    )",
              "create");
    Step();
    // Here the script passes the package object that GetPackage returns, where the tests above
    // pass a name.
    state.Run(R"(updater:AddDownload(updater:GetPackage("c")))", "add");
    ASSERT_TRUE(StepUntil(
        [&] { return state.Run("return updater:IsDone('c')", "poll")[0].ToString() == "true"; }));
    auto results =
        state.Run("return #finished, finished[1], updater:GetFileDownloadedSize('c')", "read");
    EXPECT_EQ(results[0].ToString(), "1");
    EXPECT_EQ(results[1].ToString(), "c");
    EXPECT_EQ(results[2].ToString(), "3000");
    state.Close();
}

// A listener may destroy the updater from inside any of its events: the downloads stop, and
// nothing reads what was destroyed.
TEST_F(ExtendsUpdaterTest, AListenerThatDestroysTheUpdaterStopsIt) {
    for (const char* event : {"start", "progress", "error", "finish"}) {
        SCOPED_TRACE(event);
        // Files finished in the case before would otherwise be found on disk, and this case has to
        // download.
        fs::remove_all(UpdateManager::PackagesPath);
        faults->Clear();
        // "a" fails on both mirrors, so the error comes whichever one is asked first.
        if (std::string(event) == "error") {
            // Every time: a request of the case before, which a busy server may take in only
            // now, must not use up the fault.
            faults->Always("/a/res/1.3.0/kr/a", ServerFault::ErrorPage(503));
            faults->Always("/b/res/1.3.0/kr/a", ServerFault::ErrorPage(503));
        }
        ExtendsUpdater* updater = Make(2);
        // The handle turns false once the object is destroyed, which the raw pointer cannot show.
        Handle<ExtendsUpdater> alive(updater);
        bool destroyed = false;
        auto destroy = [&] {
            if (!destroyed) {
                // Set before the destruction, so an event raised in the course of it does not
                // destroy a second time.
                destroyed = true;
                Object::DestroyImmediate(alive->gameObject());
            }
        };
        std::string which = event;
        if (which == "start") {
            updater->onExtendsDownloadStart.Add([&](const std::string&) { destroy(); });
        } else if (which == "progress") {
            updater->onExtendsDownloadProgress.Add(
                [&](const std::string&, float, int64_t, int64_t, int64_t) { destroy(); });
        } else if (which == "error") {
            updater->onExtendsDownloadError.Add([&](const std::string&,
                                                    SegmentedDownloader::ErrorType, int64_t,
                                                    const std::string&) { destroy(); });
        } else {
            updater->onExtendsDownloadFinish.Add([&](const std::string&, int64_t) { destroy(); });
        }
        updater->AddDownload("a");
        updater->AddDownload("b");
        // The retries wait on the clock and the answers come in real time: the clock moves
        // only while no request is out, so a loaded machine's slow answers count no waiting.
        ASSERT_TRUE(RunUntil(
            [&] {
                if (WebRequest::ActiveCount() == 0) {
                    clock.Advance(0.01);
                }
                return destroyed;
            },
            60.0));
        // Anything that still held on to the updater would get its chance to run in these frames.
        for (int i = 0; i < 200; ++i) {
            Step();
        }
        EXPECT_FALSE(alive);
        EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    }
}

TEST_F(ExtendsUpdaterTest, CreateRefusesCountsItCannotHold) {
    LuaState state;
    state.Create();
    // The largest signed and unsigned 32-bit values and a negative slot count: each must end in an
    // error that names the function, not in an attempt to create that many.
    for (const char* call : {"ExtendsUpdater.Create('many', 10, 2147483647)",
                             "ExtendsUpdater.Create('negative', 10, -1)",
                             "ExtendsUpdater.Create('tasks', 4294967295, 1)"}) {
        SCOPED_TRACE(call);
        EXPECT_THAT([&] { state.Run(call, "create"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("ExtendsUpdater.Create: ")));
    }
    state.Close();
}

} // namespace
} // namespace Vantor::UpdateTests
