#pragma once

#include <memory>
#include <string>

#include "engine/net/server/Channel.h"

namespace Vantor {

/// The TLS side of the local server: a certificate authority made for one run, and a certificate
/// for 127.0.0.1 and "localhost" that it signed. The keys live in memory only.
class ThrowawayTls {
public:
    /// Makes the keys and certificates; `NetworkError` when OpenSSL fails. Without `altNames`
    /// the server's certificate names its address in its common name only, as old ones did.
    explicit ThrowawayTls(bool altNames = true);
    ~ThrowawayTls();
    ThrowawayTls(const ThrowawayTls&) = delete;
    ThrowawayTls& operator=(const ThrowawayTls&) = delete;

    /// The authority's certificate, for clients to trust.
    const std::string& AuthorityPem() const noexcept { return m_AuthorityPem; }
    /// Runs the handshake on an accepted socket; null when it fails (the socket stays open).
    std::unique_ptr<Channel> Accept(int fd);

private:
    struct Context;
    std::unique_ptr<Context> m_Context;
    std::string m_AuthorityPem;
};

} // namespace Vantor
