// The player's patch update killed with SIGKILL at random moments, over and over, against one
// data folder, with a faulty mirror beside a good one: the real player, booted as a player
// boots, whose first script runs the update (tests/player/kill-drill.lua). Each time the server
// has seen a whole run through, it publishes the other of two versions of the update, so that
// the kills keep landing in downloads. After every round each file under its final name is one
// of the published files byte for byte; a clean run at the end brings the published version,
// byte-exact, and leaves no temporary file behind.
//
// VANTOR_PLAYER_KILLS sets the number of kills (200 by default), VANTOR_PLAYER_KILL_SEED the
// seed.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content/update/SegmentedDownloader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/Process.h"
#include "shell/alltypes/AllTypes.h"
#include "shell/config/AppConfigManager.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int EnvironmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::string SeededBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    File::WriteAllBytesAtomic(path.string(), BytesOf(bytes));
}

void ReplaceInFile(const fs::path& path, std::string_view from, std::string_view to) {
    std::string text = File::ReadAllText(path.string());
    ASSERT_NE(text.find(from), std::string::npos) << path << " has no " << from;
    File::WriteAllText(path.string(), Replace(text, from, to));
}

/// One version of the update as the server publishes it: a patch and an automatic package of
/// three segments, their list and its signature.
struct Version {
    std::string patch;
    std::string package;
    std::string list;
    std::string signature;
};

class KillDrillTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetOutput([](LogType, std::string_view) {});
        RegisterAllTypes();
        const char* top = std::getenv("VANTOR_SOURCE_DIR");
        ASSERT_NE(top, nullptr);
        // VANTOR_PLAYER_DRILL_DIR keeps the drill's folders where a person can look at them.
        const char* kept = std::getenv("VANTOR_PLAYER_DRILL_DIR");
        root = kept ? fs::path(kept) : fs::path(std::getenv("VANTOR_TEST_DIR")) / "drill";
        fs::remove_all(root);
        fs::create_directories(root / "out/server");
        good = std::make_unique<LocalServer>(LocalServer::Options{.root = root / "out/server"});
        bad = std::make_unique<LocalServer>(LocalServer::Options{.root = root / "out/server"});
        good->Start();
        bad->Start();
        File::WriteAllText((root / "authorities.pem").string(),
                           good->AuthorityPem() + bad->AuthorityPem());

        // The sample, with the drill's first script, its remote configuration pointed at the
        // two mirrors, and the built-in resources at the good one with the privacy agreed to.
        fs::copy(fs::path(top) / "sample", root / "source", fs::copy_options::recursive);
        fs::copy_file(fs::path(top) / "tests/player/kill-drill.lua",
                      root / "source/assets/game/luabasic/first/initfirst.lua",
                      fs::copy_options::overwrite_existing);
        std::string cdn =
            Format("good$127.0.0.1:{}/,bad$127.0.0.1:{}/", good->HttpsPort(), bad->HttpsPort());
        ReplaceInFile(root / "source/remote/version/vt/client/pc/1/cc.pkg/cc.json",
                      "local$https://127.0.0.1:8443/", cdn);
        fs::copy(fs::path(top) / "resources", root / "res", fs::copy_options::recursive);
        ReplaceInFile(root / "res/appconfig.asset.json", R"("127.0.0.1:8443", "localhost:8443")",
                      Format(R"("127.0.0.1:{}")", good->HttpsPort()));
        for (const char* locale : {"kr", "en", "cn", "tw", "jp"}) {
            ReplaceInFile(root / Format("res/startup_{}.template.json", locale), R"("startScene")",
                          R"("isEnablePrivacyAgreement": false, "startScene")");
        }

        PackOptions options;
        options.source = root / "source";
        options.output = root / "out";
        options.appVersion = "1.0.0";
        options.resourceVersion = "0";
        options.patchLocale = "kr";
        options.remoteKey = "vt" + AppConfigManager::SecretKeySeparator + "1001" +
                            AppConfigManager::SecretKeySuffix;
        options.signingKeyPem = key.privateKeyPem;
        application = Packer(options).Run().packagePath;

        for (unsigned v = 0; v < 2; ++v) {
            versions.push_back(MakeVersion(v));
        }
        setenv("VANTOR_RESOURCES", (root / "res").c_str(), 1);
        setenv("LANG", "ko_KR.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        // The player loads the system's GL driver, which leaks a small block that the leak
        // checker cannot attribute; the player's other tests turn it off for the player too.
        setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
    }

    void TearDown() override {
        good->Stop();
        bad->Stop();
        Log::SetOutput(nullptr);
    }

    Version MakeVersion(unsigned v) {
        Version version;
        version.patch = SeededBytes(3 * 1024 * 1024 + v, 20 + v);
        version.package = SeededBytes(2 * SegmentedDownloader::SEGMENT_SIZE + 4096 + v, 30 + v);
        auto crc = [](std::string_view bytes) { return Digest::Crc32(BytesOf(bytes)); };
        auto sha = [](std::string_view bytes) { return Digest::Hex(Digest::Sha256(bytes)); };
        std::string segments;
        for (size_t at = 0; at < version.package.size(); at += SegmentedDownloader::SEGMENT_SIZE) {
            segments += Format(R"({}"{}")", at ? "," : "",
                               crc(std::string_view(version.package)
                                       .substr(at, SegmentedDownloader::SEGMENT_SIZE)));
        }
        version.list = Format(
            R"({{"MaxVersion": "1",
                "Patch": [{{"Name": "0_1.pkg", "Size": "{}", "Crc": "{}", "Sha256": "{}"}}],
                "Package": [{{"Name": "voice.pkg", "Size": "{}", "Crc": "{}", "Auto": "1",
                              "SegCrc": [{}], "Sha256": "{}"}}]}})",
            version.patch.size(), crc(version.patch), sha(version.patch), version.package.size(),
            crc(version.package), segments, sha(version.package));
        std::vector<uint8_t> signature = Digest::Sign(key.privateKeyPem, BytesOf(version.list));
        version.signature.assign(signature.begin(), signature.end());
        return version;
    }

    /// What the server publishes, each file replaced whole.
    void Publish(const Version& version) {
        fs::path folder = root / "out/server/1.0.0/kr";
        WriteFile(folder / "0_1.pkg", version.patch);
        WriteFile(folder / "voice.pkg", version.package);
        WriteFile(folder / "Patches.json.sig", version.signature);
        WriteFile(folder / "Patches.json", version.list);
    }

    /// A player on `device`, its output in `log`.
    int Start(const fs::path& device, const fs::path& log) {
        fs::create_directories(device / "data");
        if (!fs::exists(device / "data/main.pkg")) {
            fs::copy_file(application, device / "data/main.pkg");
        }
        std::vector<std::string> arguments{"-c",
                                           R"(exec "$0" "$@" >")" + log.string() + R"(" 2>&1)",
                                           VANTOR_PLAYER,
                                           "--boot",
                                           "--headless",
                                           "--frames",
                                           "100000",
                                           "--data-dir",
                                           device.string(),
                                           "--ca-file",
                                           (root / "authorities.pem").string()};
        return Process::Spawn("/bin/sh", arguments);
    }

    static bool Says(const fs::path& log, std::string_view text) {
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    /// Waits for the player to start its update (false when it ended first, or never did).
    static bool WaitForTheUpdate(int id, const fs::path& log, std::optional<int>& status) {
        auto until = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < until) {
            if (Says(log, "drill: update started")) {
                return true;
            }
            if ((status = Process::TryWait(id))) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    /// The exit status, or absent when it was killed after `milliseconds`.
    static std::optional<int> RunFor(int id, int milliseconds) {
        auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
        while (Clock::now() < until) {
            if (std::optional<int> status = Process::TryWait(id)) {
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        kill(id, SIGKILL);
        Process::Wait(id);
        return std::nullopt;
    }

    /// A file of the device's update folders under its final name is one that was published.
    ::testing::AssertionResult WholeOrAbsent(const fs::path& device, const char* folder,
                                             const char* name, std::string Version::*part) {
        fs::path file = device / "persistent/patches/1.0.0/kr" / folder / name;
        if (!fs::exists(file)) {
            return ::testing::AssertionSuccess();
        }
        std::string bytes = File::ReadAllText(file.string());
        for (const Version& version : versions) {
            if (bytes == version.*part) {
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure()
               << file << " holds " << bytes.size() << " bytes that were never published";
    }

    /// Files that a write in progress leaves: temporary names and segment folders.
    static std::vector<std::string> Leftovers(const fs::path& device) {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(device)) {
            std::string name = entry.path().filename().string();
            if (name.ends_with(".tmp") || name.ends_with(".part") || name.ends_with(".seg") ||
                name.find(".tmp.") != std::string::npos || name == "combine") {
                found.push_back(fs::relative(entry.path(), device).string());
            }
        }
        return found;
    }

    /// The faulty mirror goes wrong in one way for a round.
    void BreakTheBadMirror(std::mt19937& random) {
        bad->ClearFaults();
        auto at = [&] { return int64_t(random() % (SegmentedDownloader::SEGMENT_SIZE - 1)); };
        switch (random() % 6) {
        case 0:
            bad->AddFault("", ServerFault::Cut(at()));
            break;
        case 1:
            bad->AddFault("", ServerFault::Corrupt(at(), 16));
            break;
        case 2:
            bad->AddFault("", ServerFault::ErrorPage(503));
            break;
        case 3:
            bad->AddFault("", ServerFault::IgnoreRange());
            break;
        case 4:
            bad->AddFault("", ServerFault::Stall(400, at()));
            break;
        default:
            bad->AddFault("", ServerFault::Refuse());
            break;
        }
    }

    fs::path root;
    fs::path application;
    Digest::SigningKey key = Digest::NewSigningKey();
    std::unique_ptr<LocalServer> good;
    std::unique_ptr<LocalServer> bad;
    std::vector<Version> versions;
};

TEST_F(KillDrillTest, TwoHundredKillsAndThenACleanRunEndByteExact) {
    const int kills = EnvironmentNumber("VANTOR_PLAYER_KILLS", 200);
    std::mt19937 random(static_cast<unsigned>(EnvironmentNumber("VANTOR_PLAYER_KILL_SEED", 7)));
    auto started = Clock::now();
    size_t current = 0;
    Publish(versions[current]);

    // How long a whole update takes, on a folder of its own: the kills fall within it.
    std::optional<int> status;
    int calibration = Start(root / "scratch", root / "scratch.log");
    ASSERT_TRUE(WaitForTheUpdate(calibration, root / "scratch.log", status))
        << "status " << status.value_or(-1) << "\n"
        << File::ReadAllText((root / "scratch.log").string());
    auto updateStart = Clock::now();
    status = RunFor(calibration, 60000);
    ASSERT_EQ(status, 0) << File::ReadAllText((root / "scratch.log").string());
    ASSERT_TRUE(Says(root / "scratch.log", "drill: update done"));
    int whole = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - updateStart).count());

    fs::path device = root / "device";
    int killed = 0, ended = 0, failed = 0, rounds = 0, published = 0;
    std::map<std::string, int> failures;
    while (killed < kills) {
        ++rounds;
        BreakTheBadMirror(random);
        fs::path log = root / "round.log";
        int id = Start(device, log);
        status.reset();
        if (WaitForTheUpdate(id, log, status)) {
            status = RunFor(id, static_cast<int>(random() % (whole + 1)));
        } else if (!status) {
            kill(id, SIGKILL);
            Process::Wait(id);
            FAIL() << "round " << rounds << ": the update did not start\n"
                   << File::ReadAllText(log.string());
        }
        if (!status) {
            ++killed;
        } else {
            ++ended;
            ASSERT_EQ(*status, 0) << File::ReadAllText(log.string());
            if (Says(log, "drill: update done")) {
                // A whole run: the other version goes out, and the next kills fall in its
                // download.
                current = 1 - current;
                Publish(versions[current]);
                ++published;
            } else {
                ++failed; // Reported to the game, as a player's retry would follow.
                std::ifstream in(log);
                for (std::string line; std::getline(in, line);) {
                    if (line.find("drill: failed") != std::string::npos) {
                        ++failures[line.substr(line.find("drill: failed"))];
                    }
                }
            }
        }
        ASSERT_TRUE(WholeOrAbsent(device, "patches", "0_1.pkg", &Version::patch)) << rounds;
        ASSERT_TRUE(WholeOrAbsent(device, "packages", "voice.pkg", &Version::package)) << rounds;
    }

    // The faults stop and nothing interrupts: the update ends with what is published. A partial
    // file of the other version, resumed against this one, fails its digest and is dropped
    // first: such a run reports it, as a player's would before its retry.
    bad->ClearFaults();
    fs::path log = root / "clean.log";
    int cleanRuns = 0;
    do {
        ++cleanRuns;
        status = RunFor(Start(device, log), 60000);
        ASSERT_EQ(status, 0) << File::ReadAllText(log.string());
        ASSERT_TRUE(WholeOrAbsent(device, "patches", "0_1.pkg", &Version::patch));
        ASSERT_TRUE(WholeOrAbsent(device, "packages", "voice.pkg", &Version::package));
    } while (!Says(log, "drill: update done") && cleanRuns < 3);
    ASSERT_TRUE(Says(log, "drill: update done")) << File::ReadAllText(log.string());
    fs::path folder = device / "persistent/patches/1.0.0/kr";
    EXPECT_EQ(File::ReadAllText((folder / "patches/0_1.pkg").string()), versions[current].patch);
    EXPECT_EQ(File::ReadAllText((folder / "packages/voice.pkg").string()),
              versions[current].package);
    EXPECT_EQ(Leftovers(device), std::vector<std::string>{});
    auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count() /
        1000.0;
    std::printf(
        "kill drill: %d kills in %d rounds (%d ran to their end: %d whole, each followed "
        "by a new version, %d reported a failure), a whole update %d ms, %d clean run(s), %.1f s "
        "in all\n",
        killed, rounds, ended, published, failed, whole, cleanRuns, seconds);
    for (const auto& [line, count] : failures) {
        std::printf("  %d x %s\n", count, line.c_str());
    }
}

} // namespace
} // namespace Vantor
