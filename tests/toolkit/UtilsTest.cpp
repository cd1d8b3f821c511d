/*
 * Checks the general helpers: platform names, constants, array and layer tests, command line
 * lookups, walks over enumerations, filled textures and the local address. The command line test
 * sets process-wide state and clears it again, so later tests see a plain interactive run. The
 * enumeration test registers the system types before it walks them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"
#include "engine/os/Application.h"
#include "engine/os/OsTypes.h"
#include "engine/reflect/Registry.h"
#include "toolkit/Constant.h"
#include "toolkit/Utils.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

TEST(Utils, PlatformNames) {
    EXPECT_EQ(Utils::GetPlatformName(RuntimePlatform::Android), "Android");
    EXPECT_EQ(Utils::GetPlatformName(RuntimePlatform::IPhonePlayer), "iOS");
    EXPECT_EQ(Utils::GetPlatformName(RuntimePlatform::LinuxPlayer), "PC");
    // Holds because the tests run on a desktop system, and the desktop players share the name
    // "PC".
    EXPECT_EQ(Utils::CurrentPlatformName(), "PC");
    EXPECT_EQ(Utils::GetPlatformId("Android", RuntimePlatform::OSXPlayer),
              RuntimePlatform::Android);
    // Names match by exact case, so "android" is unknown and the fallback platform comes back.
    EXPECT_EQ(Utils::GetPlatformId("android", RuntimePlatform::OSXPlayer),
              RuntimePlatform::OSXPlayer);
    EXPECT_EQ(Constant::EmptyHashStr, std::string(32, '0'));
    EXPECT_EQ(Constant::EmptyHash.ToString(), Constant::EmptyHashStr);
    EXPECT_EQ(Constant::SupportPlatformNames[2], "PC");
    // Compared without tolerance: the two factors have to be exact inverses.
    EXPECT_EQ(Constant::CONVERSION_FACTOR_B2M * double(Constant::CONVERSION_FACTOR_M2B), 1.0);
    EXPECT_TRUE(Constant::UTF8WithoutBOM.GetPreamble().empty());
    EXPECT_EQ(Constant::UTF8WithoutBOM.GetBytes("a\xFF").size(), 4u); // U+FFFD replaces the byte.
}

TEST(Utils, ArraysAndLayers) {
    std::vector<std::string> empty = {"", ""};
    std::vector<std::string> one = {"", "x"};
    // An array is valid once one of its strings has content; a list of empty strings fails like a
    // null pointer.
    EXPECT_FALSE(Utils::IsValidArray(&empty));
    EXPECT_TRUE(Utils::IsValidArray(&one));
    EXPECT_FALSE(Utils::IsValidArray(nullptr));
    EXPECT_EQ(Utils::GetLayerMask(nullptr), 1);
    std::vector<std::string> layers = {"Default", "UI"};
    // Default is layer 0 and UI is layer 5, so the mask is 1 + 32 = 33. A null list above gives
    // the Default bit alone.
    EXPECT_EQ(Utils::GetLayerMask(&layers), 1 | (1 << 5));
    EXPECT_FALSE(Utils::MakeLink("w", "s", "t", true));
    EXPECT_FALSE(Utils::MakeLinkByFullPath("s", "t", false));
}

TEST(Utils, CommandLineArguments) {
    EXPECT_EQ(Utils::GetCommandLineArgByKey("-out", "d", "-out x"), "x");
    // A word that starts with a dash is the next option, not a value, so the default is returned,
    // as it is when the key comes last.
    EXPECT_EQ(Utils::GetCommandLineArgByKey("-out", "d", "-out -v"), "d");
    EXPECT_EQ(Utils::GetCommandLineArgByKey("-out", "d", "-v -out"), "d");
    EXPECT_TRUE(Utils::CheckCommandLineArgs("-v", false, "-out -v"));
    // The default of true is ignored once a line is given; it counts only in the next call, which
    // has none.
    EXPECT_FALSE(Utils::CheckCommandLineArgs("-q", true, "-out -v"));
    EXPECT_TRUE(Utils::CheckCommandLineArgs("-q", true));

    // In batch mode the process's own arguments count, and the simulated line does not.
    Application::SetBatchMode(true);
    Application::SetCommandLineArgs({"vantor-player", "-out", "real"});
    EXPECT_EQ(Utils::GetCommandLineArgByKey("-out", "d", "-out simulated"), "real");
    Application::SetBatchMode(false);
    Application::SetCommandLineArgs({});
}

TEST(Utils, WalksEnumerations) {
    RegisterOsTypes();
    std::vector<RuntimePlatform> seen;
    auto record = [&](RuntimePlatform platform) { seen.push_back(platform); };
    Utils::ForeachEnum<RuntimePlatform>(record);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.front(), RuntimePlatform::LinuxPlayer);
    // The callback appends, so the first walk has to be cleared away.
    seen.clear();
    std::vector<RuntimePlatform> excludes = {RuntimePlatform::Android};
    // The comparison sorts by descending number, and leaving out Android reduces five values to
    // four.
    Utils::ForeachEnum<RuntimePlatform>(
        record, [](RuntimePlatform a, RuntimePlatform b) { return int(a) > int(b); }, &excludes);
    EXPECT_EQ(seen, (std::vector<RuntimePlatform>{
                        RuntimePlatform::IPhonePlayer, RuntimePlatform::OSXPlayer,
                        RuntimePlatform::WindowsPlayer, RuntimePlatform::LinuxPlayer}));
    // An empty callback is accepted and does nothing.
    Utils::ForeachEnum<RuntimePlatform>({});
}

TEST(Utils, MakesFilledTexturesAndFindsTheLocalAddress) {
    Ref<Texture2D> texture = Utils::CreateTexture2D(3, 2, Color(1, 0, 0, 1), false);
    EXPECT_EQ(texture->width(), 3);
    // The last column of the last row shows that the fill reaches the far corner.
    EXPECT_EQ(texture->GetPixel(2, 1), Color(1, 0, 0, 1));
    // Whatever the host's name resolves to, the answer is an address of the family or empty.
    std::string v4 = Utils::GetLocalIP(false);
    EXPECT_TRUE(v4.empty() || v4.find('.') != std::string::npos) << v4;
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
