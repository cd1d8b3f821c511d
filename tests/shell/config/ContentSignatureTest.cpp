/*
 * Checks which downloaded content is accepted, by signature or by listed SHA-256, and how the
 * related addresses are built. Check and CheckDigest return an empty optional for accepted content
 * and otherwise the reason for refusing it. What they accept depends on the static setup made by
 * Configure, which the fixture undoes with Reset after a test. The last test covers the switch of
 * report addresses to HTTPS.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SettingsStore.h"
#include "engine/os/Digest.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/EngineWebRequestUtil.h"

namespace Vantor {
namespace {

using testing::HasSubstr;

// The span refers to the text's own memory and copies nothing, so the text has to outlive its use.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class ContentSignatureTest : public testing::Test {
protected:
    void TearDown() override { ContentSignature::Reset(); }

    // Two new key pairs for each test. Signatures made with the stranger's key stand for content
    // from someone else.
    Digest::SigningKey publisher = Digest::NewSigningKey();
    Digest::SigningKey stranger = Digest::NewSigningKey();
    std::string list = R"({"MaxVersion": "1", "Package": [], "Patch": []})";
};

TEST_F(ContentSignatureTest, OnlyTheTrustedKeysSignatureOfTheExactBytesIsAccepted) {
    std::vector<uint8_t> good = Digest::Sign(publisher.privateKeyPem, BytesOf(list));
    std::vector<uint8_t> foreign = Digest::Sign(stranger.privateKeyPem, BytesOf(list));
    std::string flipped = list;
    // Flips the lowest bit of the sixth character, turning the V of MaxVersion into W. The text
    // keeps its length and is still valid JSON, so the signature alone has to catch the change.
    flipped[5] ^= 1;
    struct Row {
        const char* what;
        std::string key;
        // Counts just where no key is configured: with a key, unsigned content is refused even if
        // this is true.
        bool acceptUnsigned;
        std::string bytes;
        std::vector<uint8_t> signature;
        const char* refusal; ///< Empty when accepted.
    };
    const Row rows[] = {
        {"signed", publisher.publicKeyPem, false, list, good, ""},
        {"a flipped byte", publisher.publicKeyPem, false, flipped, good, "signature does not hold"},
        {"another key", publisher.publicKeyPem, false, list, foreign, "signature does not hold"},
        {"no signature", publisher.publicKeyPem, false, list, {}, "has no signature"},
        {"a key accepts nothing unsigned",
         publisher.publicKeyPem,
         true,
         list,
         {},
         "has no signature"},
        {"either of two keys while the key changes", stranger.publicKeyPem + publisher.publicKeyPem,
         false, list, good, ""},
        {"no key", "", false, list, good, "carries no content key"},
        {"no key, unsigned accepted", "", true, list, {}, ""},
        {"a key that does not read", "not a key", false, list, good, "does not read"},
    };
    for (const Row& row : rows) {
        ContentSignature::Configure(row.key, row.acceptUnsigned);
        std::optional<std::string> refused =
            ContentSignature::Check("Patches.json", BytesOf(row.bytes), row.signature);
        if (*row.refusal == '\0') {
            EXPECT_FALSE(refused) << row.what << ": " << refused.value_or("");
        } else {
            // Stops the test here if nothing was refused, since the lines below dereference the
            // optional.
            ASSERT_TRUE(refused) << row.what;
            EXPECT_THAT(*refused, HasSubstr("Patches.json: refused")) << row.what;
            EXPECT_THAT(*refused, HasSubstr(row.refusal)) << row.what;
        }
    }
}

TEST_F(ContentSignatureTest, ListedDigestsAndSignatureAddresses) {
    ContentSignature::Configure(publisher.publicKeyPem, false);
    Digest::Sha256Value digest = Digest::Sha256(std::string_view("patch"));
    // The listed digest may be in lower or upper case: both spellings of the same value are
    // accepted below.
    std::string hex = Digest::Hex(digest);
    EXPECT_FALSE(ContentSignature::CheckDigest("0_1.pkg", digest, hex));
    EXPECT_FALSE(
        ContentSignature::CheckDigest("0_1.pkg", digest, Digest::Hex(digest, HexCase::Upper)));
    EXPECT_THAT(ContentSignature::CheckDigest("0_1.pkg", Digest::Sha256(std::string_view("x")), hex)
                    .value_or(""),
                HasSubstr("0_1.pkg: refused, its SHA-256"));
    EXPECT_THAT(ContentSignature::CheckDigest("0_1.pkg", digest, "").value_or(""),
                HasSubstr("gives no SHA-256"));
    // Without a key and with unsigned content accepted, the empty digest that was refused above
    // now passes.
    ContentSignature::Configure("", true);
    EXPECT_FALSE(ContentSignature::CheckDigest("0_1.pkg", digest, ""));
    EXPECT_FALSE(ContentSignature::Enabled());
    ContentSignature::Reset();
    EXPECT_TRUE(ContentSignature::Enabled()) << "nothing configured refuses downloads";

    // The suffix goes onto the path, before the query, so "?v=3" stays at the end.
    EXPECT_EQ(ContentSignature::SignatureUrl("http://h/1.0.0/kr/Patches.json?v=3"),
              "http://h/1.0.0/kr/Patches.json.sig?v=3");
    EXPECT_EQ(ContentSignature::SignatureUrl("https://h/cc.pkg"), "https://h/cc.pkg.sig");
}

TEST_F(ContentSignatureTest, ReportsGoOverHttpsUnlessTheSettingAllowsPlainHttp) {
    // The setting lives in a shared store. It is removed first so that the default is tested, and
    // again at the end so that later tests see the default.
    SettingsStore::Instance().DeleteKey(EngineWebRequestUtil::kPlainHttpReportsKey);
    EXPECT_EQ(EngineWebRequestUtil::ReportUrl("http://c.example/_pb.gif"),
              "https://c.example/_pb.gif");
    // The scheme is recognized in any letter case.
    EXPECT_EQ(EngineWebRequestUtil::ReportUrl("HTTP://c.example/x"), "https://c.example/x");
    EXPECT_EQ(EngineWebRequestUtil::ReportUrl("https://c.example/x"), "https://c.example/x");
    SettingsStore::Instance().SetInt(EngineWebRequestUtil::kPlainHttpReportsKey, 1);
    EXPECT_EQ(EngineWebRequestUtil::ReportUrl("http://c.example/x"), "http://c.example/x");
    SettingsStore::Instance().DeleteKey(EngineWebRequestUtil::kPlainHttpReportsKey);
}

} // namespace
} // namespace Vantor
