#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

enum class HexCase : uint8_t { Lower, Upper };

/// Message digests and checksums of bytes and files. Text is hashed as its UTF-8 bytes.
class Digest {
public:
    using Md5Value = std::array<uint8_t, 16>;
    using Sha256Value = std::array<uint8_t, 32>;

    static Md5Value Md5(std::span<const uint8_t> bytes);
    static Md5Value Md5(std::string_view text);
    /// Reads the file in blocks; `IOError` when it cannot be read.
    static Md5Value Md5OfFile(std::string_view path);

    static Sha256Value Sha256(std::span<const uint8_t> bytes);
    static Sha256Value Sha256(std::string_view text);
    static Sha256Value Sha256OfFile(std::string_view path);
    /// The keyed digest (HMAC-SHA-256) of the bytes.
    static Sha256Value HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> bytes);

    /// The standard CRC-32 (the one of ZIP, gzip and PNG). Passing the previous result as
    /// `crc` continues a checksum over data given in pieces.
    static uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
    static uint32_t Crc32OfFile(std::string_view path);

    /// Whether `signature` is a valid signature of `bytes` by the holder of the private key of
    /// `publicKeyPem` (a PEM "PUBLIC KEY"): Ed25519 over the bytes themselves, RSA or ECDSA over
    /// their SHA-256. A key that cannot be read is a `FormatError`.
    static bool VerifySignature(std::string_view publicKeyPem, std::span<const uint8_t> bytes,
                                std::span<const uint8_t> signature);

    /// An Ed25519 key pair in PEM, for the tools that sign content.
    struct SigningKey {
        std::string privateKeyPem;
        std::string publicKeyPem;
    };
    static SigningKey NewSigningKey();
    /// The PEM public key of a PEM private key; `FormatError` when it does not read.
    static std::string PublicKeyOf(std::string_view privateKeyPem);
    /// The signature of `bytes` with a PEM private key, as `VerifySignature` checks it.
    static std::vector<uint8_t> Sign(std::string_view privateKeyPem,
                                     std::span<const uint8_t> bytes);

    /// Two hexadecimal digits a byte, without separators.
    static std::string Hex(std::span<const uint8_t> bytes, HexCase letters = HexCase::Lower);
    template <size_t N>
    static std::string Hex(const std::array<uint8_t, N>& bytes, HexCase letters = HexCase::Lower) {
        return Hex(std::span<const uint8_t>(bytes), letters);
    }
};

/// A SHA-256 over bytes given in pieces, for files read a block a frame.
class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void Update(std::span<const uint8_t> bytes);
    /// The digest of everything given; the stream starts again empty.
    Digest::Sha256Value Final();

private:
    void* m_Context;
};

} // namespace Vantor
