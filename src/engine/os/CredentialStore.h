#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

/// Secrets that the player keeps between runs (sign-in tokens, account passwords), held in the
/// desktop's keyring through the Secret Service, never in a plain file. Entries belong to the
/// application's identifier and are found by key.
///
/// Without a keyring (no D-Bus session, as on build machines, or a session without the
/// service) secrets are kept in memory for this run only, and the log says so once. Secrets
/// never appear in the log.
class CredentialStore {
public:
    static void Set(std::string_view key, std::string_view secret);
    /// Absent when nothing is stored under the key.
    static std::optional<std::string> Get(std::string_view key);
    /// Returns whether something was stored under the key.
    static bool Remove(std::string_view key);

    /// Whether secrets reach a keyring; false while they are kept in memory.
    static bool IsPersistent();
};

} // namespace Vantor
