/*
 * Tests the process-wide settings of Application together with Process, Clipboard and the script
 * view of them. As that state is static, the fixture resets the folders and captures the log
 * before each test, and tests that switch the platform or install a bridge or clipboard backend
 * put it back. External programs are replaced by a shell script placed first on PATH, which
 * reports its arguments through a named pipe. ApplicationScriptTest adds a Lua state to the same
 * fixture and checks that scripts and C++ see the same values.
 */
#include "engine/os/Application.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/os/Clipboard.h"
#include "engine/os/File.h"
#include "engine/os/OsTypes.h"
#include "engine/os/Process.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/os/SystemInfo.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneTypes.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests do not meet each other's files.
        folder = std::string(std::getenv("VANTOR_TEST_DIR")) + "/" +
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        Directory::Create(folder);
        Application::SetDataRoot(folder + "/root");
        // Empty paths drop what an earlier test set, so the folders follow the data root again.
        Application::SetDataPath("");
        Application::SetPersistentDataPath("");
        Application::SetTemporaryCachePath("");
        // Keeps only what is above plain logging, so a test can assert that nothing was complained
        // about.
        Log::SetOutput([this](LogType type, std::string_view text) {
            if (type != LogType::Log) {
                logged.emplace_back(text);
            }
        });
    }
    // The callback holds a pointer to this fixture and must be gone before the fixture is
    // destroyed.
    void TearDown() override { Log::SetOutput(nullptr); }

    /// A stand-in for a program on PATH that writes its arguments, one a line, into a pipe that
    /// the test reads: reading waits for the program without sleeping.
    std::string FakeProgram(const std::string& name) {
        std::string bin = folder + "/bin";
        Directory::Create(bin);
        std::string pipe = folder + "/arguments";
        // mkfifo fails on a path that exists, so a test can call this only once per folder.
        EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        std::string script = bin + "/" + name;
        // The redirection covers the whole loop, so the pipe is opened once and the reader meets
        // the end of file only after the last argument.
        File::WriteAllText(script,
                           "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + pipe +
                               "'\n");
        EXPECT_EQ(::chmod(script.c_str(), 0755), 0);
        // The new folder goes first so that it shadows a real program of the same name. The rest
        // stays, as other programs must still be found.
        std::string path = bin + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
        setenv("PATH", path.c_str(), 1);
        return pipe;
    }

    // Splits at newlines and drops any text after the last one: "a\nb\n" gives "a" and "b". An
    // argument that itself holds a newline would come back as two.
    static std::vector<std::string> ReadLines(const std::string& pipe) {
        std::string text = File::ReadAllText(pipe); // Blocks until the program has written.
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    }

    std::string folder;
    std::vector<std::string> logged;
};

// A relative data root (the player's default) is made absolute at once.
TEST_F(ApplicationTest, ARelativeDataRootIsMadeAbsolute) {
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Application::SetDataRoot("data/./run");
    // Restored before the root is read: a root resolved only on reading would come out under the
    // wrong folder.
    std::filesystem::current_path(before);
    EXPECT_EQ(Application::dataRoot(),
              (std::filesystem::path(folder) / "data/run").lexically_normal().string());
}

TEST_F(ApplicationTest, FoldersLieUnderTheDataRoot) {
    // The trailing slashes must go, or the paths built from the root would contain "//".
    Application::SetDataRoot(folder + "/custom//");
    EXPECT_EQ(Application::dataRoot(), folder + "/custom");
    EXPECT_EQ(Application::persistentDataPath(), folder + "/custom/persistent");
    EXPECT_EQ(Application::temporaryCachePath(), folder + "/custom/cache");
    EXPECT_EQ(Application::dataPath(), folder + "/custom/data");
    EXPECT_EQ(Application::streamingAssetsPath(), folder + "/custom/data/StreamingAssets");
    // Nothing in the test creates these folders, so they must come from the calls above.
    EXPECT_TRUE(Directory::Exists(folder + "/custom/persistent"));
    EXPECT_TRUE(Directory::Exists(folder + "/custom/cache"));

    // A path set explicitly wins over the data root, and StreamingAssets moves along with it.
    Application::SetDataPath(folder + "/app/");
    EXPECT_EQ(Application::streamingAssetsPath(), folder + "/app/StreamingAssets");
    Application::SetPersistentDataPath(folder + "/saves");
    EXPECT_EQ(Application::persistentDataPath(), folder + "/saves");
    EXPECT_TRUE(Directory::Exists(folder + "/saves"));
}

TEST(ApplicationRoot, DefaultsToTheUsersDataFolder) {
    struct Row {
        const char* xdg; ///< Null: unset.
        const char* home;
        const char* root;
    };
    // XDG_DATA_HOME counts only when it is an absolute path. Unset, empty or relative, it gives
    // way to ".local/share" under HOME.
    for (const Row& row : std::vector<Row>{
             {"/srv/xdg", "/home/ann", "/srv/xdg/vantor"},
             {nullptr, "/home/ann", "/home/ann/.local/share/vantor"},
             {"relative/xdg", "/home/ann", "/home/ann/.local/share/vantor"},
             {"", "/home/bob", "/home/bob/.local/share/vantor"},
         }) {
        // An empty root asks for the default again, so each row is worked out from its own
        // environment.
        Application::SetDataRoot("");
        if (row.xdg) {
            setenv("XDG_DATA_HOME", row.xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        setenv("HOME", row.home, 1);
        EXPECT_EQ(Application::dataRoot(), row.root) << (row.xdg ? row.xdg : "unset");
    }
}

TEST_F(ApplicationTest, PlatformAndMobileFlagsAreSettable) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    // The explicit flag beats the platform, which is still Android here.
    Application::SetIsMobilePlatform(false);
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::version().empty());
    Application::SetVersion("2.4.0");
    EXPECT_EQ(Application::version(), "2.4.0");
    // Zero is not kept as a rate: it reads back as -1.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::isPlaying()); // Until the player says so.
    Application::SetIsPlaying(true);
    EXPECT_TRUE(Application::isPlaying());
}

TEST_F(ApplicationTest, ReachabilityComesFromTheInterfaces) {
    // Builds an interface that would count as connected. The rows below then take away one
    // property at a time.
    auto up = [](const char* name, bool loopback = false) {
        return NetworkInterfaceFacts{name, true, true, loopback, true};
    };
    NetworkInterfaceFacts down = up("eth0");
    down.running = false;
    // Has a link but no address that reaches beyond it, which is not enough to count as reachable.
    NetworkInterfaceFacts linkOnly = up("wlan0");
    linkOnly.routableAddress = false;
    struct Row {
        std::vector<NetworkInterfaceFacts> interfaces;
        NetworkReachability reachability;
    };
    // Loopback never counts, and names such as "wwan0" and "rmnet_data0" mean carrier data. In the
    // last row the local network wins although the carrier interface is listed first.
    for (const Row& row : std::vector<Row>{
             {{}, NetworkReachability::NotReachable},
             {{up("lo", true)}, NetworkReachability::NotReachable},
             {{up("lo", true), down, linkOnly}, NetworkReachability::NotReachable},
             {{up("lo", true), up("eth0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
             {{up("wwan0")}, NetworkReachability::ReachableViaCarrierDataNetwork},
             {{up("rmnet_data0"), up("wlan0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
         }) {
        EXPECT_EQ(Application::ReachabilityOf(row.interfaces), row.reachability)
            << row.interfaces.size();
    }
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    // Clears the forced value, so the next call looks at the real interfaces. Its result depends
    // on the machine and is not checked.
    Application::SetInternetReachability(std::nullopt);
    Application::internetReachability(); // Reads this machine's interfaces without failing.
}

TEST_F(ApplicationTest, ProcessesGetEachArgumentWhole) {
    std::string pipe = FakeProgram("show-arguments");
    // Each of these would be split, expanded or run by a shell, so getting them back unchanged
    // shows that none is involved.
    std::vector<std::string> arguments = {"two words", "$(touch pwned)", "; rm -rf /",
                                          "'\"`",      "--option",       "ünï"};
    int child = Process::Spawn("show-arguments", arguments);
    // Must come before Wait: the program blocks on opening the pipe until someone reads, so
    // waiting first would never end.
    EXPECT_THAT(ReadLines(pipe), testing::ElementsAreArray(arguments));
    EXPECT_EQ(Process::Wait(child), 0);
    // Would exist in the working folder if "$(touch pwned)" had been run.
    EXPECT_FALSE(File::Exists("pwned"));
    // A missing program is reported by Spawn itself, not later through the exit code.
    EXPECT_THROW(Process::Spawn("no-such-program-anywhere", {}), IOError);
    // The length is given because the literal would otherwise end at the NUL. Program arguments
    // are NUL-terminated, so such a string could only be passed on truncated and is refused
    // instead.
    std::vector<std::string> withNul = {std::string("a\0b", 3)};
    EXPECT_THROW(Process::Spawn("true", withNul), ArgumentError);
    EXPECT_THROW(Process::Wait(child), ArgumentError); // Already reaped.
}

TEST_F(ApplicationTest, OpenURLPassesTheAddressAsOneArgument) {
    std::string pipe = FakeProgram("xdg-open");
    const char* address = "https://example.com/a b?q='x'&r=$(id)";
    // Has to be fatal: if nothing was launched, reading the pipe below would block forever.
    ASSERT_TRUE(Application::OpenURL(address));
    EXPECT_THAT(ReadLines(pipe), ElementsAre(address));
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(ApplicationTest, OpenURLRefusesAddressesThatAHandlerWouldMisread) {
    // A leading dash would be taken for an option by the handler, and control characters are
    // refused wherever they stand.
    for (const char* address : {"", "--help", "-x https://a", "https://a\nb", "https://a\tb"}) {
        EXPECT_FALSE(Application::OpenURL(address)) << address;
    }
    // One complaint for each of the five addresses.
    EXPECT_EQ(logged.size(), 5u);
}

TEST_F(ApplicationTest, OnAPhoneOpenURLGoesThroughTheNativeLayer) {
    auto bridge = MakeRef<RecordingNativeBridge>();
    NativeBridge::Install(bridge);
    Application::SetPlatform(RuntimePlatform::Android);
    // An empty answer still counts as success: only a failing call makes OpenURL return false.
    bridge->Answer("com.vantor.core.MainActivity", "openURL", NativeValue());
    EXPECT_TRUE(Application::OpenURL("https://example.com"));
    auto calls = bridge->CallsTo("com.vantor.core.MainActivity", "openURL");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0].arguments, ElementsAre(NativeValue("https://example.com")));
    bridge->Fail("com.vantor.core.MainActivity", "openURL", "ActivityNotFoundException");
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    // Platform and bridge are static, so without this later tests would go on using the phone's
    // route.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    NativeBridge::Install(nullptr);
}

TEST_F(ApplicationTest, QuitEndsTheLoop) {
    // Only records the request and the exit code; the call returns and the test goes on.
    Application::Quit(3);
    EXPECT_TRUE(Engine::QuitRequested());
    EXPECT_EQ(Engine::ExitCode(), 3);
    Engine::Shutdown();
}

/// A clipboard that the window layer would provide.
class FakeDesktopClipboard final : public ClipboardBackend {
public:
    std::string GetText() override { return text; }
    void SetText(std::string_view value) override { text = value; }
    // Public so that the test can change it behind the Clipboard's back, as another program would.
    std::string text;
};

TEST_F(ApplicationTest, TheClipboardMovesBetweenMemoryAndABackend) {
    // No backend is set yet, so the text is held in memory and handed over when one arrives.
    Clipboard::SetText("copied early");
    FakeDesktopClipboard desktop;
    Clipboard::SetBackend(&desktop);
    EXPECT_EQ(desktop.text, "copied early");
    desktop.text = "from another program";
    EXPECT_EQ(Clipboard::GetText(), "from another program");
    // Detaching takes the backend's current text back into memory. It must happen before the local
    // backend goes out of scope, because Clipboard was given its bare address.
    Clipboard::SetBackend(nullptr);
    EXPECT_EQ(Clipboard::GetText(), "from another program");
}

class ApplicationScriptTest : public ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        // Types are registered before the state is created, so it starts out with them known.
        RegisterSceneTypes();
        RegisterOsTypes();
        state.Create();
    }
    // Wraps an expression as a chunk that returns it and converts the first result. If there is
    // none, at(0) throws.
    template <class T>
    T Eval(const std::string& expression) {
        return ScriptCast<T>(state.Run("return " + expression, "test").at(0));
    }
    LuaState state;
};

TEST_F(ApplicationScriptTest, ScriptsSeeTheApplicationTheDeviceAndTheClipboard) {
    Application::SetVersion("1.2.3");
    EXPECT_EQ(Eval<std::string>("Application.version"), "1.2.3");
    EXPECT_TRUE(Eval<bool>("Application.platform == RuntimePlatform.LinuxPlayer"));
    EXPECT_FALSE(Eval<bool>("Application.isMobilePlatform"));
    EXPECT_EQ(Eval<std::string>("Application.persistentDataPath"), folder + "/root/persistent");
    state.Run("Application.targetFrameRate = 30", "test");
    EXPECT_EQ(Application::targetFrameRate(), 30);
    // Machine-dependent, so the script's value is compared with the C++ one instead of a constant.
    EXPECT_EQ(Eval<int>("SystemInfo.processorCount"), SystemInfo::processorCount());
    EXPECT_EQ(Eval<std::string>("SystemInfo.deviceModel"), SystemInfo::deviceModel());
    state.Run("GUIUtility.systemCopyBuffer = 'from a script'", "test");
    EXPECT_EQ(Clipboard::GetText(), "from a script");
    EXPECT_EQ(Eval<std::string>("GUIUtility.systemCopyBuffer"), "from a script");
    // The real value depends on the machine, so this only checks that the two enum values can be
    // compared.
    EXPECT_TRUE(Eval<bool>("Application.internetReachability >= NetworkReachability.NotReachable"));
}

TEST_F(ApplicationScriptTest, EveryScriptMemberSurvivesJunkArguments) {
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        // The namespace check keeps out types registered under the same script name from
        // elsewhere.
        return type.CppName().starts_with("Vantor::") &&
               (type.Name() == "Application" || type.Name() == "SystemInfo" ||
                type.Name() == "GUIUtility" || type.Name() == "RuntimePlatform" ||
                type.Name() == "NetworkReachability");
    });
    // Guards against a filter that matches nothing: with no calls, the list of failures would be
    // empty too.
    EXPECT_GT(result.calls, 20);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_EQ(Engine::QuitRequested(), false); // Quit is left out of the sweep.
}

} // namespace
} // namespace Vantor
