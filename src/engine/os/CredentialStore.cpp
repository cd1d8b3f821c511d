/*
 * Keeps secrets in the desktop keyring through libsecret, or in a map in memory when the keyring
 * cannot be used. The public functions check the key and pass it to one `Store`, which picks its
 * mode at first use. The first keyring error switches it to memory for the rest of the run, and
 * the failing call then completes against the map.
 */
#include "engine/os/CredentialStore.h"

#include <cstdlib>
#include <libsecret/secret.h>
#include <map>
#include <sys/stat.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"

namespace Vantor {

namespace {

// The attribute names must match those passed in the store, lookup and clear calls, and the entry
// with a null name ends the list. It is static because the calls take its address.
const SecretSchema& Schema() {
    static const SecretSchema schema = {"com.vantor.Credential",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return schema;
}

/// Whether a D-Bus session can be reached without starting one: the library would otherwise
/// try to launch a bus of its own.
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // A variable that is set but empty counts as unset, here and for the runtime folder below.
    if (address && *address) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        return false;
    }
    struct stat info {};
    std::string socket = std::string(runtime) + "/bus";
    // The bus may listen at the conventional place without the address variable being set; an
    // ordinary file of that name does not count.
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

class Store {
public:
    static Store& Instance() {
        static Store store;
        return store;
    }

    void Set(std::string_view key, std::string_view secret) {
        if (UseKeyring()) {
            std::string name(key);
            // Read afresh at each call, so changing the application's identifier changes which
            // keyring entries are seen.
            std::string application = Application::identifier();
            std::string label = Format("{} credential {}", application, key);
            // Stored with an explicit length as binary, so a secret, unlike a key, may contain NUL
            // characters.
            SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()),
                                                  "application/octet-stream");
            GError* error = nullptr;
            gboolean stored = secret_password_store_binary_sync(
                &Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr, &error,
                "application", application.c_str(), "key", name.c_str(), nullptr);
            secret_value_unref(value);
            if (stored) {
                return;
            }
            FallBack(error);
        }
        // The old secret is overwritten first, because assigning a longer one may free its buffer
        // with the contents still in it. A new key gets an empty entry, for which this does
        // nothing.
        Wipe(m_Memory[std::string(key)]);
        m_Memory[std::string(key)].assign(secret);
    }

    std::optional<std::string> Get(std::string_view key) {
        if (UseKeyring()) {
            std::string name(key);
            std::string application = Application::identifier();
            GError* error = nullptr;
            SecretValue* value = secret_password_lookup_binary_sync(
                &Schema(), nullptr, &error, "application", application.c_str(), "key", name.c_str(),
                nullptr);
            // A null value alone does not tell a failure from an absent key. Without an error it
            // means the keyring has no such entry, and the map is not consulted.
            if (!error) {
                if (!value) {
                    return std::nullopt;
                }
                gsize length = 0;
                const gchar* bytes = secret_value_get(value, &length);
                // Copied before the release, since the bytes belong to `value`.
                std::string secret(bytes, length);
                secret_value_unref(value);
                return secret;
            }
            FallBack(error);
        }
        // The map holds only what was set since the store went to memory, so secrets saved in the
        // keyring earlier are not found here.
        auto found = m_Memory.find(key);
        if (found == m_Memory.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    bool Remove(std::string_view key) {
        if (UseKeyring()) {
            std::string name(key);
            std::string application = Application::identifier();
            GError* error = nullptr;
            gboolean removed =
                secret_password_clear_sync(&Schema(), nullptr, &error, "application",
                                           application.c_str(), "key", name.c_str(), nullptr);
            // Without an error the result says whether an entry was there to remove; only a failed
            // call goes on to the map.
            if (!error) {
                return removed;
            }
            FallBack(error);
        }
        auto found = m_Memory.find(key);
        if (found == m_Memory.end()) {
            return false;
        }
        Wipe(found->second);
        m_Memory.erase(found);
        return true;
    }

    // May itself settle the mode and log the warning. True means that a session bus was found and
    // no keyring call has failed so far, so the answer can later turn false.
    bool IsPersistent() { return UseKeyring(); }

private:
    enum class Mode { Undecided, Keyring, Memory };

    bool UseKeyring() {
        // Decided once. From here the mode can only move from keyring to memory, never back, which
        // also keeps the warning to one per run.
        if (m_Mode == Mode::Undecided) {
            if (HasSessionBus()) {
                m_Mode = Mode::Keyring;
            } else {
                m_Mode = Mode::Memory;
                Log::Warning("[CredentialStore] no keyring: there is no D-Bus session, so "
                             "credentials are kept in memory and forgotten when the program ends");
            }
        }
        return m_Mode == Mode::Keyring;
    }

    /// A keyring that fails once is not asked again in this run.
    void FallBack(GError* error) {
        // Takes ownership of the error, which may be null; the message is copied before the error
        // that holds it is freed.
        std::string why = error && error->message ? error->message : "unknown error";
        if (error) {
            g_error_free(error);
        }
        m_Mode = Mode::Memory;
        Log::Warning(Format("[CredentialStore] no keyring: {}; credentials are kept in memory and "
                            "forgotten when the program ends",
                            why));
    }

    /// Overwrites a secret before its memory is given back.
    static void Wipe(std::string& secret) {
        // Volatile, so that the compiler does not drop these writes as having no later reader.
        volatile char* bytes = secret.data();
        for (size_t i = 0; i < secret.size(); ++i) {
            bytes[i] = 0;
        }
    }

    Mode m_Mode = Mode::Undecided;
    // The transparent comparison lets `find` take a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> m_Memory;
};

/// Keys are attributes of the keyring, which end at a NUL.
void CheckKey(std::string_view key) {
    // Passed on as a C string, "a\0b" would be cut to "a" and share an entry with it. The check
    // comes before the store is chosen, so the same keys are accepted in both modes.
    if (key.empty() || key.find('\0') != std::string_view::npos) {
        throw ArgumentError("a credential's key must be a non-empty text without NUL characters");
    }
}

} // namespace

void CredentialStore::Set(std::string_view key, std::string_view secret) {
    CheckKey(key);
    Store::Instance().Set(key, secret);
}

std::optional<std::string> CredentialStore::Get(std::string_view key) {
    CheckKey(key);
    return Store::Instance().Get(key);
}

bool CredentialStore::Remove(std::string_view key) {
    CheckKey(key);
    return Store::Instance().Remove(key);
}

bool CredentialStore::IsPersistent() {
    return Store::Instance().IsPersistent();
}

} // namespace Vantor
