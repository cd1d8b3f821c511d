#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <random>

#include "ConfigFixture.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Digest.h"
#include "engine/os/ZipArchive.h"
#include "shell/config/StartupContants.h"

namespace Vantor::ConfigTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Bytes B(std::string_view text) {
    return Bytes{std::vector<uint8_t>(text.begin(), text.end())};
}

/// The routine as the packaging side runs it, round by round.
Bytes ScrambleByRounds(const Bytes& input, std::string_view key) {
    size_t n = input.data.size();
    size_t k = key.size();
    Bytes output;
    output.data.assign(n + 1, 0);
    size_t rounds = (n + k - 1) / k;
    for (size_t i = 0; i < rounds; ++i) {
        for (size_t j = i * rounds; j < (i + 1) * rounds * k && j < n; ++j) {
            output.data[j] = static_cast<uint8_t>(input.data[j] ^ key[(j + i) % k]);
        }
    }
    return output;
}

TEST(Decrypt, UsesTheKeyIndicesOfItsRounds) {
    struct Case {
        size_t n;
        std::string key;
        std::vector<size_t> indices;
    };
    const Case cases[] = {
        {10, "abc", {0, 1, 2, 0, 2, 0, 1, 2, 1, 2}},
        {5, "abcdefgh", {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Bytes zeros{std::vector<uint8_t>(c.n, 0)};
        Bytes out = AppConfigManager::Decrypt(zeros, c.key);
        ASSERT_EQ(out.data.size(), c.n + 1);
        EXPECT_EQ(out.data.back(), 0);
        for (size_t j = 0; j < c.n; ++j) {
            EXPECT_EQ(out.data[j], static_cast<uint8_t>(c.key[c.indices[j]])) << j;
        }
    }
    EXPECT_EQ(AppConfigManager::Decrypt(Bytes{}, "abc"), Bytes{});
    EXPECT_EQ(AppConfigManager::Decrypt(B("plain"), ""), B("plain"));
}

TEST(Decrypt, MatchesTheRoundByRoundRoutineAndUndoesItself) {
    std::mt19937 random(7);
    for (size_t n : {1u, 2u, 7u, 64u, 1000u, 4099u}) {
        for (size_t k : {1u, 3u, 8u, 13u, 40u}) {
            Bytes input;
            std::string key;
            for (size_t i = 0; i < n; ++i) {
                input.data.push_back(static_cast<uint8_t>(random()));
            }
            for (size_t i = 0; i < k; ++i) {
                key.push_back(static_cast<char>('!' + random() % 90));
            }
            Bytes scrambled = AppConfigManager::Decrypt(input, key);
            ASSERT_EQ(scrambled, ScrambleByRounds(input, key)) << n << " " << k;
            scrambled.data.pop_back();
            Bytes back = AppConfigManager::Decrypt(scrambled, key);
            back.data.pop_back();
            EXPECT_EQ(back, input) << n << " " << k;
        }
    }
}

class RemoteConfigTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        server.Start();
        WebRequest::SetExtraCertificateAuthority(server.AuthorityFile());
        services->values["ProjectId"] = "p42";
        AppConfigManager::m_sChannelCode = "ch";
        server.Handle("/version/vt/client/ch/1/cc.pkg", [this](const ServerRequest&) {
            std::lock_guard lock(m_Mutex);
            return ServerResponse{200, {}, m_Package};
        });
    }
    void TearDown() override {
        server.Stop();
        ConfigTest::TearDown();
    }

    std::string Live() const { return "127.0.0.1:" + std::to_string(server.HttpsPort()); }
    /// Domains on loopback ports where nothing listens.
    static std::string Dead(int port) { return "127.0.0.1:" + std::to_string(port); }

    static std::string Package(std::string_view json, std::string_view key = "vt#p42vtr") {
        Bytes scrambled = AppConfigManager::Decrypt(B(json), key);
        scrambled.data.pop_back();
        ZipWriter zip;
        zip.Add("CC.JSON", scrambled.data);
        std::vector<uint8_t> bytes = zip.Finish();
        return std::string(bytes.begin(), bytes.end());
    }
    void Serve(std::string package) {
        std::lock_guard lock(m_Mutex);
        m_Package = std::move(package);
    }
    void Load() {
        listener->calls.clear();
        AppConfigManager::LoadRemoteClientConfig();
        ASSERT_TRUE(StepUntil([&] { return !listener->calls.empty(); }));
    }

    LocalServer server{LocalServer::Options{}};

private:
    std::mutex m_Mutex;
    std::string m_Package;
};

TEST_F(RemoteConfigTest, FallsThroughDeadDomainsToALiveOne) {
    LoadAppConfig({Dead(1), Dead(9), Live()});
    AppConfigManager::Initialize();
    Serve(Package(R"({"res_url": "res/", "open_https": "1", "report_patch": "0"})"));
    Load();
    EXPECT_THAT(listener->calls, ElementsAre("Success"));
    ASSERT_TRUE(AppConfigManager::m_clientCfg);
    EXPECT_EQ(AppConfigManager::m_clientCfg->res_url, "res/");
    // The unscrambled text ends in the NUL of the routine, and the record keeps it.
    EXPECT_EQ(AppConfigManager::m_clientCfg->content.back(), '\0');
    EXPECT_EQ(AppConfigManager::m_DomainIndex, 2);
    EXPECT_EQ(server.RequestCount("/version/vt/client/ch/1/cc.pkg"), 1u);
    EXPECT_THAT(services->exceptionCodes,
                ElementsAre(ExceptionErrorCodes::w001, ExceptionErrorCodes::w001));
    EXPECT_THAT(services->exceptions[0], HasSubstr("https://" + Dead(1) + "/version/vt/client/"));
    EXPECT_THAT(services->steps,
                ElementsAre(StartupContants::send_w001, StartupContants::send_w001,
                            StartupContants::send_w001, StartupContants::receive_w001,
                            StartupContants::parse_w001_success));
    EXPECT_THAT(services->switches, ElementsAre(std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(AppConfigManager::UseHttps());
    // The address carries the locale header and the time parameter.
    std::vector<ServerRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].query, testing::StartsWith("v="));
}

TEST_F(RemoteConfigTest, ABrokenAnswerMovesOnToTheNextDomain) {
    std::string host = "localhost:" + std::to_string(server.HttpsPort());
    LoadAppConfig({Live(), host});
    AppConfigManager::Initialize();
    std::string package = Package(R"({"res_url": "second", "open_https": "1"})");
    Serve(package);
    const ServerFault faults[] = {ServerFault::Cut(20).Times(1),
                                  ServerFault::ErrorPage(503).Times(1)};
    for (const ServerFault& fault : faults) {
        server.AddFault("/version/vt/client/ch/1/cc.pkg", fault);
        services->exceptionCodes.clear();
        AppConfigManager::m_clientCfg.reset();
        Load();
        EXPECT_THAT(listener->calls, ElementsAre("Success"));
        EXPECT_EQ(AppConfigManager::m_DomainIndex, 1);
        EXPECT_THAT(services->exceptionCodes, ElementsAre(ExceptionErrorCodes::w001));
        ASSERT_TRUE(AppConfigManager::m_clientCfg);
        EXPECT_EQ(AppConfigManager::m_clientCfg->res_url, "second");
        server.ClearFaults();
    }
}

TEST_F(RemoteConfigTest, ReportsFailureOnceAfterTheLastDomainAndRetriesFromTheFirst) {
    LoadAppConfig({Dead(1), Dead(9)});
    AppConfigManager::Initialize();
    Load();
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_THAT(listener->calls[0], testing::StartsWith("Failed:"));
    EXPECT_GT(listener->calls[0].size(), std::string("Failed:").size());
    EXPECT_EQ(services->exceptionCodes.size(), 2u);
    EXPECT_EQ(AppConfigManager::m_DomainIndex, 1);
    lines.clear();
    Load();
    EXPECT_TRUE(Logged("[AppConfigManager] RemoteConfigUrl:https://" + Dead(1) + "/"));
    EXPECT_EQ(services->exceptionCodes.size(), 4u);
}

TEST_F(RemoteConfigTest, AnEmptyDomainListTriesOnceWithoutAHost) {
    LoadAppConfig({});
    AppConfigManager::Initialize();
    Load();
    EXPECT_TRUE(
        Logged("[AppConfigManager] RemoteConfigUrl:https:///version/vt/client/ch/1/cc.pkg"));
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_THAT(listener->calls[0], testing::StartsWith("Failed:"));
}

TEST_F(RemoteConfigTest, InvalidContentFailsButKeepsTheConfigurationHeld) {
    LoadAppConfig({Live()});
    AppConfigManager::Initialize();
    // The held configuration keeps the addresses on https, where the server listens.
    AppConfigManager::m_clientCfg =
        ClientConfig::FromJson(R"({"res_url": "held", "open_https": "1"})");
    struct Case {
        std::string package;
        const char* result;
    };
    const Case cases[] = {
        // A wrong key: the text does not parse, which counts as invalid.
        {Package(R"({"res_url": "new"})", "wrong key"), "Failed:Client Config invalid"},
        {Package(R"(["not", "an", "object"])"), "Failed:Client Config invalid"},
        // An archive that does not read falls back on the held configuration.
        {"not a zip at all", "Success"},
        {[] {
             ZipWriter zip;
             zip.AddText("other.json", "{}");
             std::vector<uint8_t> bytes = zip.Finish();
             return std::string(bytes.begin(), bytes.end());
         }(),
         "Success"},
    };
    for (const Case& c : cases) {
        Serve(c.package);
        Load();
        EXPECT_THAT(listener->calls, ElementsAre(c.result));
        ASSERT_TRUE(AppConfigManager::m_clientCfg);
        EXPECT_EQ(AppConfigManager::m_clientCfg->res_url, "held");
    }
    // Without a held configuration an unreadable archive is invalid too.
    AppConfigManager::m_clientCfg.reset();
    Serve("not a zip at all");
    Load();
    EXPECT_THAT(listener->calls, ElementsAre("Failed:Client Config invalid"));
}

TEST_F(RemoteConfigTest, TheConfigurationChoosesTheSchemeOfLaterAddresses) {
    LoadAppConfig({Live()});
    AppConfigManager::Initialize();
    for (const char* json : {R"({"open_https": "0"})", R"({})"}) {
        AppConfigManager::SetUseHttps(true);
        Serve(Package(json));
        Load();
        EXPECT_THAT(listener->calls, ElementsAre("Success"));
        EXPECT_FALSE(AppConfigManager::UseHttps()) << json;
        EXPECT_EQ(AppConfigManager::FixProtocol("https://x"), "http://x");
    }
}

TEST_F(RemoteConfigTest, LoadsTheLocalPackageThroughTheFileStore) {
    LoadAppConfig({});
    AppConfigManager::Initialize();
    AppConfigManager::LoadLocalClientConfig();
    EXPECT_THAT(listener->calls, ElementsAre("Failed:Client Config invalid"));
    std::string package = Package(R"({"res_version": "9"})");
    AppConfigManager::SafeWriteFile(AppConfigManager::ClientConfigZipPath(),
                                    Bytes{std::vector<uint8_t>(package.begin(), package.end())},
                                    true, nullptr);
    listener->calls.clear();
    AppConfigManager::LoadLocalClientConfig();
    EXPECT_THAT(listener->calls, ElementsAre("Success"));
    EXPECT_EQ(AppConfigManager::m_clientCfg->res_version, "9");
    EXPECT_THAT(services->steps,
                ElementsAre(StartupContants::send_w001, StartupContants::receive_w001,
                            StartupContants::send_w001, StartupContants::receive_w001,
                            StartupContants::parse_w001_success));
}

} // namespace
} // namespace Vantor::ConfigTests

namespace Vantor::ConfigTests {
namespace {

// A configuration names the content servers: it is taken only with the publisher's signature,
// and a refused one leaves the configuration held before.
TEST_F(RemoteConfigTest, AConfigurationIsTakenOnlyWithThePublishersSignature) {
    Digest::SigningKey publisher = Digest::NewSigningKey();
    ContentSignature::Configure(publisher.publicKeyPem, false);
    std::string signature;
    server.Handle("/version/vt/client/ch/1/cc.pkg.sig", [&](const ServerRequest&) {
        return signature.empty() ? ServerResponse{404, {}, "none"}
                                 : ServerResponse{200, {}, signature};
    });
    auto sign = [](const Digest::SigningKey& key, const std::string& package) {
        std::vector<uint8_t> bytes = Digest::Sign(
            key.privateKeyPem,
            std::span(reinterpret_cast<const uint8_t*>(package.data()), package.size()));
        return std::string(bytes.begin(), bytes.end());
    };
    LoadAppConfig({Live()});
    AppConfigManager::Initialize();

    std::string good = Package(R"({"res_url": "signed/", "open_https": "1"})");
    Serve(good);
    signature = sign(publisher, good);
    Load();
    EXPECT_THAT(listener->calls, ElementsAre("Success"));
    EXPECT_EQ(AppConfigManager::m_clientCfg->res_url, "signed/");

    struct Row {
        const char* what;
        std::string signature;
        const char* refusal;
    };
    std::string evil = Package(R"({"res_url": "evil/", "open_https": "1"})");
    const Row rows[] = {
        {"unsigned", "", "cc.pkg: refused, it has no signature"},
        {"signed by another key", sign(Digest::NewSigningKey(), evil),
         "cc.pkg: refused, its signature does not hold"},
        {"another package's signature", sign(publisher, good),
         "cc.pkg: refused, its signature does not hold"},
    };
    for (const Row& row : rows) {
        Serve(evil);
        signature = row.signature;
        lines.clear();
        Load();
        EXPECT_THAT(listener->calls, ElementsAre("Success")) << row.what << ": the held one";
        EXPECT_EQ(AppConfigManager::m_clientCfg->res_url, "signed/") << row.what;
        EXPECT_THAT(lines, testing::Contains(HasSubstr(row.refusal))) << row.what;
    }
}

// The signature is asked for beside the package, not a round trip after it: the package's
// answer waits here until the signature's request has come in.
TEST_F(RemoteConfigTest, TheSignatureIsAskedForBesideThePackage) {
    Digest::SigningKey publisher = Digest::NewSigningKey();
    ContentSignature::Configure(publisher.publicKeyPem, false);
    std::string package = Package(R"({"res_url": "signed/", "open_https": "1"})");
    std::vector<uint8_t> signed_ =
        Digest::Sign(publisher.privateKeyPem,
                     std::span(reinterpret_cast<const uint8_t*>(package.data()), package.size()));
    std::mutex mutex;
    std::condition_variable asked;
    bool signatureAsked = false;
    bool packageWaited = false;
    server.Handle("/version/vt/client/ch/1/cc.pkg.sig", [&](const ServerRequest&) {
        std::lock_guard lock(mutex);
        signatureAsked = true;
        asked.notify_all();
        return ServerResponse{200, {}, std::string(signed_.begin(), signed_.end())};
    });
    server.Handle("/version/vt/client/ch/1/cc.pkg", [&](const ServerRequest&) {
        std::unique_lock lock(mutex);
        packageWaited =
            asked.wait_for(lock, std::chrono::seconds(5), [&] { return signatureAsked; });
        return ServerResponse{200, {}, package};
    });
    LoadAppConfig({Live()});
    AppConfigManager::Initialize();
    Load();
    EXPECT_TRUE(packageWaited) << "the signature was asked for only after the package came";
    EXPECT_THAT(listener->calls, ElementsAre("Success"));
    EXPECT_EQ(AppConfigManager::m_clientCfg->res_url, "signed/");
}

} // namespace
} // namespace Vantor::ConfigTests
