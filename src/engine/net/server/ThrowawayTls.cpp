/*
 * Makes a certificate authority and a server certificate with OpenSSL, then uses them to speak TLS
 * over accepted sockets. The constructor works in a fixed order: the authority's key and
 * self-signed certificate come first, because the server certificate takes its issuer name and
 * signature from them, and the shared `SSL_CTX` is filled last. `Accept` derives one `SSL` per
 * socket from that context and hands it to a channel once the handshake is done. A failure while
 * building throws `NetworkError` through `Fail`, while a failed handshake only gives null.
 */
#include "engine/net/server/ThrowawayTls.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

// Taking the free function as a template value gives each OpenSSL type its own deleter class, with
// no function pointer to store.
template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};

using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;

[[noreturn]] void Fail(std::string_view step) {
    unsigned long code = ERR_get_error();
    char text[256] = "unknown error";
    // An empty queue gives code 0, and then "unknown error" stands.
    if (code != 0) {
        ERR_error_string_n(code, text, sizeof(text));
    }
    // `ERR_get_error` removed only the oldest entry; the rest would otherwise be blamed for a
    // later failure on this thread.
    ERR_clear_error();
    throw NetworkError(
        Format("Could not make the local server's certificates ({}): {}", step, text));
}

// Accepts any positive result, not just 1, because `X509_sign` returns the size of the signature.
void Check(int result, std::string_view step) {
    if (result <= 0) {
        Fail(step);
    }
}

KeyPtr MakeKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key) {
        Fail("key");
    }
    return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // "hash" reads the subject's public key and "keyid:always" the issuer's key identifier through
    // this context, so both must be set before the extension is made.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) {
        Fail("extension");
    }
    // The certificate stores a copy, so the extension is freed whether or not adding worked, and
    // the result is checked only after that.
    int added = X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
    Check(added, "extension");
}

/// A certificate for `key` named `commonName`; self-signed when `issuer` is null.
CertificatePtr MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer,
                               EVP_PKEY* issuerKey, bool altNames = true) {
    CertificatePtr certificate(X509_new());
    if (!certificate) {
        Fail("certificate");
    }
    X509* cert = certificate.get();
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    Check(X509_set_version(cert, 2), "version");
    std::unique_ptr<BIGNUM, Deleter<BN_free>> serial(BN_new());
    // At most 63 random bits keep the serial positive and within eight bytes.
    Check(BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY), "serial");
    if (BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert)) == nullptr) {
        Fail("serial");
    }
    // An hour back, so that a clock a little behind still accepts it.
    if (X509_gmtime_adj(X509_getm_notBefore(cert), -3600) == nullptr ||
        X509_gmtime_adj(X509_getm_notAfter(cert), 30L * 24 * 3600) == nullptr) {
        Fail("validity");
    }
    Check(X509_set_pubkey(cert, key), "public key");
    X509_NAME* name = X509_get_subject_name(cert);
    Check(X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>("Vantor"), -1, -1, 0),
          "name");
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0),
          "name");
    bool selfSigned = issuer == nullptr;
    X509* signer = selfSigned ? cert : issuer;
    Check(X509_set_issuer_name(cert, X509_get_subject_name(signer)), "issuer");
    // The order matters for the authority: it is its own issuer, so its subject identifier must
    // exist before the authority identifier can copy it.
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    AddExtension(cert, signer, NID_authority_key_identifier, "keyid:always");
    if (selfSigned) {
        // `pathlen:0` lets the authority sign server certificates but no further authorities.
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        if (altNames) {
            AddExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        }
    }
    // Signing comes last because the signature covers every field and extension set above.
    Check(X509_sign(cert, selfSigned ? key : issuerKey, EVP_sha256()), "signature");
    return certificate;
}

std::string ToPem(X509* certificate) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), certificate) != 1) {
        Fail("PEM");
    }
    char* data = nullptr;
    // `data` points into the BIO's own buffer without a terminator, so the bytes are copied by
    // size before `bio` is freed.
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

// Owns an `SSL` whose handshake is complete. Freeing it leaves the descriptor open, since
// `SSL_set_fd` attaches it without passing ownership.
class TlsChannel final : public Channel {
public:
    TlsChannel(int fd, SSL* ssl) : Channel(fd), m_Ssl(ssl) {}
    ~TlsChannel() override { SSL_free(m_Ssl); }

    size_t Read(char* data, size_t size) override {
        int got = SSL_read(m_Ssl, data, static_cast<int>(std::min<size_t>(size, 1 << 30)));
        // A closed connection and an error both come back as 0.
        return got > 0 ? static_cast<size_t>(got) : 0;
    }

    bool Write(const char* data, size_t size) override {
        // `SSL_write` takes an `int`, so large buffers go in parts: 3 GiB takes at least three
        // rounds of 1 << 30 bytes. On false, some of the data may already have been sent.
        while (size > 0) {
            int part = static_cast<int>(std::min<size_t>(size, 1 << 30));
            int sent = SSL_write(m_Ssl, data, part);
            if (sent <= 0) {
                return false;
            }
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }

    // Sends the closing alert without waiting for the peer's own.
    void Finish() override { SSL_shutdown(m_Ssl); }

private:
    SSL* m_Ssl;
};

} // namespace

struct ThrowawayTls::Context {
    std::unique_ptr<SSL_CTX, Deleter<SSL_CTX_free>> ssl;
};

ThrowawayTls::ThrowawayTls(bool altNames) : m_Context(std::make_unique<Context>()) {
    KeyPtr authorityKey = MakeKey();
    CertificatePtr authority =
        MakeCertificate(authorityKey.get(), "Vantor local authority", nullptr, nullptr);
    KeyPtr serverKey = MakeKey();
    CertificatePtr server = MakeCertificate(serverKey.get(), "127.0.0.1", authority.get(),
                                            authorityKey.get(), altNames);
    m_AuthorityPem = ToPem(authority.get());

    m_Context->ssl.reset(SSL_CTX_new(TLS_server_method()));
    SSL_CTX* ssl = m_Context->ssl.get();
    if (ssl == nullptr) {
        Fail("context");
    }
    Check(SSL_CTX_set_min_proto_version(ssl, TLS1_2_VERSION), "protocol");
    // The context takes its own references to the certificates and the key, so the local pointers
    // may free theirs when the constructor ends.
    Check(SSL_CTX_use_certificate(ssl, server.get()), "server certificate");
    Check(SSL_CTX_add1_chain_cert(ssl, authority.get()), "chain");
    Check(SSL_CTX_use_PrivateKey(ssl, serverKey.get()), "server key");
    Check(SSL_CTX_check_private_key(ssl), "server key");
}

ThrowawayTls::~ThrowawayTls() = default;

std::unique_ptr<Channel> ThrowawayTls::Accept(int fd) {
    SSL* ssl = SSL_new(m_Context->ssl.get());
    if (ssl == nullptr) {
        ERR_clear_error();
        return nullptr;
    }
    // On failure the `SSL` is freed here but `fd` stays with the caller.
    if (SSL_set_fd(ssl, fd) != 1 || SSL_accept(ssl) != 1) {
        // A client that does not trust the authority hangs up here; that is its right.
        ERR_clear_error();
        SSL_free(ssl);
        return nullptr;
    }
    return std::make_unique<TlsChannel>(fd, ssl);
}

} // namespace Vantor
