/*
 * Drives CredentialStore through its fallback to memory, capturing the log to check what it says
 * and what it must not contain. The environment is changed before the first call to the store, so
 * that the store finds no session bus.
 */
#include "engine/os/CredentialStore.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::Not;

// Without a D-Bus session, as on build machines, secrets live in memory, the log says so once,
// and no secret reaches the log.
TEST(CredentialStore, WithoutAKeyringKeepsSecretsInMemoryAndSaysSoOnce) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // A session bus may also be found through a socket in this folder, so it points to the test
    // folder instead.
    setenv("XDG_RUNTIME_DIR", std::getenv("VANTOR_TEST_DIR"), 1);
    std::vector<std::string> logged;
    Log::SetOutput([&](LogType, std::string_view text) { logged.emplace_back(text); });

    // The explicit length of 11 keeps the zero byte and the seven characters after it; a plain
    // literal would end after three.
    const std::string token("tok\0en-1234", 11);
    EXPECT_EQ(CredentialStore::Get("account"), std::nullopt);
    CredentialStore::Set("account", token);
    CredentialStore::Set("other", "second");
    EXPECT_EQ(CredentialStore::Get("account"), token);
    CredentialStore::Set("account", "replaced");
    EXPECT_EQ(CredentialStore::Get("account"), "replaced");
    EXPECT_TRUE(CredentialStore::Remove("account"));
    EXPECT_FALSE(CredentialStore::Remove("account"));
    EXPECT_EQ(CredentialStore::Get("account"), std::nullopt);
    EXPECT_EQ(CredentialStore::Get("other"), "second");
    EXPECT_FALSE(CredentialStore::IsPersistent());

    EXPECT_THROW(CredentialStore::Set("", "x"), ArgumentError);
    EXPECT_THROW(CredentialStore::Get(std::string("a\0b", 3)), ArgumentError);

    // The handler refers to the local vector, so it is taken out before that vector goes away.
    Log::SetOutput(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("memory"));
    for (const std::string& line : logged) {
        // The first three letters are enough to catch a token that was cut at its zero byte.
        EXPECT_THAT(line, Not(HasSubstr("tok")));
        EXPECT_THAT(line, Not(HasSubstr("second")));
    }
}

} // namespace
} // namespace Vantor
