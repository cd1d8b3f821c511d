/*
 * Compares checksums, digests and keyed digests with published values, then checks that the
 * piecewise and file variants agree with the ones over memory. Signatures are made with fresh
 * keys, so they are tested by what verifies and what does not, not by fixed bytes.
 */
#include "engine/os/Digest.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/os/File.h"

namespace Vantor {
namespace {

// The span only points into the text, so the text must live as long as the span is used.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Digest, KnownValues) {
    struct Row {
        // A view with a length, because one row contains a zero byte that would end a C string
        // early.
        std::string_view input;
        const char* md5;
        const char* sha256;
        uint32_t crc32;
    };
    for (const Row& row : std::vector<Row>{
             {"", "d41d8cd98f00b204e9800998ecf8427e",
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", 0},
             {"abc", "900150983cd24fb0d6963f7d28e17f72",
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", 0x352441C2},
             {"123456789", "25f9e794323b453885f5181f1b624d0b",
              "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225", 0xCBF43926},
             {std::string_view("a\0b", 3), "70350f6027bce3713f6b76473084309b",
              "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138", 0x15E87871},
         }) {
        EXPECT_EQ(Digest::Hex(Digest::Md5(row.input)), row.md5) << row.input;
        EXPECT_EQ(Digest::Hex(Digest::Sha256(row.input)), row.sha256) << row.input;
        EXPECT_EQ(Digest::Crc32(Bytes(row.input)), row.crc32) << row.input;
    }
    EXPECT_EQ(Digest::Hex(Digest::Md5("abc"), HexCase::Upper), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Digest, KeyedDigestMatchesTheStandardVectors) {
    // RFC 4231, test cases 2 and 6 (a key longer than a block).
    EXPECT_EQ(Digest::Hex(Digest::HmacSha256(Bytes("Jefe"), Bytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // 131 bytes exceed the 64 byte block of SHA-256, so the key is itself hashed before use, a
    // path that the short key above does not take.
    std::vector<uint8_t> longKey(131, 0xAA);
    EXPECT_EQ(Digest::Hex(Digest::HmacSha256(
                  longKey, Bytes("Test Using Larger Than Block-Size Key - Hash Key First"))),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    EXPECT_EQ(Digest::HmacSha256({}, {}).size(), 32u);
}

TEST(Digest, ChecksumsContinueAcrossPiecesAndFilesAgreeWithBytes) {
    std::string text(200000, 'x');
    for (size_t i = 0; i < text.size(); ++i) {
        // As 31 is odd, the bytes run through all 256 values before repeating: 7, 38, 69 and so
        // on.
        text[i] = static_cast<char>(i * 31 + 7);
    }
    uint32_t whole = Digest::Crc32(Bytes(text));
    // The second argument is the checksum of the bytes before. The inner call covers the first
    // 70,000 bytes, and the outer one continues over the other 130,000.
    uint32_t pieces = Digest::Crc32(Bytes(std::string_view(text).substr(70000)),
                                    Digest::Crc32(Bytes(std::string_view(text).substr(0, 70000))));
    EXPECT_EQ(pieces, whole);
    // No further bytes leave a running checksum as it is.
    EXPECT_EQ(Digest::Crc32({}, whole), whole);

    std::string path = std::string(std::getenv("VANTOR_TEST_DIR")) + "/digest.bin";
    File::WriteAllText(path, text);
    EXPECT_EQ(Digest::Crc32OfFile(path), whole);
    EXPECT_EQ(Digest::Md5OfFile(path), Digest::Md5(text));
    EXPECT_EQ(Digest::Sha256OfFile(path), Digest::Sha256(text));
    EXPECT_THROW(Digest::Md5OfFile(path + ".missing"), IOError);
}

TEST(Digest, SignaturesVerifyOnlyForTheirKeyAndBytes) {
    Digest::SigningKey key = Digest::NewSigningKey();
    Digest::SigningKey other = Digest::NewSigningKey();
    std::string text = "archive bytes";
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::vector<uint8_t> signature = Digest::Sign(key.privateKeyPem, bytes);

    EXPECT_TRUE(Digest::VerifySignature(key.publicKeyPem, bytes, signature));
    EXPECT_FALSE(Digest::VerifySignature(other.publicKeyPem, bytes, signature));
    EXPECT_FALSE(Digest::VerifySignature(key.publicKeyPem, bytes.first(5), signature));
    // One flipped bit must spoil the signature. This comes after the checks above because they
    // need it unchanged.
    signature[0] ^= 1;
    EXPECT_FALSE(Digest::VerifySignature(key.publicKeyPem, bytes, signature));
    // An empty signature is a plain mismatch and gives false, while a key that cannot be read, as
    // below, throws.
    EXPECT_FALSE(Digest::VerifySignature(key.publicKeyPem, bytes, {}));
    EXPECT_THROW(Digest::VerifySignature("not a key", bytes, signature), FormatError);
}

} // namespace
} // namespace Vantor
