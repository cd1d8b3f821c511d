/*
 * Covers the script side of the configuration types and the choice of the game cache folder on
 * Android. The first test runs a sweep of calls over a fixed list of types in a Lua state and
 * expects no failures. The second answers the native calls through a recording bridge, then takes
 * the answers away to see the fallback.
 */
#include <gmock/gmock.h>

#include "ConfigFixture.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/script/LuaState.h"
#include "shell/config/AppRepair.h"
#include "shell/config/Delay.h"
#include "shell/config/StartupContants.h"
#include "shell/config/SysModalLogic.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::ConfigTests {
namespace {

using testing::IsEmpty;

class ConfigScriptTest : public ConfigTest {};

TEST_F(ConfigScriptTest, WrongCallsFromScriptsAreErrorsNeverCrashes) {
    // A loopback address, so a request that a swept call sends to this domain stays on the
    // machine.
    LoadAppConfig({"127.0.0.1:1"});
    AppConfigManager::Initialize();
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        for (const TypeInfo* mine :
             {&TypeOf<AppConfig>(), &TypeOf<AppConfigManager>(), &TypeOf<AgeConfig>(),
              &TypeOf<WriteData>(), &TypeOf<SysModalLogic>(), &TypeOf<Delay>(),
              &TypeOf<DelayVariable>(), &TypeOf<AppRepair>(), &TypeOf<ExceptionErrorCodes>(),
              &TypeOf<StartupContants>(), &TypeOf<IClientConfigListener>()}) {
            // Compares addresses, which relies on TypeOf returning the same object for a type each
            // time.
            if (&type == mine) {
                return true;
            }
        }
        return false;
    });
    // A filter that matched nothing would also give an empty failure list, so the number of calls
    // is checked first.
    EXPECT_GT(result.calls, 200);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_TRUE(state.IsOpen());
    state.Close();
}

TEST_F(ConfigScriptTest, OnAPhoneTheGameCacheLiesInTheInternalFilesFolder) {
    auto bridge = MakeRef<RecordingNativeBridge>();
    NativeBridge::Install(bridge);
    NativeObject activity = bridge->MakeObject("android.app.Activity");
    NativeObject files = bridge->MakeObject("java.io.File");
    // The three answers form a chain: the static field gives the activity, getFilesDir gives the
    // file object, and getAbsolutePath gives root/internal. The expected path is that folder plus
    // "/gamecache/".
    bridge->AnswerField("com.vantor.core.MainActivity", "currentActivity", activity);
    bridge->Answer(activity, "getFilesDir", files);
    bridge->Answer(files, "getAbsolutePath", (root / "internal").string());
    // Has to be set before Initialize, which picks the folder.
    Application::SetPlatform(RuntimePlatform::Android);
    LoadAppConfig({});
    AppConfigManager::Initialize();
    EXPECT_EQ(AppConfigManager::GameCacheHomePath, (root / "internal").string() + "/gamecache/");
    EXPECT_TRUE(std::filesystem::is_directory(root / "internal" / "gamecache"));

    // Without an answer the persistent folder stays, and the failure is logged.
    NativeBridge::Install(MakeRef<RecordingNativeBridge>());
    AppConfigManager::Initialize();
    EXPECT_EQ(AppConfigManager::GameCacheHomePath,
              Application::persistentDataPath() + "/gamecache/");
    EXPECT_TRUE(Logged("no internal files folder"));
    // The fixture's TearDown resets neither the platform nor the bridge, so the test does it here
    // to keep later tests off Android.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    NativeBridge::Install(nullptr);
}

} // namespace
} // namespace Vantor::ConfigTests
