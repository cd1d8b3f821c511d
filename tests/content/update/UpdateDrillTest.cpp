// The fault drill: an update run in a process of its own, against mirrors that stall, cut,
// corrupt, answer with error pages or ignore ranges, with a disk that fills up, killed at seeded
// random moments and started again. Whatever happens, nothing unverified is ever mounted, and
// once the faults stop the update ends byte-exact.
//
// VANTOR_DRILL_KILLS sets the number of rounds (12 by default) and VANTOR_DRILL_SEED the seed.
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "UpdateFixture.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/Process.h"

namespace Vantor::UpdateTests {
namespace {

int EnvironmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class UpdateDrillTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        Clock::Set(nullptr); // The drill runs in real time.
        device = root / "device";
        fs::create_directories(device / "resources");
        std::ofstream(device / "resources/appconfig.asset.json")
            << R"({"$type": "AppConfig", "SupportedLocales": ["kr"], "DefaultLocale": "kr"})";
        patch = SeededBytes(3 * 1024 * 1024, 11);
        package = SeededBytes(20 * 1024 * 1024 + 777, 12);
        std::string segments;
        for (size_t at = 0; at < package.size(); at += SegmentedDownloader::SEGMENT_SIZE) {
            segments += Format(
                R"({}"{}")", at ? "," : "",
                Crc(std::string_view(package).substr(at, SegmentedDownloader::SEGMENT_SIZE)));
        }
        auto sha256 = [](const std::string& bytes) {
            return Digest::Hex(Digest::Sha256(std::string_view(bytes)));
        };
        std::string list = Format(
            R"({{"MaxVersion": "1", "Patch": [{{"Name": "0_1.pkg", "Size": "{}", "Crc": "{}",
                                               "Sha256": "{}"}}],
                "Package": [{{"Name": "big.pkg", "Size": "{}", "Crc": "{}", "Auto": "1",
                              "SegCrc": [{}], "Sha256": "{}"}}]}})",
            patch.size(), Crc(patch), sha256(patch), package.size(), Crc(package), segments,
            sha256(package));
        // Published signed, as the packer does; the drill checks against the public key.
        Digest::SigningKey key = Digest::NewSigningKey();
        std::ofstream(device / "content-key.pem") << key.publicKeyPem;
        std::vector<uint8_t> signature =
            Digest::Sign(key.privateKeyPem,
                         std::span(reinterpret_cast<const uint8_t*>(list.data()), list.size()));
        for (const char* mirror : {"a", "b"}) {
            std::string folder = Format("{}/res/1.3.0/kr/", mirror);
            Publish(folder + "Patches.json", list);
            Publish(folder + "Patches.json.sig", std::string(signature.begin(), signature.end()));
            Publish(folder + "0_1.pkg", patch);
            Publish(folder + "big.pkg", package);
        }
    }

    /// Starts the drill process against `address` (the loopback server by default); `writeLimit`
    /// 0 leaves the disk alone.
    int Start(uint64_t writeLimit, std::string address = {}) {
        std::vector<std::string> arguments{device.string(),
                                           address.empty() ? server->HttpUrl("/") : address};
        if (writeLimit > 0) {
            arguments.push_back(std::to_string(writeLimit));
        }
        return Process::Spawn(VANTOR_UPDATE_DRILL, arguments);
    }

    /// The exit status, or absent when it had to be killed after `milliseconds`.
    std::optional<int> RunFor(int id, int milliseconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < until) {
            if (std::optional<int> status = Process::TryWait(id)) {
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        kill(id, SIGKILL);
        Process::Wait(id);
        return std::nullopt;
    }

    std::string Local(const std::string& folder, const std::string& name) const {
        return (device / "persistent/patches/1.3.0/kr" / folder / name).string();
    }

    fs::path device;
    std::string patch;
    std::string package;
};

TEST_F(UpdateDrillTest, EndsByteExactWhateverHappens) {
    int rounds = EnvironmentNumber("VANTOR_DRILL_KILLS", 12);
    std::mt19937 random(static_cast<unsigned>(EnvironmentNumber("VANTOR_DRILL_SEED", 1)));
    int killed = 0;
    int failed = 0;
    int verified = 0;
    for (int round = 0; round < rounds; ++round) {
        server->ClearFaults();
        int times = 1 + static_cast<int>(random() % 3);
        int64_t at = static_cast<int64_t>(random() % (4 * 1024 * 1024));
        switch (random() % 7) {
        case 0:
            server->AddFault("", ServerFault::Stall(300, at).Times(times));
            break;
        case 1:
            server->AddFault("", ServerFault::Cut(at).Times(times));
            break;
        case 2:
            server->AddFault("", ServerFault::Corrupt(at, 16).Times(times));
            break;
        case 3:
            server->AddFault("", ServerFault::ErrorPage(503).Times(times));
            break;
        case 4:
            server->AddFault("", ServerFault::IgnoreRange().Times(times));
            break;
        case 5:
            server->AddFault("", ServerFault::Refuse().Times(times));
            break;
        default:
            break;
        }
        uint64_t writeLimit = random() % 5 == 0 ? 1024 * 1024 * (1 + random() % 24) : 0;
        int life = 5 + static_cast<int>(random() % 400);
        std::optional<int> status = RunFor(Start(writeLimit), life);
        if (!status) {
            ++killed;
            continue;
        }
        // A run may end in a reported failure (3); it never mounts what it did not verify (4).
        ASSERT_NE(*status, 4) << "round " << round;
        ASSERT_TRUE(*status == 0 || *status == 3) << "round " << round << " status " << *status;
        (*status == 0 ? verified : failed) += 1;
        if (*status == 0) {
            // Done: take a file away again, so that the next rounds have work to be killed in.
            fs::remove(random() % 2 ? Local("packages", "big.pkg") : Local("patches", "0_1.pkg"));
        }
    }

    // The faults stop: at most a few more runs (one may still find a damaged file and delete
    // it) bring the update to its end.
    server->ClearFaults();
    std::optional<int> status;
    for (int attempt = 0; attempt < 4 && status != 0; ++attempt) {
        status = RunFor(Start(0), 60000);
        ASSERT_TRUE(status) << "a run without faults did not end";
        ASSERT_NE(*status, 4);
    }
    ASSERT_EQ(status, 0);
    EXPECT_EQ(File::ReadAllText(Local("patches", "0_1.pkg")), patch);
    EXPECT_EQ(File::ReadAllText(Local("packages", "big.pkg")), package);
    EXPECT_FALSE(fs::exists(Local("packages", "big.pkg.seg")));
    std::printf("drill: %d rounds, %d killed, %d ended in a reported failure, %d verified\n",
                rounds, killed, failed, verified);
}

/// A loopback port that was free a moment ago.
int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

bool Accepts(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// Any static server with ranges serves the update tree: here nginx, started on loopback.
TEST_F(UpdateDrillTest, AStaticServerServesTheUpdate) {
    int port = FreePort();
    fs::path prefix = root / "nginx";
    fs::create_directories(prefix / "logs");
    std::ofstream(prefix / "nginx.conf")
        << Format(R"(daemon off;
master_process off;
pid {0}/nginx.pid;
error_log {0}/logs/error.log;
events {{ worker_connections 64; }}
http {{
    access_log off;
    client_body_temp_path {0}/body;
    proxy_temp_path {0}/proxy;
    fastcgi_temp_path {0}/fastcgi;
    uwsgi_temp_path {0}/uwsgi;
    scgi_temp_path {0}/scgi;
    server {{
        listen 127.0.0.1:{1};
        root {2};
    }}
}}
)",
                  prefix.string(), port, (root / "server").string());
    // Debian puts it in /usr/sbin, which a user's PATH may lack.
    std::string program = fs::exists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx";
    int nginx = Process::Spawn(program, std::vector<std::string>{"-p", prefix.string(), "-c",
                                                                 (prefix / "nginx.conf").string()});
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Accepts(port) && std::chrono::steady_clock::now() < until) {
        ASSERT_FALSE(Process::TryWait(nginx)) << "nginx ended: see " << prefix / "logs";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string address = Format("http://127.0.0.1:{}/", port);
    // Killed twice on its way, then let run.
    for (int life : {60, 150}) {
        RunFor(Start(0, address), life);
    }
    std::optional<int> status = RunFor(Start(0, address), 60000);
    kill(nginx, SIGTERM);
    Process::Wait(nginx);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(File::ReadAllText(Local("patches", "0_1.pkg")), patch);
    EXPECT_EQ(File::ReadAllText(Local("packages", "big.pkg")), package);
}

} // namespace
} // namespace Vantor::UpdateTests
