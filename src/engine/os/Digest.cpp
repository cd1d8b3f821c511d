/*
 * Computes MD5, SHA-256, HMAC and CRC-32 values and makes and checks public-key signatures,
 * leaning on OpenSSL's EVP interface and on zlib. The one-shot digests meet in two helpers that
 * drive a single-use hasher, one over bytes in memory and one over a file read in 64 KiB blocks;
 * the file checksum shares the same block reader. The signing functions parse a PEM key on each
 * call and keep nothing between calls. The stream class instead holds its OpenSSL context between
 * calls and restarts it after each result.
 */
#include "engine/os/Digest.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <system_error>
#include <unistd.h>
#include <zlib.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

/// Calls `consume` with each block of the file, in order.
void ForEachBlock(std::string_view path,
                  const std::function<void(const uint8_t*, size_t)>& consume) {
    if (path.empty()) {
        throw ArgumentError("the path is empty");
    }
    // `open` needs a terminated string, which a string_view does not promise, hence the copy.
    std::string name(path);
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw IOError(Format("cannot read '{}': {}", path, std::generic_category().message(errno)));
    }
    // A scope guard: the deleter closes the descriptor and frees nothing, as the pointer is to the
    // local `fd`. It also covers an exception thrown by `consume`.
    std::unique_ptr<int, void (*)(int*)> closer(&fd, [](int* handle) { ::close(*handle); });
    uint8_t buffer[65536];
    while (true) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            // A signal that arrives before any byte was read is no error; the read is tried again.
            if (errno == EINTR) {
                continue;
            }
            // A folder can get this far, since it opens read-only and fails only when read.
            throw IOError(
                Format("cannot read '{}': {}", path, std::generic_category().message(errno)));
        }
        // Zero marks the end of the file. An empty file ends here without a call to `consume`, so
        // its digest is that of no bytes. Short reads need no care, as `count` is passed on.
        if (count == 0) {
            return;
        }
        consume(buffer, static_cast<size_t>(count));
    }
}

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

/// One digest computation over data given in pieces.
class Hasher {
public:
    explicit Hasher(const EVP_MD* algorithm) : m_Context(EVP_MD_CTX_new()) {
        // The member is already constructed when this throws, so its deleter still frees the
        // context.
        if (!m_Context || EVP_DigestInit_ex(m_Context.get(), algorithm, nullptr) != 1) {
            throw InvalidOperationError("the digest could not be started");
        }
    }
    void Update(const uint8_t* data, size_t size) {
        if (EVP_DigestUpdate(m_Context.get(), data, size) != 1) {
            throw InvalidOperationError("the digest could not be updated");
        }
    }
    // `N` must be the algorithm's own size, 16 for MD5 and 32 for SHA-256: OpenSSL writes the full
    // digest before `length` is compared. The context is not started again, so a Hasher gives one
    // result.
    template <size_t N>
    std::array<uint8_t, N> Finish() {
        std::array<uint8_t, N> value{};
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(m_Context.get(), value.data(), &length) != 1 || length != N) {
            throw InvalidOperationError("the digest could not be finished");
        }
        return value;
    }

private:
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> m_Context;
};

template <size_t N>
std::array<uint8_t, N> HashBytes(const EVP_MD* algorithm, std::span<const uint8_t> bytes) {
    Hasher hasher(algorithm);
    hasher.Update(bytes.data(), bytes.size());
    return hasher.Finish<N>();
}

template <size_t N>
std::array<uint8_t, N> HashFile(const EVP_MD* algorithm, std::string_view path) {
    Hasher hasher(algorithm);
    ForEachBlock(path, [&](const uint8_t* data, size_t size) { hasher.Update(data, size); });
    return hasher.Finish<N>();
}

// Views the characters in place without copying, so the text must outlive the span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

Digest::Md5Value Digest::Md5(std::span<const uint8_t> bytes) {
    return HashBytes<16>(EVP_md5(), bytes);
}

Digest::Md5Value Digest::Md5(std::string_view text) {
    return Md5(BytesOf(text));
}

Digest::Md5Value Digest::Md5OfFile(std::string_view path) {
    return HashFile<16>(EVP_md5(), path);
}

Digest::Sha256Value Digest::Sha256(std::span<const uint8_t> bytes) {
    return HashBytes<32>(EVP_sha256(), bytes);
}

Digest::Sha256Value Digest::Sha256(std::string_view text) {
    return Sha256(BytesOf(text));
}

Digest::Sha256Value Digest::Sha256OfFile(std::string_view path) {
    return HashFile<32>(EVP_sha256(), path);
}

Digest::Sha256Value Digest::HmacSha256(std::span<const uint8_t> key,
                                       std::span<const uint8_t> bytes) {
    Sha256Value value{};
    unsigned int length = 0;
    // OpenSSL refuses a null key pointer even for an empty key.
    static const uint8_t emptyKey = 0;
    const uint8_t* keyData = key.empty() ? &emptyKey : key.data();
    // HMAC returns null on failure and otherwise the output buffer, so both the pointer and the
    // written length are checked.
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), bytes.data(), bytes.size(),
             value.data(), &length) == nullptr ||
        length != value.size()) {
        throw InvalidOperationError("the keyed digest could not be computed");
    }
    return value;
}

uint32_t Digest::Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
    if (bytes.empty()) {
        return crc; // zlib answers its initial value for a null buffer.
    }
    // For two pieces a and b, `Crc32(b, Crc32(a))` equals the checksum of a followed by b.
    return static_cast<uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

uint32_t Digest::Crc32OfFile(std::string_view path) {
    // With a null buffer zlib returns its starting value, 0, which is also the result for an empty
    // file.
    uLong crc = crc32_z(0, nullptr, 0);
    ForEachBlock(path, [&](const uint8_t* data, size_t size) { crc = crc32_z(crc, data, size); });
    return static_cast<uint32_t>(crc);
}

std::string Digest::Hex(std::span<const uint8_t> bytes, HexCase letters) {
    const char* digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(bytes.size() * 2, '0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The high four bits come first: 0xAF splits into 10 and 15 and is written as "af" or
        // "AF".
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0xF];
    }
    return text;
}

bool Digest::VerifySignature(std::string_view publicKeyPem, std::span<const uint8_t> bytes,
                             std::span<const uint8_t> signature) {
    // The BIO reads the caller's text in place, with its length given, so the text needs no
    // terminator but must stay alive while the key is parsed.
    std::unique_ptr<BIO, decltype(&BIO_free)> text(
        BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        text ? PEM_read_bio_PUBKEY(text.get(), nullptr, nullptr, nullptr) : nullptr,
        &EVP_PKEY_free);
    if (!key) {
        throw FormatError("the public key is not a PEM public key");
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    int type = EVP_PKEY_base_id(key.get());
    // Ed25519 and Ed448 hash inside the scheme and take no digest.
    const EVP_MD* digest =
        type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448 ? nullptr : EVP_sha256();
    // Some readable keys cannot sign at all, such as X25519 keys, which only agree on secrets.
    // They are refused here, as a `FormatError` and not as a failed check.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, digest, nullptr, key.get()) != 1) {
        throw FormatError("the public key cannot verify signatures");
    }
    // Only 1 means valid. A mismatch gives 0 and a malformed signature may give another value;
    // both come back as false, so exceptions here concern the key and not the signature.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), bytes.data(),
                            bytes.size()) == 1;
}

namespace {

// Writes either half of a key pair as PEM text. The key stays the caller's. With no cipher or
// passphrase given, the private half is written unencrypted.
std::string ToPem(EVP_PKEY* key, bool isPrivate) {
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    int written =
        isPrivate ? PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                  : PEM_write_bio_PUBKEY(out.get(), key);
    if (written != 1) {
        throw InvalidOperationError("a key could not be written as PEM");
    }
    char* data = nullptr;
    long length = BIO_get_mem_data(out.get(), &data);
    // `data` points into the BIO's own memory, so the text is copied out before `out` is freed.
    return std::string(data, static_cast<size_t>(length));
}

} // namespace

Digest::SigningKey Digest::NewSigningKey() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
    if (!key) {
        throw InvalidOperationError("no signing key could be made");
    }
    // The order follows the struct's fields: private key first, then public.
    return {ToPem(key.get(), true), ToPem(key.get(), false)};
}

std::string Digest::PublicKeyOf(std::string_view privateKeyPem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> text(
        BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        text ? PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, nullptr) : nullptr,
        &EVP_PKEY_free);
    if (!key) {
        throw FormatError("the private key is not a PEM private key");
    }
    // The key pair read from the private PEM also holds the public half, so nothing new is
    // generated.
    return ToPem(key.get(), false);
}

Sha256Stream::Sha256Stream() : m_Context(EVP_MD_CTX_new()) {
    auto* context = static_cast<EVP_MD_CTX*>(m_Context);
    if (context == nullptr || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        // The destructor does not run when a constructor throws, so the context is freed here.
        // Freeing null does nothing.
        EVP_MD_CTX_free(context);
        throw InvalidOperationError("no SHA-256 could be started");
    }
}

Sha256Stream::~Sha256Stream() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_Context));
}

void Sha256Stream::Update(std::span<const uint8_t> bytes) {
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_Context), bytes.data(), bytes.size());
}

Digest::Sha256Value Sha256Stream::Final() {
    auto* context = static_cast<EVP_MD_CTX*>(m_Context);
    Digest::Sha256Value value{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, value.data(), &length);
    // Starts the same context over, so the next `Update` belongs to a new digest. A second `Final`
    // straight after the first gives the digest of no bytes.
    EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
    return value;
}

std::vector<uint8_t> Digest::Sign(std::string_view privateKeyPem, std::span<const uint8_t> bytes) {
    std::unique_ptr<BIO, decltype(&BIO_free)> text(
        BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        text ? PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, nullptr) : nullptr,
        &EVP_PKEY_free);
    if (!key) {
        throw FormatError("the private key is not a PEM private key");
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    int type = EVP_PKEY_base_id(key.get());
    // This choice must match the one in `VerifySignature`, or signatures made here would not
    // verify there.
    const EVP_MD* digest =
        type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448 ? nullptr : EVP_sha256();
    size_t length = 0;
    // With a null buffer `EVP_DigestSign` signs nothing and only reports the largest size the
    // signature can have.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, digest, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, bytes.data(), bytes.size()) != 1) {
        throw FormatError("the private key cannot sign");
    }
    std::vector<uint8_t> signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, bytes.data(), bytes.size()) != 1) {
        throw InvalidOperationError("signing failed");
    }
    // The second call sets `length` to the bytes really written. ECDSA signatures vary in length
    // and can be shorter than the size first reported, so the spare tail is cut off.
    signature.resize(length);
    return signature;
}

} // namespace Vantor
