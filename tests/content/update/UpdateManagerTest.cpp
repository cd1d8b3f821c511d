/*
 * Drives whole update runs through UpdateManager's static interface against a loopback content
 * server, then checks the calls the listener recorded, the requests the server saw and the files
 * left on disk. A test publishes files together with a Patches.json that describes them, starts a
 * run and steps frames until a closing call arrives. UpdateManager keeps its state between runs of
 * one test, so later runs build on what earlier ones left. In particular a newly published list is
 * picked up by a run only after CDNVersion changes, or when no local copy of the list was kept.
 */
#include <chrono>
#include <thread>

#include "UpdateFixture.h"
#include "content/update/ScriptUpdateListener.h"
#include "engine/asset/Resources.h"
#include "engine/core/Text.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/script/LuaState.h"
#include "shell/config/AppConfig.h"
#include "shell/config/ConfigServices.h"

namespace Vantor::UpdateTests {
namespace {

using testing::Contains;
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

// One file to put on the server, from which PublishList derives the list entry. `automatic` is
// read for packages only and becomes "Auto": "1" or "0".
struct Published {
    std::string name;
    std::string bytes;
    bool automatic = false;
    /// The SHA-256 that the list gives, when it is not the one of `bytes`.
    std::string listedSha256 = {};
};

// Points the static settings of UpdateManager at the test's own folder and server. The server
// folder res/1.3.0/kr used by PublishList has to agree with ResPath, the version set by the base
// fixture and Locale, since that is where a run looks for the list.
class UpdateManagerTest : public UpdateTest {
protected:
    void SetUp() override {
        // The base goes first: it creates `root` and starts the server, and both are needed for
        // the paths and URLs below.
        UpdateTest::SetUp();
        // The trailing slash matters, because the paths below are made by plain string
        // concatenation.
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
        // The starting server version. Tests move on to "8", "9" and so on when they want the next
        // run to fetch the list again.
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
        // The doubled braces are Format's escape for a literal brace. Numbers are written as
        // quoted strings, so MaxVersion 5 appears as "5".
        std::string list = Format(R"({{"MaxVersion": "{}", "Patch": [)", maxVersion);
        for (size_t i = 0; i < patches.size(); ++i) {
            const Published& patch = patches[i];
            Publish("res/1.3.0/kr/" + patch.name, patch.bytes);
            list += Format(R"({}{{"Name": "{}", "Size": "{}", "Crc": "{}", "Sha256": "{}"}})",
                           i ? "," : "", patch.name, patch.bytes.size(), Crc(patch.bytes),
                           Sha256Of(patch));
        }
        list += R"(], "Package": [)";
        for (size_t i = 0; i < packages.size(); ++i) {
            const Published& package = packages[i];
            Publish("res/1.3.0/kr/" + package.name, package.bytes);
            std::string segments;
            // One CRC for each SEGMENT_SIZE slice; `substr` shortens the last slice to what is
            // left. An empty package yields an empty SegCrc list. The request counts expected
            // further down rest on 20 MiB making three segments and 9 MiB making two.
            for (size_t at = 0; at < package.bytes.size();
                 at += SegmentedDownloader::SEGMENT_SIZE) {
                segments += Format(R"({}"{}")", at ? "," : "",
                                   Crc(std::string_view(package.bytes)
                                           .substr(at, SegmentedDownloader::SEGMENT_SIZE)));
            }
            list += Format(R"({}{{"Name": "{}", "Size": "{}", "Crc": "{}", "Auto": "{}",
                             "SegCrc": [{}], "Sha256": "{}"}})",
                           i ? "," : "", package.name, package.bytes.size(), Crc(package.bytes),
                           package.automatic ? 1 : 0, segments, Sha256Of(package));
        }
        list += "]}";
        Publish("res/1.3.0/kr/Patches.json", list);
        // The signature covers the exact bytes of the list, so it is made after the last bracket
        // is added. Without a signer nothing is written here, and a signature file from an earlier
        // call stays in the folder unless the test removes it.
        if (signer) {
            std::vector<uint8_t> signature =
                Digest::Sign(signer->privateKeyPem,
                             std::span(reinterpret_cast<const uint8_t*>(list.data()), list.size()));
            Publish("res/1.3.0/kr/Patches.json.sig",
                    std::string(signature.begin(), signature.end()));
        }
    }

    // Normally the true digest of the bytes. A test sets `listedSha256` to make the list disagree
    // with the file while its size and CRC still agree.
    static std::string Sha256Of(const Published& file) {
        return file.listedSha256.empty() ? Digest::Hex(Digest::Sha256(std::string_view(file.bytes)))
                                         : file.listedSha256;
    }

    /// Checks content as the player does, against `publisher`'s key, and signs the lists with
    /// `signer`'s.
    void SignWith(const Digest::SigningKey& key) {
        // Replaces the base fixture's setting, which accepts unsigned lists. The check is tied to
        // `publisher` whatever key is passed in, so signing with another key gives a list that
        // must be refused.
        ContentSignature::Configure(publisher.publicKeyPem, false);
        signer = key;
    }

    /// Starts a run and steps until it has ended.
    void Run() {
        // Ended() searches all recorded calls, so an ending left over from the previous run would
        // stop the stepping at once. `errors` and `received` are not cleared and add up over the
        // runs of a test.
        listener->calls.clear();
        UpdateManager::StartUpdate();
        // A failed ASSERT here leaves only Run, not the test that called it. Ended() also counts
        // "PkgError:" as an ending, so with packages Run can return while the run is still going
        // on to its final callback.
        ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    }

    std::string PatchFile(const std::string& name) const {
        return File::ReadAllText(UpdateManager::PatchesPath + name);
    }

    std::string home;
    // A new key pair for each test. `signer` starts empty, so lists are unsigned until SignWith is
    // called.
    Digest::SigningKey publisher = Digest::NewSigningKey();
    std::optional<Digest::SigningKey> signer;
    Ref<RecordingUpdateListener> listener = MakeRef<RecordingUpdateListener>();
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
};

TEST_F(UpdateManagerTest, AFirstRunTakesTheFullPatchAndALaterOneOnlyWhatIsNew) {
    std::string full = SeededBytes(300000, 1);
    // With nothing installed, the run wants the full patch for MaxVersion 5, which is 0_5.pkg. The
    // increments 4.pkg and 5.pkg are listed too, to show that they are left alone.
    PublishList(5, {{"0_5.pkg", full}, {"4.pkg", "four"}, {"5.pkg", "five"}});
    UpdateManager::Initialize();
    Run();
    // An exact sequence is possible because received data and progress are counted but not written
    // into `calls`. ShouldStartDownload gives package bytes before patch bytes, and the asterisk
    // marks an item that is new in this run.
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
    // Going from 5 to 6 takes 6.pkg on top of the full patch already in place. 0_6.pkg would reach
    // the same version, so its request count shows which way was chosen.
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
    // No asterisk on either name: both files were already there. CDNVersion is still "8", and even
    // the list is not requested.
    EXPECT_EQ(listener->calls.back(), "Success:0_5.pkg,6.pkg");
    EXPECT_EQ(server->Requests().size(), requests);
}

TEST_F(UpdateManagerTest, ANameMissingFromTheListStartsAgainAsAFirstDownload) {
    PublishList(3, {{"0_3.pkg", "three"}});
    UpdateManager::Initialize();
    Run();
    ASSERT_EQ(listener->calls.back(), "Success:0_3.pkg*");
    UpdateManager::CDNVersion = "8";
    // The installed 0_3.pkg is not in the new list, so the increments cannot be built on it. The
    // run starts over from 0_7.pkg, ignores 5.pkg and removes the old full patch.
    PublishList(7, {{"0_7.pkg", "seven"}, {"5.pkg", "5"}});
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_7.pkg*");
    EXPECT_FALSE(File::Exists(UpdateManager::PatchesPath + "0_3.pkg"));

    // A list that lacks an incremental patch fails twice over and says which.
    UpdateManager::CDNVersion = "9";
    // From 7 to 9 the run needs 8.pkg and 9.pkg, and 9.pkg is not listed. Starting over needs
    // 0_9.pkg, which is not listed either, and that is the name the error carries.
    PublishList(9, {{"0_7.pkg", "seven"}, {"8.pkg", "8"}});
    Run();
    EXPECT_EQ(listener->calls.back(), "CheckPatchesError:BuildPatchListError:0_9.pkg not found");

    // Neither does one without its full patch; and a list that does not build is not kept.
    for (const char* max : {"-1", "2147483647"}) {
        SCOPED_TRACE(max);
        Publish("res/1.3.0/kr/Patches.json",
                Format(R"({{"MaxVersion": "{}", "Patch": [], "Package": []}})", max));
        Run();
        EXPECT_EQ(listener->calls.back(),
                  Format("CheckPatchesError:BuildPatchListError:0_{}.pkg not found", max));
        EXPECT_FALSE(File::Exists(UpdateManager::PatchesJsonPath));
    }
    // Once the server is mended, the same server version fetches the list again.
    PublishList(9, {{"0_9.pkg", "nine"}});
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_9.pkg*");
    EXPECT_TRUE(File::Exists(UpdateManager::PatchesJsonPath));
    UpdateManager::Reset();
    EXPECT_FALSE(File::Exists(UpdateManager::PatchesJsonPath));
}

TEST_F(UpdateManagerTest, NothingToFetchAndNoListAreReported) {
    // MaxVersion 0 with no entries is a valid list that asks for nothing, so the run ends in
    // NoPatch rather than in an error.
    PublishList(0, {});
    UpdateManager::Initialize();
    Run();
    EXPECT_EQ(listener->calls.back(), "NoPatch");

    // Without a new version the run would use its local copy of the list and not notice that the
    // server's is gone.
    UpdateManager::CDNVersion = "8";
    std::filesystem::remove(root / "server/res/1.3.0/kr/Patches.json");
    Run();
    EXPECT_THAT(listener->calls.back(), HasSubstr("CheckPatchesError:RequestError:404 http://"));
    // Exactly one report: the earlier NoPatch run must not have produced any.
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
    // From the packages folder, ../keep.txt is the file written just above. It holds 4 bytes while
    // the list gives 1, so a size check on that path would find a mismatch. The run has to end at
    // the list itself, with the list's text, which begins with a brace, in the error.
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
    // The .tmp file holds the first 300 of 1000 bytes, so the run reports a break point at 300 and
    // asks for "bytes=300-". The probe for the length carries no Range header, which is why
    // exactly one range is expected.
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
    // Used up by the probe, the first request for the patch, so this run never gets as far as
    // asking for the body.
    server->AddFault("/res/1.3.0/kr/0_2.pkg", ServerFault::ErrorPage(503).Times(1));
    Run();
    // The probe met an error page, so no length was known; the partial file is untouched.
    EXPECT_EQ(listener->calls.back(), "PatchDownloadError:0_2.pkg,0");
    EXPECT_THAT(listener->errors.back(), HasSubstr("Failed to get Content-Length"));
    EXPECT_EQ(File::Length(UpdateManager::PatchesPath + "0_2.pkg.tmp"), 300u);
    // Two uses, to cover the probe and the body request after it. Appending the whole answer to
    // the partial file would give 5300 bytes, so the comparison with the 5000 original bytes shows
    // that the file was started again.
    server->AddFault("/res/1.3.0/kr/0_2.pkg", ServerFault::IgnoreRange().Times(2));
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_2.pkg*");
    EXPECT_EQ(PatchFile("0_2.pkg"), bytes);
}

TEST_F(UpdateManagerTest, BadLengthsAndChecksumsEndTheRun) {
    PublishList(2, {{"0_2.pkg", "right length"}});
    UpdateManager::Initialize();
    // The list was made for 12 bytes and the server now holds 5. The length from the probe already
    // disagrees, and the run ends there with the user told.
    Publish("res/1.3.0/kr/0_2.pkg", "wrong");
    Run();
    EXPECT_EQ(listener->calls.back(), "PatchDownloadError:0_2.pkg,0");
    EXPECT_THAT(listener->errors.back(), HasSubstr("Content-Length != patch.Size 5 http://"));

    // A file in place with the right length and the wrong bytes is deleted, not fetched.
    Publish("res/1.3.0/kr/0_2.pkg", "right length");
    std::filesystem::create_directories(UpdateManager::PatchesPath);
    // Also 12 bytes, so the size matches and only the checksum can tell the files apart. The run
    // that finds the mismatch ends after deleting the file; it takes another run to fetch the
    // right one.
    std::ofstream(UpdateManager::PatchesPath + "0_2.pkg", std::ios::binary) << "wrong length";
    Run();
    EXPECT_EQ(listener->calls.back(), Format("CrcInvalid:0_2.pkg,{}", Crc("wrong length")));
    EXPECT_FALSE(File::Exists(UpdateManager::PatchesPath + "0_2.pkg"));
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_2.pkg*");

    // A partial file longer than the patch is thrown away and the patch fetched anew.
    std::filesystem::remove(UpdateManager::PatchesPath + "0_2.pkg");
    // 32 bytes against a patch of 12: there is no offset left to resume from.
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
    // Before any run there is no list to compare with, so the delegate is called at once, without
    // a frame being stepped.
    UpdateManager::CheckPatches();
    EXPECT_THAT(results, ElementsAre("false UpdateManager not started 0"));

    PublishList(7, {{"0_7.pkg", "seven"}});
    Run();
    UpdateManager::CheckPatches();
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1], "false MaxVersion same:7 0");

    // CDNVersion has not changed, yet the new list is seen: CheckPatches asks the server instead
    // of relying on the local copy. The size is what an update from 7 to 9 would fetch, 8.pkg with
    // 2 bytes and 9.pkg with 1, so 3, and not the 8 bytes of 0_9.pkg.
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

    // Holds every request without an end, so the run is certain to be unfinished when it is
    // stopped.
    server->AddFault("", ServerFault::Stall(-1));
    listener->calls.clear();
    UpdateManager::StartUpdate();
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    // UpdateStop must be recorded and the requests dropped by the time this returns; no frame is
    // stepped before the checks.
    UpdateManager::StopUpdate();
    EXPECT_EQ(listener->calls.back(), "UpdateStop");
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    server->ClearFaults();
}

// The packages marked automatic come first, in list order, then the patches: the order to mount.
// Any update call from inside any callback is safe: it takes effect once the callback has
// returned, and the run ends with the one callback that call gives.
TEST_F(UpdateManagerTest, ACallbackMayStopResetOrRestartTheRun) {
    // Large enough that ReceiveData and Progress come while the body is still on its way.
    std::string full = SeededBytes(3 * 1024 * 1024, 3);
    PublishList(1, {{"0_1.pkg", full}});
    struct Case {
        const char* callback;
        const char* call;
        const char* last; ///< The run's last call, or "" when nothing follows the call.
    };
    // `last` is compared as a prefix, so "Success:0_1.pkg" also matches the form with an asterisk.
    // Both can occur: a restart during the download still fetches the file, while one from
    // CrcFinish may find it in place.
    const Case cases[] = {
        {"ReceiveData", "StopUpdate", "UpdateStop"},
        {"ReceiveData", "Reset", ""},
        {"ReceiveData", "StartUpdate", "Success:0_1.pkg"},
        {"ReceiveData", "Deinitialize", ""},
        {"Progress", "StopUpdate", "UpdateStop"},
        {"Progress", "StartUpdate", "Success:0_1.pkg"},
        {"Progress", "Deinitialize", ""},
        {"PatchDownloadStart", "Reset", ""},
        {"MaxResVersion", "StopUpdate", "UpdateStop"},
        {"CrcFinish", "StartUpdate", "Success:0_1.pkg"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.callback) + " " + row.call);
        // The previous row may have ended in Deinitialize, so this is done for each row. Reset
        // then removes the patch the previous row fetched, so that there is a download to
        // interrupt, and the calls are cleared after both.
        UpdateManager::Initialize();
        UpdateManager::Reset();
        listener->calls.clear();
        listener->insideOf = row.callback;
        std::string call = row.call;
        // The listener empties `inside` before running it, so the action happens once even if the
        // callback comes again in the restarted run. An empty `inside` is also the sign, awaited
        // below, that the callback was reached.
        listener->inside = [call] {
            if (call == "StopUpdate") {
                UpdateManager::StopUpdate();
            } else if (call == "Reset") {
                UpdateManager::Reset();
            } else if (call == "StartUpdate") {
                UpdateManager::StartUpdate();
            } else {
                UpdateManager::Deinitialize();
            }
        };
        UpdateManager::StartUpdate();
        ASSERT_TRUE(StepUntil([&] { return !listener->inside; }, 20000));
        // Only calls after this point count as endings. The interrupted callback is already
        // recorded here, because Add stores a call before it runs the action.
        size_t atCall = listener->calls.size();
        std::string last = row.last;
        auto endings = [&] {
            return std::count_if(
                listener->calls.begin() + static_cast<ptrdiff_t>(atCall), listener->calls.end(),
                [&](const std::string& call) { return !last.empty() && call.rfind(last, 0) == 0; });
        };
        // The download goes on over loopback, whose server thread may lag on a loaded machine:
        // the wait for the ending is bounded generously; a run with no ending steps a while.
        if (last.empty()) {
            for (int i = 0; i < 3000; ++i) {
                Step();
            }
        } else {
            StepUntil([&] { return endings() > 0; });
        }
        // Extra frames after the expected ending, so that a second one or a stray later call would
        // show up in the checks below.
        for (int i = 0; i < 100; ++i) {
            Step();
        }
        if (last.empty()) {
            EXPECT_EQ(listener->calls.size(), atCall) << listener->calls.back();
        } else {
            EXPECT_EQ(endings(), 1);
            EXPECT_EQ(listener->calls.back().rfind(last, 0), 0u) << listener->calls.back();
        }
        if (std::string(row.last) == "UpdateStop") {
            EXPECT_EQ(WebRequest::ActiveCount(), 0u);
        }
    }
}

TEST_F(UpdateManagerTest, AutomaticPackagesComeWithTheRunInMountOrder) {
    // Packages need the application's configuration as well as UpdateManager's own settings: an
    // AppConfig asset, a client configuration with the server in its list, and the home path.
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
    // Only big.pkg is automatic. optional.pkg is listed and published but must not turn up in the
    // result.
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

    // A package that cannot be had ends the run with its one last callback, whether it cannot
    // start (a checksum list that does not fit its size) or its bytes keep failing their check.
    struct Case {
        const char* name;
        bool damaged;
        const char* error;
    };
    // The first row makes the list unusable and leaves the bytes intact; the second leaves the
    // list alone and damages the bytes on every try.
    const Case cases[] = {
        {"refused", false, "CheckPatchesError:PackageError:the download of late.pkg cannot start"},
        {"damaged", true, "CheckPatchesError:PackageError:segment:0 crc:"},
    };
    int version = 8;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        UpdateManager::CDNVersion = Format("{}", version++);
        PublishList(2, {{"0_2.pkg", "two"}}, {{"late.pkg", "late bytes", true}});
        if (!row.damaged) {
            // "late bytes" fits in one segment, so its SegCrc list holds one CRC. Emptying it
            // leaves a list that no longer fits the size. Editing after publishing works here
            // because this test accepts unsigned lists.
            std::string list =
                File::ReadAllText((root / "server/res/1.3.0/kr/Patches.json").string());
            Publish(
                "res/1.3.0/kr/Patches.json",
                Replace(list, Format(R"("SegCrc": ["{}"])", Crc("late bytes")), R"("SegCrc": [])"));
        }
        faults->Clear();
        if (row.damaged) {
            faults->Always("/res/1.3.0/kr/late.pkg", ServerFault::Corrupt(2));
        }
        auto terminal = [&] {
            return std::count_if(listener->calls.begin(), listener->calls.end(),
                                 [](const std::string& call) {
                                     return call.rfind("CheckPatchesError:", 0) == 0 ||
                                            call.rfind("Success:", 0) == 0;
                                 });
        };
        listener->calls.clear();
        // Run is not used here: it would return at PkgError, before the CheckPatchesError that
        // closes the run. `terminal` counts only the two kinds of final callback, and the frames
        // stepped afterwards give a second one time to appear.
        UpdateManager::StartUpdate();
        ASSERT_TRUE(StepUntil([&] { return terminal() > 0; }));
        for (int i = 0; i < 2000; ++i) {
            Step();
        }
        EXPECT_EQ(terminal(), 1);
        EXPECT_THAT(listener->calls.back(), testing::StartsWith(row.error));
        EXPECT_THAT(listener->calls, Contains("PkgError:late.pkg,4"));
    }
    faults->Clear();
    // This configuration is static and would otherwise be seen by later tests in the same process.
    AppConfigManager::m_clientCfg.reset();
    AppConfig::Deinitialize();
}

TEST_F(UpdateManagerTest, AListIsUsedOnlyWithThePublishersSignature) {
    std::string full = SeededBytes(4096, 3);
    UpdateManager::Initialize();
    struct Row {
        const char* what;
        std::optional<Digest::SigningKey> signer;
        const char* refusal;
    };
    const Row rows[] = {
        {"unsigned", std::nullopt, "Patches.json: refused, it has no signature"},
        {"another key", Digest::NewSigningKey(), "Patches.json: refused, its signature does not"},
    };
    int version = 20;
    for (const Row& row : rows) {
        // Sets the key to check against; the next line then replaces the signer with the row's,
        // where an empty one means that no signature is published.
        SignWith(publisher);
        signer = row.signer;
        // PublishList does not delete an old signature. On the first row there is no file yet, and
        // fs::remove then just returns false.
        fs::remove(root / "server/res/1.3.0/kr/Patches.json.sig");
        PublishList(1, {{"0_1.pkg", full}});
        UpdateManager::CDNVersion = std::to_string(++version);
        Run();
        ASSERT_THAT(listener->calls.back(), HasSubstr("CheckPatchesError:SignatureError:"))
            << row.what;
        EXPECT_THAT(listener->calls.back(), HasSubstr(row.refusal)) << row.what;
        EXPECT_FALSE(File::Exists(UpdateManager::PatchesJsonPath)) << row.what;
        // The refusal has to come before any patch is requested, not merely before one is used.
        EXPECT_EQ(server->RequestCount("/res/1.3.0/kr/0_1.pkg"), 0u) << row.what;
        EXPECT_TRUE(Logged(row.refusal)) << row.what;
    }

    SignWith(publisher);
    PublishList(1, {{"0_1.pkg", full}});
    UpdateManager::CDNVersion = std::to_string(++version);
    Run();
    EXPECT_EQ(listener->calls.back(), "Success:0_1.pkg*");
    EXPECT_EQ(PatchFile("0_1.pkg"), full);
}

TEST_F(UpdateManagerTest, APatchThatMatchesItsChecksumButNotItsSignedDigestIsRefused) {
    SignWith(publisher);
    // The list says what the publisher made; the server holds other bytes of the same CRC-32,
    // size and name, as a forger can make them.
    std::string listed = Digest::Hex(Digest::Sha256(std::string_view("what was signed")));
    // Size and CRC in the list are taken from the served bytes, so those checks pass. The SHA-256
    // belongs to a different text and is the one value that differs.
    PublishList(1, {{"0_1.pkg", SeededBytes(4096, 4), false, listed}});
    UpdateManager::Initialize();
    Run();
    // A digest mismatch is reported through the same callback as a checksum mismatch; the log line
    // tells the two apart.
    EXPECT_THAT(listener->calls.back(), HasSubstr("CrcInvalid:0_1.pkg"));
    EXPECT_FALSE(File::Exists(UpdateManager::PatchesPath + "0_1.pkg"));
    EXPECT_TRUE(Logged("0_1.pkg: refused, its SHA-256 is not the one that the signed list gives"));
}

TEST_F(UpdateManagerTest, APackageThatMatchesItsSegmentsButNotItsSignedDigestNeverTakesItsName) {
    Resources::SetRoot((root / "resources").string());
    std::filesystem::create_directories(root / "resources");
    std::ofstream(root / "resources/appconfig.asset.json")
        << R"({"$type": "AppConfig", "SupportedLocales": ["kr"], "DefaultLocale": "kr"})";
    AppConfig::Initialize("vt", "ko-KR");
    AppConfigManager::SetUseHttps(false);
    ClientConfig config;
    config.cdn_list = "one$" + server->HttpUrl("/").substr(7);
    config.res_url = "res/";
    AppConfigManager::m_clientCfg = config;
    AppConfigManager::InitHomePath();

    SignWith(publisher);
    std::string listed = Digest::Hex(Digest::Sha256(std::string_view("what was signed")));
    PublishList(2, {{"0_2.pkg", "two"}},
                {{"big.pkg", SeededBytes(9 * 1024 * 1024, 6), true, listed}});
    UpdateManager::Initialize();
    // Returns at the first PkgError, while the package is still due to be tried again. The checks
    // that follow therefore describe the state between tries, and the stepping further down takes
    // the run to its end.
    Run();
    EXPECT_THAT(listener->calls, testing::Contains(HasSubstr("PkgError:big.pkg")));
    EXPECT_THAT(listener->calls, testing::Not(testing::Contains(HasSubstr("Success:"))));
    EXPECT_FALSE(File::Exists(UpdateManager::PackagesPath + "big.pkg"));
    EXPECT_TRUE(Logged("big.pkg: refused, its SHA-256"));
    // Refetched a few times, the package is given up on and the run ends with why.
    ASSERT_TRUE(StepUntil([&] {
        if (WebRequest::ActiveCount() == 0) {
            // Hurries only the waits between tries. With a request out the clock keeps to the
            // frames' own pace, so a slow server is not mistaken for a stalled one.
            clock.Advance(0.02);
        }
        return listener->calls.back().rfind("CheckPatchesError:", 0) == 0;
    }));
    EXPECT_EQ(listener->calls.back(), "CheckPatchesError:PackageError:big.pkg: refused, its "
                                      "SHA-256 is not the one that the signed list gives");
    // Five tries of two segments; on a loaded machine a segment may be asked again within a try.
    EXPECT_GE(server->RequestCount("/res/1.3.0/kr/big.pkg"), 10u);
    EXPECT_LE(server->RequestCount("/res/1.3.0/kr/big.pkg"), 12u);
    UpdateManager::StopUpdate();
    AppConfigManager::m_clientCfg.reset();
    AppConfig::Deinitialize();
}

TEST_F(UpdateManagerTest, ScriptsDriveARun) {
    PublishList(1, {{"0_1.pkg", "one"}});
    // Emptied so that the "11" found in the saved cache at the end can only have come from the
    // script.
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
    // `respkgs` is indexed from 0 and has a Count, unlike a Lua table, so items[0] is the first
    // file.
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
    // The progress function adds a line only while `heard` has fewer than three, so entry 1 is the
    // start, entry 2 the first progress and the last entry the success, however many progress
    // calls come. The error raised in onPatchCrcFinish must be logged and must not stop the run.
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
    // The patch is in place, so this run only has to check it. The recording listener is no longer
    // wrapped and still holds the first run's ending, so Ended() is of no use; the script's own
    // counter going from 1 to 2 marks the end.
    state.Run("UpdateManager.UpdateListener.next = nil UpdateManager.StartUpdate()", "alone");
    ASSERT_TRUE(StepUntil(
        [&] { return ScriptCast<int>(state.Run("return successes", "count").at(0)) == 2; }));
    EXPECT_EQ(listener->calls.size(), wrappedCalls);
    // Lets go of the relay before the state that its functions belong to is closed.
    UpdateManager::UpdateListener = nullptr;
    state.Close();
}

// A patch body that keeps failing is asked for after 1, 2, 4 and 8 seconds and then given up,
// with the user told; a body that stalls after its headers is dropped after 30 s and resumed.
TEST_F(UpdateManagerTest, APatchGivesUpOnBytesThatKeepFailing) {
    std::string full = SeededBytes(200000, 4);
    PublishList(1, {{"0_1.pkg", full}});
    std::string path = "/res/1.3.0/kr/0_1.pkg";
    // Tells body requests from the probe, which has no Range header. The faults then spare the
    // probe, so each run learns the length and fails on the body alone.
    auto ranged = [](const ServerRequest& request) { return bool(request.Header("Range")); };
    struct Case {
        const char* name;
        ServerFault fault;
        const char* error;
        bool stalls = false;
    };
    const Case cases[] = {
        {"error page", ServerFault::ErrorPage(503), "503 "},
        {"empty 200", ServerFault::EmptyOk(), "brought no bytes"},
        {"empty 206", ServerFault::Short(0), "brought no bytes"},
        {"stall after the headers", ServerFault::Stall(-1, 0), "no bytes for 30 s", true},
    };
    UpdateManager::Initialize();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        UpdateManager::Reset();
        faults->Clear();
        faults->When(path, ranged, row.fault);
        listener->calls.clear();
        listener->errors.clear();
        // The count runs on over all rows, so each row looks at the difference.
        size_t before = faults->Count(path);
        UpdateManager::StartUpdate();
        ASSERT_TRUE(StepUntil(
            [&] {
                // Quicker through the waits between tries. While a request is out the clock moves
                // only for the stall, so that a loopback slowed by a loaded machine never counts
                // as one.
                if (row.stalls || WebRequest::ActiveCount() == 0) {
                    // With the frame's own millisecond this makes 21 ms a step. The waits of 1, 2,
                    // 4 and 8 s come to 15 s, or about 715 steps. Five stalls of 30 s add 150 s,
                    // which makes roughly 7,900 steps in all, far below the limit of 400,000.
                    clock.Advance(0.02);
                }
                // A stall's 30 s pass in 1,500 frames of microseconds; real time between them
                // lets a loaded machine's server take each try in before the try is dropped.
                if (row.stalls && WebRequest::ActiveCount() > 0) {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                return listener->Ended();
            },
            400000));
        EXPECT_EQ(listener->calls.back(), "PatchDownloadError:0_1.pkg,0");
        EXPECT_EQ(faults->Count(path) - before, 6u) << "the probe and five tries";
        std::vector<std::string> failures;
        for (const std::string& error : listener->errors) {
            // A low-speed notice reaches the same callback without being a failed try. Leaving
            // those out gives one entry for each try.
            if (error.find("LowSpeedError") == std::string::npos) {
                failures.push_back(error);
            }
        }
        ASSERT_EQ(failures.size(), 5u);
        EXPECT_THAT(failures.back(), HasSubstr(row.error));
        // Entries read "patch,notifyUser,error,description". The first failure is kept from the
        // user and the fifth, after which the run gives up, is shown.
        EXPECT_THAT(failures.front(), testing::StartsWith("0_1.pkg,false,0,"));
        EXPECT_THAT(failures.back(), testing::StartsWith("0_1.pkg,true,0,"));
    }

    // Stalled once, the body is resumed by the next try.
    UpdateManager::Reset();
    faults->Clear();
    server->Stop(); // Ends the stalls of the last row.
    server->Start();
    // The URL is read again in case the restarted server listens on another port.
    UpdateManager::ResCDNUrl = server->HttpUrl("/");
    UpdateManager::PatchesUrl = server->HttpUrl("/");
    // Sends 1000 bytes and then nothing, for one request only. The next try meets a working server
    // and can finish the file.
    faults->When(path, ranged, ServerFault::Stall(-1, 1000).Times(1));
    listener->calls.clear();
    listener->errors.clear();
    UpdateManager::StartUpdate();
    ASSERT_TRUE(StepUntil(
        [&] {
            clock.Advance(0.02);
            return listener->Ended();
        },
        400000));
    EXPECT_EQ(listener->calls.back(), "Success:0_1.pkg*");
    // The dropped try is still reported as an error, although the run goes on to succeed.
    EXPECT_THAT(listener->errors, Contains(HasSubstr("no bytes for 30 s")));
    EXPECT_EQ(PatchFile("0_1.pkg"), full);
}

TEST_F(UpdateManagerTest, AProbeAnsweredWithAnErrorSaysItsStatus) {
    PublishList(1, {{"0_1.pkg", "one"}});
    // Faults the patch alone, so the list still arrives and the run fails at the probe.
    faults->Always("/res/1.3.0/kr/0_1.pkg", ServerFault::ErrorPage(503));
    UpdateManager::Initialize();
    Run();
    EXPECT_EQ(listener->calls.back(), "PatchDownloadError:0_1.pkg,0");
    EXPECT_THAT(listener->errors.back(), HasSubstr("Failed to get Content-Length "));
    EXPECT_THAT(listener->errors.back(), HasSubstr("(status 503)"));
}

} // namespace
} // namespace Vantor::UpdateTests
