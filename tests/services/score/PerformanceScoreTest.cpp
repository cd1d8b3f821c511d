#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/resources/ResourceManager.h"
#include "content/resources/ResourceTypes.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Caching.h"
#include "engine/asset/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/os/SystemInfo.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "services/score/PerformanceScore.h"
#include "services/score/ServicesScoreTypes.h"
#include "shell/config/ContentSignature.h"
#include "shell/helpers/CommonUtil.h"
#include "support/script/ScriptSweep.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

using testing::Contains;

constexpr std::string_view kClass = "com.vantor.core.PerformanceScore";

/// A phone: 8 cores, 2400 MHz, arm64, a Qualcomm 660, a Mali GPU with 8 targets and 4 GB, an
/// OpenGL ES 3.2 driver, 4 GB of memory and a 1280 x 720 screen.
class PerformanceScoreTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterServicesScoreTypes();
        bridge = MakeRef<RecordingNativeBridge>();
        NativeBridge::Install(bridge);
        bridge->Answer(kClass, "getModel", "abc");
        bridge->Answer(kClass, "getTotalMemory", 4096);
        bridge->Answer(kClass, "getCPUVendor", "Qualcomm Technologies, Inc SDM660");
        bridge->Answer(kClass, "getCPUArch", "arm64-v8a");
        bridge->Answer(kClass, "getValidMaxFreq",
                       NativeValue(std::vector<NativeValue>{1800.0, 2400.0}));
        SystemFacts facts;
        facts.processorCount = 8;
        facts.graphics.deviceName = "Mali-G72";
        facts.graphics.deviceVersion = "OpenGL ES 3.2 v1.r16p0";
        facts.graphics.memorySize = 4096;
        facts.graphics.renderTargetCount = 8;
        SystemInfo::SetFacts(facts);
        Screen::SetResolution(1280, 720, false);
        PerformanceScore::cpuScore = PerformanceScore::gpuScore = 0;
        PerformanceScore::memScore = PerformanceScore::resoScore = 0;
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
    }
    void TearDown() override {
        ContentSignature::Reset();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        NativeBridge::Install(nullptr);
    }

    Ref<RecordingNativeBridge> bridge;
    std::vector<std::string> lines;

private:
    int m_Listener = 0;
};

TEST_F(PerformanceScoreTest, TheHardwareScoresOfAPhone) {
    EXPECT_EQ(PerformanceScore::GetCPUScore(), 70);
    EXPECT_EQ(PerformanceScore::GetGPUScore(), 75);
    EXPECT_EQ(PerformanceScore::GetMemoryScore(), 85);
    EXPECT_EQ(PerformanceScore::GetResolutionScore(), 57);

    // A screen just below 1280 x 720 pixels is not counted; the other three give the mean.
    Screen::SetResolution(1280, 719, false);
    EXPECT_NEAR(PerformanceScore::GetPerformanceScoreByHW(), 67.0f / 0.9f, 1e-4);
    EXPECT_EQ(PerformanceScore::resoScore, 0);
}

TEST_F(PerformanceScoreTest, MemoryAndArchitectureRows) {
    struct Row {
        int memoryMB;
        int score;
    };
    for (Row row : {Row{4096, 85}, Row{8192, 100}, Row{1024, 0}, Row{1536, 33}}) {
        bridge->Answer(kClass, "getTotalMemory", row.memoryMB);
        EXPECT_EQ(PerformanceScore::GetMemoryScore(), row.score) << row.memoryMB;
    }
    struct ArchRow {
        const char* arch;
        float base;
    };
    for (ArchRow row :
         {ArchRow{"ARM64-v8a", 1.0f}, ArchRow{"x86_64", 0.8f}, ArchRow{"x86", -1.0f},
          ArchRow{"armeabi-v7a", -2.0f}, ArchRow{"armeabi", -3.0f}, ArchRow{"riscv", 0.0f}}) {
        bridge->Answer(kClass, "getCPUArch", row.arch);
        EXPECT_FLOAT_EQ(PerformanceScore::GetCPUArchBaseScore(), row.base) << row.arch;
    }
    // Without the native frequencies the engine's processor frequency counts.
    bridge->Fail(kClass, "getValidMaxFreq", "no such file");
    SystemFacts facts = SystemInfo::Facts();
    facts.processorFrequency = 3000;
    SystemInfo::SetFacts(facts);
    EXPECT_FLOAT_EQ(PerformanceScore::GetMaxFreqBaseScore(), 1.0f);
}

TEST_F(PerformanceScoreTest, TheTableWinsForItsModelAndTheFirstEntryStands) {
    std::string table = "; no section yet = ignored\n[FileInfo]\nversion = 7\r\n"
                        "[ModelScore]\nABC = 80\nABC = 20\nXYZ = 5\n";
    PerformanceInfo info(table);
    EXPECT_EQ(info.version, "7");
    EXPECT_EQ(info.score.size(), 2u);
    EXPECT_FLOAT_EQ(PerformanceScore::GetPerformanceScoreFromCustomMap(table), 80.0f);

    // Another model falls back to the hardware score.
    bridge->Answer(kClass, "getModel", "other");
    EXPECT_EQ(PerformanceScore::GetScoreFromMap(info), 0.0f);
    EXPECT_GT(PerformanceScore::GetPerformanceScore(info), 70.0f);
}

TEST_F(PerformanceScoreTest, AMalformedTableLogsAndFallsBack) {
    float score = PerformanceScore::GetPerformanceScoreFromCustomMap("[ModelScore]\nABC 80\n");
    EXPECT_THAT(lines, Contains("Parse : ABC 80"));
    EXPECT_THAT(lines, Contains("Parse deviceScoreMap Error!"));
    EXPECT_NEAR(score, PerformanceScore::GetPerformanceScoreByHW(), 1e-4);
    EXPECT_THROW(PerformanceInfo("[ModelScore]\nABC = fast\n"), FormatError);
}

TEST_F(PerformanceScoreTest, GraphicsModelNames) {
    struct Row {
        const char* name;
        const char* model;
    };
    const Row rows[] = {
        {"Adreno (TM) 540", "ADRENO 540"},
        {"Mali-G72  MP12", "MALI-G72"},
        {"Qualcomm Adreno 630 v2", "ADRENO 630"},
        {"PowerVR Rogue GE8320", "GE8320"},
        {"NVIDIA GeForce GTX 1080", "NVIDIA GEFORCE GTX 1080"},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "(LLVM"},
        {"Apple", "APPLE"},
    };
    for (const Row& row : rows) {
        SystemFacts facts = SystemInfo::Facts();
        facts.graphics.deviceName = row.name;
        SystemInfo::SetFacts(facts);
        EXPECT_EQ(PerformanceScore::GetGPUModel(), row.model) << row.name;
    }
}

TEST_F(PerformanceScoreTest, TheBuiltInTableAndTheDeviceScoreOfTheShell) {
    auto root = std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) / "resources";
    std::filesystem::create_directories(root / "Performance");
    std::ofstream(root / "Performance" / "config.txt") << "[ModelScore]\nABC = 61\n";
    Resources::SetRoot(root.string());
    Resources::Clear();
    PerformanceScore::InstallAsDeviceScore();
    EXPECT_FLOAT_EQ(CommonUtil::GetDeviceScore(), 61.0f);
    // Computed once: a changed table is not read again.
    std::ofstream(root / "Performance" / "config.txt") << "[ModelScore]\nABC = 62\n";
    Resources::Clear();
    EXPECT_FLOAT_EQ(CommonUtil::GetDeviceScore(), 61.0f);
    CommonUtil::RefreshPerformanceScore("[ModelScore]\nABC = 90\n");
    EXPECT_FLOAT_EQ(CommonUtil::GetDeviceScore(), 90.0f);

    // Without the built-in table the hardware decides, and the failure is logged.
    std::filesystem::remove(root / "Performance" / "config.txt");
    Resources::Clear();
    EXPECT_NEAR(PerformanceScore::GetPerformanceScoreFromResource(),
                PerformanceScore::GetPerformanceScoreByHW(), 1e-4);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("ReadDeviceScoreConfigByResource Error : ");
    }));
}

TEST_F(PerformanceScoreTest, APackedTableThatCannotBeReadFallsBackToTheHardware) {
    float hardware = PerformanceScore::GetPerformanceScoreByHW();
    EXPECT_NEAR(PerformanceScore::GetPerformanceScoreFromAssetBundle(), hardware, 1e-4);
    EXPECT_NEAR(PerformanceScore::GetPerformanceScoreFromAssetBundleByPath("assets/none.txt"),
                hardware, 1e-4);
    // The forced synchronous load was tried, not the unsupported one.
    EXPECT_THAT(lines, testing::Not(Contains(testing::HasSubstr("not supported"))));
}

TEST_F(PerformanceScoreTest, APackedTableIsReadFromItsBundle) {
    namespace fs = std::filesystem;
    RegisterPackTypes();
    RegisterResourceTypes();
    fs::path root = fs::path(std::getenv("VANTOR_TEST_DIR")) / "packed";
    fs::path table = root / "source" / PerformanceScore::BUNDLE_PATH;
    fs::create_directories(table.parent_path());
    std::ofstream(table) << "[FileInfo]\nversion = 3\n[ModelScore]\nABC = 77\n";
    fs::create_directories(root / "source/assets/other");
    std::ofstream(root / "source/assets/other/table.txt") << "[ModelScore]\nABC = 33\n";
    PackOptions options;
    options.source = root / "source";
    options.output = root / "out";
    PackResult packed = Packer(options).Run();
    // Packed here unsigned, which this test accepts explicitly.
    ContentSignature::Configure("", true);
    Caching::SetCacheRoot((root / "cache").string());
    LocalServer server({.root = packed.manifestPath.parent_path(), .https = false});
    server.Start();
    ResourceManager::SetPackagePath(packed.packagePath.string());
    ResourceManager::Initialize();
    ResourceManager::AppendHashToAssetBundleName = true;
    ResourceManager::SetRemoteUrl(server.HttpUrl("/"));
    std::string manifest = packed.manifestPath.filename().string();
    bool loaded = false;
    ResourceManager::LoadAssetBundleManifestFromRemote(server.HttpUrl("/" + manifest), manifest,
                                                       [&loaded] { loaded = true; });
    for (int i = 0; i < 100000 && !loaded; ++i) {
        Engine::Step();
    }
    ASSERT_TRUE(loaded) << "the manifest did not load";

    EXPECT_FLOAT_EQ(PerformanceScore::GetPerformanceScoreFromAssetBundle(), 77.0f);
    EXPECT_FLOAT_EQ(
        PerformanceScore::GetPerformanceScoreFromAssetBundleByPath("assets/other/table.txt"),
        33.0f);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0) << "each load is given back";

    ResourceManager::Deinitialize();
    WebRequest::AbortAll();
    server.Stop();
    AssetLoadQueue::CompleteAll();
    AssetBundle::UnloadAllAssetBundles(true);
    Engine::Shutdown();
    Caching::SetCacheRoot("");
}

TEST_F(PerformanceScoreTest, WithoutTheNativeClassEveryFactIsMissing) {
    for (bool bridgeInstalled : {false, true}) {
        SCOPED_TRACE(bridgeInstalled ? "a native layer without the class" : "no native layer");
        if (bridgeInstalled) {
            bridge = MakeRef<RecordingNativeBridge>(); // It answers nothing.
            NativeBridge::Install(bridge);
        } else {
            NativeBridge::Install(nullptr);
        }
        PerformanceFacts facts = PerformanceScore::Facts();
        EXPECT_EQ(facts.model, "");
        EXPECT_EQ(facts.totalMemoryMB, 0);
        EXPECT_EQ(facts.cpuVendor, "");
        EXPECT_EQ(facts.cpuArch, "");
        EXPECT_FALSE(facts.validMaxFreq.has_value());
        EXPECT_EQ(PerformanceScore::GetModel(), "");
        EXPECT_EQ(PerformanceScore::GetCPUArchBaseScore(), 0.0f);
    }
}

TEST_F(PerformanceScoreTest, ScriptsReadTheScore) {
    LuaState lua;
    lua.Create();
    lua.Run(R"(
        assert(PerformanceScore.GetCPUScore() == 70)
        local info = PerformanceInfo("[ModelScore]\nABC = 44\n")
        assert(PerformanceScore.GetScoreFromMap(info) == 44)
        assert(PerformanceScore.GetPerformanceScoreFromCustomMap("[ModelScore]\nABC = 45") == 45)
        assert(PerformanceScore.ParseModelInfo("Mali-T880 MP2") == "Mali-T880")
        assert(PerformanceScore.PluginVersion == "3.0.0")
        local ok = pcall(PerformanceScore.GetPerformanceScoreFromCustomMap, "[ModelScore]\nA = x")
        assert(not ok)
    )",
            "test");
    lua.Close();
}

TEST_F(PerformanceScoreTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        return type.Name() == "PerformanceScore" || type.Name() == "PerformanceInfo";
    });
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    state.Close();
}

} // namespace
} // namespace Vantor
