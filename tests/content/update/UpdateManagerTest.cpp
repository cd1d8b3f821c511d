#include "UpdateFixture.h"
#include "content/update/ScriptUpdateListener.h"
#include "engine/asset/Resources.h"
#include "engine/os/File.h"
#include "engine/script/LuaState.h"
#include "shell/config/AppConfig.h"
#include "shell/config/ConfigServices.h"

namespace Vantor::UpdateTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down each exception report.
class RecordingServices final : public IConfigServices {
public:
    std::string GetSdkValue(std::string_view) override { return {}; }
    void ReportStartupStep(int) override {}
    void ReportException(int errorCode, std::string_view errorUrl,
                         std::string_view errorInfo) override {
        exceptions.push_back(Format("{} {} {}", errorCode, errorUrl, errorInfo));
    }
    void SetReportSwitches(bool, bool, bool, bool) override {}
    std::vector<std::string> exceptions;
};

struct Published {
    std::string name;
    std::string bytes;
    bool automatic = false;
};

class UpdateManagerTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        home = (root / "home").string() + "/";
        std::string local = home + "1.3.0/kr/";
        UpdateManager::HomePath = home;
        UpdateManager::PatchesJsonPath = local + "Patches.json";
        UpdateManager::PatchesPath = local + "patches/";
        UpdateManager::PackagesPath = local + "packages/";
        UpdateManager::CacheJsonPath = local + "update.json";
        UpdateManager::ResCDNUrl = server->HttpUrl("/");
        UpdateManager::PatchesUrl = server->HttpUrl("/");
        UpdateManager::ResPath = "res/";
        UpdateManager::Locale = "kr";
        UpdateManager::CDNVersion = "7";
        UpdateManager::UpdateListener = listener;
        IConfigServices::Install(services);
    }

    void TearDown() override {
        IConfigServices::Install(nullptr);
        UpdateTest::TearDown();
    }

    /// Publishes the files and a "Patches.json" that lists them.
    void PublishList(int maxVersion, const std::vector<Published>& patches,
                     const std::vector<Published>& packages = {}) {
        std::string list = Format(R"({{"MaxVersion": "{}", "Patch": [)", maxVersion);
        for (size_t i = 0; i < patches.size(); ++i) {
            const Published& patch = patches[i];
            Publish("res/1.3.0/kr/" + patch.name, patch.bytes);
            list += Format(R"({}{{"Name": "{}", "Size": "{}", "Crc": "{}"}})", i ? "," : "",
                           patch.name, patch.bytes.size(), Crc(patch.bytes));
        }
        list += R"(], "Package": [)";
        for (size_t i = 0; i < packages.size(); ++i) {
            const Published& package = packages[i];
            Publish("res/1.3.0/kr/" + package.name, package.bytes);
            std::string segments;
            for (size_t at = 0; at < package.bytes.size();
                 at += SegmentedDownloader::SEGMENT_SIZE) {
                segments += Format(R"({}"{}")", at ? "," : "",
                                   Crc(std::string_view(package.bytes)
                                           .substr(at, SegmentedDownloader::SEGMENT_SIZE)));
            }
            list += Format(R"({}{{"Name": "{}", "Size": "{}", "Crc": "{}", "Auto": "{}",
                             "SegCrc": [{}]}})",
                           i ? "," : "", package.name, package.bytes.size(), Crc(package.bytes),
                           package.automatic ? 1 : 0, segments);
        }
        Publish("res/1.3.0/kr/Patches.json", list + "]}");
    }

    /// Starts a run and steps until it has ended.
    void Run() {
        listener->calls.clear();
        UpdateManager::StartUpdate();
        ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    }

    std::string PatchFile(const std::string& name) const {
        return File::ReadAllText(UpdateManager::PatchesPath + name);
    }

    std::string home;
    Ref<RecordingUpdateListener> listener = MakeRef<RecordingUpdateListener>();
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
};

TEST_F(UpdateManagerTest, AFirstRunTakesTheFullPatchAndALaterOneOnlyWhatIsNew) {
    std::string full = SeededBytes(300000, 1);
    PublishList(5, {{"0_5.pkg", full}, {"4.pkg", "four"}, {"5.pkg", "five"}});
    UpdateManager::Initialize();
    Run();
    EXPECT_THAT(listener->calls,
                ElementsAre("CheckPatches", "LocalResVersion:0", "MaxResVersion:5",
                            "ShouldStartDownload:0,300000", "PatchDownloadStart:0_5.pkg",
                            "PatchDownloadFinish:0_5.pkg,300000", "CrcFinish:0_5.pkg",
                            "LocalResVersion:5", "Success:0_5.pkg*"));
    EXPECT_EQ(PatchFile("0_5.pkg"), full);
    EXPECT_EQ(listener->received, 300000);
    EXPECT_EQ(server->RequestCount("/res/1.3.0/kr/4.pkg"), 0u);

    // The next patch is published: only it is fetched; the full patch is checked in place.
    UpdateManager::CDNVersion = "8";
    PublishList(6, {{"0_5.pkg", full}, {"6.pkg", "six"}, {"0_6.pkg", "unused"}});
    size_t fullRequests = server->RequestCount("/res/1.3.0/kr/0_5.pkg");
    Run();
    EXPECT_THAT(listener->calls.back(), "Success:0_5.pkg,6.pkg*");
    EXPECT_EQ(server->RequestCount("/res/1.3.0/kr/0_5.pkg"), fullRequests);
    EXPECT_EQ(server->RequestCount("/res/1.3.0/kr/0_6.pkg"), 0u);
    EXPECT_EQ(PatchFile("6.pkg"), "six");
    EXPECT_EQ(UpdateCacheDataConfig::Load()->LocalResVersion, 6);

    // The same server version again: the local copy of the list serves, and nothing is fetched.
    size_t requests = server->Requests().size();
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_5.pkg,6.pkg");
    EXPECT_EQ(server->Requests().size(), requests);
}

TEST_F(UpdateManagerTest, ANameMissingFromTheListStartsAgainAsAFirstDownload) {
    PublishList(3, {{"0_3.pkg", "three"}});
    UpdateManager::Initialize();
    Run();
    ASSERT_EQ(listener->calls.back(), "Success:0_3.pkg*");
    UpdateManager::CDNVersion = "8";
    PublishList(7, {{"0_7.pkg", "seven"}, {"5.pkg", "5"}});
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_7.pkg*");
    EXPECT_FALSE(File::Exists(UpdateManager::PatchesPath + "0_3.pkg"));

    // A list that lacks an incremental patch fails twice over and says which.
    UpdateManager::CDNVersion = "9";
    PublishList(9, {{"0_7.pkg", "seven"}, {"8.pkg", "8"}});
    Run();
    EXPECT_EQ(listener->calls.back(), "CheckPatchesError:");
}

TEST_F(UpdateManagerTest, NothingToFetchAndNoListAreReported) {
    PublishList(0, {});
    UpdateManager::Initialize();
    Run();
    EXPECT_EQ(listener->calls.back(), "NoPatch");

    UpdateManager::CDNVersion = "8";
    std::filesystem::remove(root / "server/res/1.3.0/kr/Patches.json");
    Run();
    EXPECT_THAT(listener->calls.back(), HasSubstr("CheckPatchesError:RequestError:404 http://"));
    ASSERT_EQ(services->exceptions.size(), 1u);
    EXPECT_THAT(services->exceptions[0], HasSubstr("3 http://"));

    UpdateManager::CDNVersion = "9";
    Publish("res/1.3.0/kr/Patches.json", "not json");
    Run();
    EXPECT_EQ(listener->calls.back(), "CheckPatchesError:JsonParseError:not json");

    // A package name that leaves the packages folder is refused like any other bad list, before
    // the file it points at is judged by its size and deleted.
    UpdateManager::CDNVersion = "10";
    std::string outside = home + "1.3.0/kr/keep.txt";
    std::ofstream(outside) << "kept";
    PublishList(0, {}, {{"../keep.txt", "x", true}});
    Run();
    EXPECT_THAT(listener->calls.back(), HasSubstr("CheckPatchesError:JsonParseError:{"));
    EXPECT_EQ(File::ReadAllText(outside), "kept");
}

TEST_F(UpdateManagerTest, APatchResumesFromItsPartialFile) {
    std::string bytes = SeededBytes(1000, 3);
    PublishList(2, {{"0_2.pkg", bytes}});
    UpdateManager::Initialize();
    std::filesystem::create_directories(UpdateManager::PatchesPath);
    std::ofstream(UpdateManager::PatchesPath + "0_2.pkg.tmp", std::ios::binary)
        << bytes.substr(0, 300);
    Run();
    EXPECT_THAT(listener->calls, testing::Contains("FromBreakPoint:0_2.pkg,300"));
    EXPECT_EQ(listener->calls.back(), "Success:0_2.pkg*");
    EXPECT_EQ(PatchFile("0_2.pkg"), bytes);
    std::vector<std::string> ranges;
    for (const ServerRequest& request : server->Requests()) {
        if (request.path == "/res/1.3.0/kr/0_2.pkg" && request.Header("Range")) {
            ranges.push_back(*request.Header("Range"));
        }
    }
    EXPECT_THAT(ranges, ElementsAre("bytes=300-"));
}

// A server that answers a range with the whole file: the partial file starts again rather than
// growing the whole body onto its end; and an error page never reaches the file.
TEST_F(UpdateManagerTest, OnlyTheAskedRangeIsAppended) {
    std::string bytes = SeededBytes(5000, 4);
    PublishList(2, {{"0_2.pkg", bytes}});
    UpdateManager::Initialize();
    std::filesystem::create_directories(UpdateManager::PatchesPath);
    std::ofstream(UpdateManager::PatchesPath + "0_2.pkg.tmp", std::ios::binary)
        << bytes.substr(0, 300);
    server->AddFault("/res/1.3.0/kr/0_2.pkg", ServerFault::ErrorPage(503).Times(1));
    Run();
    // The probe met an error page, so no length was known; the partial file is untouched.
    EXPECT_EQ(listener->calls.back(), "PatchDownloadError:0_2.pkg,0");
    EXPECT_THAT(listener->errors.back(), HasSubstr("Failed to get Content-Length"));
    EXPECT_EQ(File::Length(UpdateManager::PatchesPath + "0_2.pkg.tmp"), 300u);
    server->AddFault("/res/1.3.0/kr/0_2.pkg", ServerFault::IgnoreRange().Times(2));
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_2.pkg*");
    EXPECT_EQ(PatchFile("0_2.pkg"), bytes);
}

TEST_F(UpdateManagerTest, BadLengthsAndChecksumsEndTheRun) {
    PublishList(2, {{"0_2.pkg", "right length"}});
    UpdateManager::Initialize();
    Publish("res/1.3.0/kr/0_2.pkg", "wrong");
    Run();
    EXPECT_EQ(listener->calls.back(), "PatchDownloadError:0_2.pkg,0");
    EXPECT_THAT(listener->errors.back(), HasSubstr("Content-Length != patch.Size 5 http://"));

    // A file in place with the right length and the wrong bytes is deleted, not fetched.
    Publish("res/1.3.0/kr/0_2.pkg", "right length");
    std::filesystem::create_directories(UpdateManager::PatchesPath);
    std::ofstream(UpdateManager::PatchesPath + "0_2.pkg", std::ios::binary) << "wrong length";
    Run();
    EXPECT_EQ(listener->calls.back(), Format("CrcInvalid:0_2.pkg,{}", Crc("wrong length")));
    EXPECT_FALSE(File::Exists(UpdateManager::PatchesPath + "0_2.pkg"));
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_2.pkg*");

    // A partial file longer than the patch is thrown away and the patch fetched anew.
    std::filesystem::remove(UpdateManager::PatchesPath + "0_2.pkg");
    std::ofstream(UpdateManager::PatchesPath + "0_2.pkg.tmp", std::ios::binary)
        << "far longer than the patch itself";
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_2.pkg*");
    EXPECT_EQ(PatchFile("0_2.pkg"), "right length");
}

TEST_F(UpdateManagerTest, CheckPatchesComparesWithTheListInUse) {
    std::vector<std::string> results;
    UpdateManager::CheckPatchesDelegate = [&](bool has, const std::optional<std::string>& message,
                                              int64_t size) {
        results.push_back(Format("{} {} {}", has, message.value_or("-"), size));
    };
    UpdateManager::Initialize();
    UpdateManager::CheckPatches();
    EXPECT_THAT(results, ElementsAre("false UpdateManager not started 0"));

    PublishList(7, {{"0_7.pkg", "seven"}});
    Run();
    UpdateManager::CheckPatches();
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1], "false MaxVersion same:7 0");

    PublishList(9,
                {{"0_7.pkg", "seven"}, {"0_9.pkg", "ninenine"}, {"8.pkg", "88"}, {"9.pkg", "9"}});
    UpdateManager::CheckPatches();
    ASSERT_TRUE(StepUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results[2], "true - 3");
}

TEST_F(UpdateManagerTest, ResetForgetsThePatchesAndStopEndsTheRun) {
    PublishList(2, {{"0_2.pkg", "two"}});
    UpdateManager::Initialize();
    Run();
    UpdateManager::Reset();
    EXPECT_FALSE(std::filesystem::exists(UpdateManager::PatchesPath));
    EXPECT_EQ(UpdateCacheDataConfig::Load()->LocalResVersion, 0);

    server->AddFault("", ServerFault::Stall(-1));
    listener->calls.clear();
    UpdateManager::StartUpdate();
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    UpdateManager::StopUpdate();
    EXPECT_EQ(listener->calls.back(), "UpdateStop");
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    server->ClearFaults();
}

// The packages marked automatic come first, in list order, then the patches: the order to mount.
TEST_F(UpdateManagerTest, AutomaticPackagesComeWithTheRunInMountOrder) {
    Resources::SetRoot((root / "resources").string());
    std::filesystem::create_directories(root / "resources");
    std::ofstream(root / "resources/appconfig.asset.json")
        << R"({"$type": "AppConfig", "SupportedLocales": ["kr"], "DefaultLocale": "kr"})";
    AppConfig::Initialize("vt", "ko-KR");
    AppConfigManager::SetUseHttps(false);
    ClientConfig config;
    config.cdn_list = "one$" + server->HttpUrl("/").substr(7);
    config.res_url = "res/";
    config.res_version = "7";
    AppConfigManager::m_clientCfg = config;
    AppConfigManager::InitHomePath();

    std::string big = SeededBytes(20 * 1024 * 1024, 5);
    PublishList(2, {{"0_2.pkg", "two"}},
                {{"big.pkg", big, true}, {"optional.pkg", "later", false}});
    UpdateManager::Initialize();
    Run();
    EXPECT_THAT(listener->calls,
                testing::IsSupersetOf({"PkgStartUpdate", "PkgStart:big.pkg",
                                       "PkgFinish:big.pkg,20971520", "PkgCompleteUpdate"}));
    EXPECT_EQ(listener->calls.back(), "Success:big.pkg,0_2.pkg*");
    EXPECT_EQ(File::ReadAllText(UpdateManager::PackagesPath + "big.pkg"), big);
    EXPECT_EQ(server->RequestCount("/res/1.3.0/kr/big.pkg"), 3u); // One request per segment.
    AppConfigManager::m_clientCfg.reset();
    AppConfig::Deinitialize();
}

TEST_F(UpdateManagerTest, ScriptsDriveARun) {
    PublishList(1, {{"0_1.pkg", "one"}});
    UpdateManager::CDNVersion.clear();
    LuaState state;
    state.Create();
    state.Run(R"(
        UpdateManager.CDNVersion = "11"
        UpdateManager.CheckPatchesTimeout = 5
        UpdateManager.Initialize()
        UpdateManager.StartUpdate()
    )",
              "update");
    ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    std::vector<ScriptValue> results = state.Run(R"(
        local items = UpdateManager.respkgs
        return items.Count, items[0].Name, items[0].IsNew, UpdateManager.PatchesConfig.MaxVersion,
               UpdateManager.GetResDir()
    )",
                                                 "read");
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].ToString(), "1");
    EXPECT_EQ(results[1].ToString(), "0_1.pkg");
    EXPECT_EQ(results[2].ToString(), "true");
    EXPECT_EQ(results[3].ToString(), "1");
    EXPECT_EQ(results[4].ToString(), "res/1.3.0/kr");
    EXPECT_EQ(UpdateCacheDataConfig::Load()->PatchesResVersion, "11");
    state.Close();
}

TEST_F(UpdateManagerTest, AScriptListenerHearsTheRunAfterTheListenerItWraps) {
    std::string full = SeededBytes(300000, 2);
    PublishList(1, {{"0_1.pkg", full}});
    LuaState state;
    state.Create();
    state.SetGlobal("wrapped", Ref<Object>(listener));
    state.Run(R"(
        heard = {}
        local relay = ScriptUpdateListener()
        relay.next = wrapped
        relay.onShouldStartDownload = function(packages, patches)
            heard[#heard + 1] = "start " .. packages .. " " .. patches
        end
        relay.onPatchDownloadProgress = function(patch, current, total)
            if #heard < 3 then heard[#heard + 1] = "progress " .. patch .. " " .. total end
            lastProgress = current
        end
        relay.onPatchCrcFinish = function(patch) error("a broken progress view") end
        successes = 0
        relay.onPatchUpdateSuccess = function(items)
            successes = successes + 1
            heard[#heard + 1] = "success " .. items.Count .. " " .. items[0].Name
        end
        UpdateManager.UpdateListener = relay
        UpdateManager.Initialize()
        UpdateManager.StartUpdate()
    )",
              "relay");
    ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    // The wrapped listener heard the whole run, the failing script function included.
    EXPECT_THAT(listener->calls,
                ElementsAre("CheckPatches", "LocalResVersion:0", "MaxResVersion:1",
                            "ShouldStartDownload:0,300000", "PatchDownloadStart:0_1.pkg",
                            "PatchDownloadFinish:0_1.pkg,300000", "CrcFinish:0_1.pkg",
                            "LocalResVersion:1", "Success:0_1.pkg*"));
    std::vector<ScriptValue> heard =
        state.Run("return heard[1], heard[2], heard[#heard], lastProgress", "heard");
    EXPECT_EQ(heard.at(0).ToString(), "start 0 300000");
    EXPECT_EQ(heard.at(1).ToString(), "progress 0_1.pkg 300000");
    EXPECT_EQ(heard.at(2).ToString(), "success 1 0_1.pkg");
    EXPECT_EQ(heard.at(3).ToString(), "300000");
    EXPECT_TRUE(Logged("[ScriptUpdateListener] OnPatchCrcFinish:"));
    EXPECT_TRUE(Logged("a broken progress view"));

    // Without a listener to wrap, the run still goes on to its end.
    size_t wrappedCalls = listener->calls.size();
    state.Run("UpdateManager.UpdateListener.next = nil UpdateManager.StartUpdate()", "alone");
    ASSERT_TRUE(StepUntil(
        [&] { return ScriptCast<int>(state.Run("return successes", "count").at(0)) == 2; }));
    EXPECT_EQ(listener->calls.size(), wrappedCalls);
    UpdateManager::UpdateListener = nullptr;
    state.Close();
}

} // namespace
} // namespace Vantor::UpdateTests
