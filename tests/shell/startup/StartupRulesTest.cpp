/*
 * Checks two rules of DefaultStartup that need no scene and no component: which kind of update a
 * version range asks for, and which manifest name a list of resource versions gives. Both are run
 * over tables of cases, and a failing row prints its own input.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "shell/startup/DefaultStartup.h"
#include "shell/startup/ShellStartupTypes.h"

namespace Vantor {
namespace {

TEST(StartupRules, UpdateTypeComesFromTheRangeAgainstTheApplicationVersion) {
    using Type = DefaultStartup::UpdateType;
    struct Case {
        const char* range;
        const char* version;
        Type expected;
    };
    // For the range 1.2.0-1.3.0, version 1.1.9 lies below the lower bound and is forced, 1.2.5
    // lies between the bounds and is optional, and 1.3.0 has reached the upper bound and needs
    // nothing.
    const Case cases[] = {
        {"1.2.0-1.3.0", "1.1.9", Type::Force},
        {"1.2.0-1.3.0", "1.2.5", Type::Optional},
        {"1.2.0-1.3.0", "1.3.0", Type::None},
        {"1.2.0", "1.0.0", Type::None},   // No second part: the check is skipped.
        {"1.2-1.3", "1.0.0", Type::None}, // Not three numbers: compares as equal.
    };
    Log::SetOutput([](LogType, std::string_view) {});
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultStartup::GetUpdateType(c.range, c.version), c.expected)
            << c.range << " " << c.version;
    }
    // The output is shared by the whole process, so the silent one must not outlast this test.
    Log::SetOutput(nullptr);
}

TEST(StartupRules, TheManifestIsNamedByTheEntryOfTheApplicationVersion) {
    std::string current;
    // The last underscore turns into a dot in `current` but stays in the manifest's name.
    EXPECT_EQ(DefaultStartup::ManifestNameFor("1.0.0_5;1.0.1_7", "1.0.1", current), "main_1.0.1_7");
    EXPECT_EQ(current, "1.0.1.7");

    struct Case {
        const char* versions;
        const char* message;
    };
    const Case failures[] = {
        {"", "[DefaultStartup] h5_res_version is null"},
        {"1.0.1", "[DefaultStartup] infoList length error"},
        {"1.0.0_5;1_2_3", "[DefaultStartup] infoList length error"},
        {"1.0.0_5", "[DefaultStartup] res_version is null"},
        {"1.0.1_", "[DefaultStartup] res_version is null"},
        // It becomes part of request paths: only plain versions pass.
        {"1.0.1_../../../../x",
         "[DefaultStartup] res_version \"../../../../x\" is not plain: letters, digits, \".\", "
         "\"_\" and \"-\" only"},
        {"1.0.1_7?x=1", "[DefaultStartup] res_version \"7?x=1\" is not plain: letters, digits, "
                        "\".\", \"_\" and \"-\" only"},
    };
    for (const Case& c : failures) {
        // A refused list must leave the out parameter as it was, so it starts with a value to
        // compare after the throw.
        std::string unchanged = "kept";
        try {
            DefaultStartup::ManifestNameFor(c.versions, "1.0.1", unchanged);
            ADD_FAILURE() << c.versions << " was accepted";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), c.message) << c.versions;
        }
        EXPECT_EQ(unchanged, "kept") << c.versions;
    }
}

} // namespace
} // namespace Vantor
