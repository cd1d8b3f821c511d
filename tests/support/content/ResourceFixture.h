#pragma once

// What the tests of packed content share: content packed by the packer into an application
// package and a content server folder, a loopback server over that folder, the log, frames
// stepped until something has happened, and Lua that drives the content.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/AssetBundleHandle.h"
#include "content/resources/DefaultManifestProvider.h"
#include "content/resources/ResourceDownloader.h"
#include "content/resources/ResourceManager.h"
#include "content/resources/ResourceTypes.h"
#include "content/vfs/PhysFS.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Caching.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Digest.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "shell/config/ContentSignature.h"
#include "support/RunUntil.h"
#include "tools/pack/Packer.h"

namespace Vantor::ResourceTests {

namespace fs = std::filesystem;

inline void WriteText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// A mono 16-bit WAV file of a quiet tone, 8000 frames a second.
inline std::string Wav(double seconds) {
    constexpr int rate = 8000;
    int frames = static_cast<int>(seconds * rate);
    std::string bytes;
    auto u32 = [&](uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    bytes += "RIFF";
    u32(36 + static_cast<uint32_t>(frames) * 2);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(static_cast<uint32_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.3))));
    }
    return bytes;
}

/// One packing of a source folder.
struct Packed {
    fs::path package;                            ///< The application's "main.pkg".
    fs::path server;                             ///< The content server's bundle folder.
    std::string manifest;                        ///< "main_V_R".
    std::map<std::string, PackedBundle> bundles; ///< By bundle name.
};

class ResourceTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterPackTypes();
        RegisterResourceTypes();
        root = fs::path(std::getenv("VANTOR_TEST_DIR")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(root);
        Caching::SetCacheRoot((root / "cache").string());
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            log.emplace_back(message.message);
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        });
        Log::SetOutput([](LogType, std::string_view) {});
        ResourceManager::DownloadEventCallback.Add(
            [this](DownloadEvent event, std::string name, std::optional<std::string> error) {
                // A start or retry carries no error at all, not an empty one.
                EXPECT_EQ(error.has_value(), event == DownloadEvent::DownloadFailed);
                events.push_back({event, std::move(name), error.value_or("")});
            });
        // Content is published signed and checked, as the player has it.
        signingKey = Digest::NewSigningKey();
        ContentSignature::Configure(signingKey.publicKeyPem, false);
    }

    void TearDown() override {
        ResourceManager::Deinitialize();
        ResourceManager::SetCustomManifestProvider(nullptr);
        ResourceManager::DownloadEventCallback.Clear();
        // Settings that tests change go back to their defaults, so that tests run whole too.
        ResourceManager::WebRequestMaxRetryCount = -1;
        ResourceDownloader::MaxParallelDownloadsForPreload = 4;
        ResourceDownloader::MaxParallelDownloadsForLoading = 10;
        ResourceDownloader::RateLimitForPreloadInKB = 2048;
        ResourceDownloader::RateLimitForLoadingInKB = 0;
        ResourceDownloader::LowSpeedErrorThresholdInKB = 20;
        ResourceDownloader::LowSpeedDetectDelay = 5;
        WebRequest::AbortAll();
        if (server) {
            server->Stop();
        }
        AssetLoadQueue::CompleteAll();
        AssetBundle::UnloadAllAssetBundles(true);
        Engine::Shutdown();
        Caching::SetCacheRoot("");
        ContentSignature::Reset();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    /// The small game: a Lua bundle, a configuration bundle, an interface bundle and a scene.
    void WriteSource(const fs::path& source, std::string_view version) {
        WriteText(source / "assets/game/luabasic/first/initfirst.lua", "return 'first'");
        WriteText(source / "assets/game/luamain/init.lua", "return '" + std::string(version) + "'");
        WriteText(source / "assets/game/config/settings.json", R"({"volume": 3})");
        WriteText(source / "assets/ui/words.txt", "hello");
        WriteText(source / "assets/game/scenes/start.scene.json",
                  R"({"objects": [{"$type": "GameObject", "name": "Start"}]})");
    }

    Packed Pack(const fs::path& source, std::string resourceVersion) {
        PackOptions options;
        options.source = source;
        options.output = root / "out";
        options.appVersion = "1.0.0";
        options.resourceVersion = resourceVersion;
        options.signingKeyPem = signingKey.privateKeyPem;
        PackResult result = Packer(options).Run();
        Packed packed;
        packed.package = result.packagePath;
        packed.server = result.manifestPath.parent_path();
        packed.manifest = result.manifestPath.filename().string();
        for (const PackedBundle& bundle : result.bundles) {
            packed.bundles[bundle.name] = bundle;
        }
        return packed;
    }

    void Serve(const fs::path& folder) {
        server =
            std::make_unique<LocalServer>(LocalServer::Options{.root = folder, .https = false});
        server->Start();
    }

    /// Bundle requests the server has answered, manifests left out.
    size_t BundleRequests() const {
        size_t count = 0;
        for (const ServerRequest& request : server->Requests()) {
            if (request.path.find("/main_") == std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    /// Mounts `package`, points at the server and loads the manifest `manifest` from it.
    /// Opens the package and loads the manifest; with `clock`, frames move it on 10 ms each.
    void Start(const fs::path& package, const std::string& manifest, ManualClock* clock = nullptr) {
        ResourceManager::SetPackagePath(package.string());
        ResourceManager::Initialize();
        ResourceManager::AppendHashToAssetBundleName = true;
        ResourceManager::SetRemoteUrl(server->HttpUrl("/"));
        bool loaded = false;
        ResourceManager::LoadAssetBundleManifestFromRemote(server->HttpUrl("/" + manifest),
                                                           manifest, [&loaded] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] {
            if (clock) {
                clock->Advance(0.01);
            }
            return loaded;
        })) << "the manifest did not load";
    }

    static bool RunUntilDone(LoadOperation& op, double seconds = 10.0) {
        return RunUntil([&] { return op.IsAllDone(); }, seconds);
    }

    static std::string TextOf(Object* asset) {
        auto* text = dynamic_cast<TextAsset*>(asset);
        return text ? std::string(text->text()) : std::string("(none)");
    }

    bool Logged(std::string_view text) const {
        for (const std::string& line : log) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    struct DownloadNote {
        DownloadEvent event;
        std::string name;
        std::string error;
    };

    fs::path root;
    Digest::SigningKey signingKey;
    std::unique_ptr<LocalServer> server;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::vector<DownloadNote> events;

private:
    int m_Listener = 0;
};

/// The small game with a test's own types and files, packed and served over loopback. The types
/// are registered and the files written before the packer checks the content against the
/// registry.
class PackedContentTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        RegisterTypes();
        const fs::path source = root / "source";
        WriteSource(source, "one");
        WriteFiles(source);
        packed = Pack(source, "1");
        Serve(packed.server);
    }

    /// The types that the content and the scripts use, and what their playables need installed.
    virtual void RegisterTypes() {}
    /// The test's own files beside the small game's, below `source`.
    virtual void WriteFiles(const fs::path& /*source*/) {}

    Packed packed;
};

/// Packed content that Lua drives. The state opens once the types are registered, so that it
/// sees them.
class PackedScriptTest : public PackedContentTest {
protected:
    void SetUp() override {
        PackedContentTest::SetUp();
        lua.Create();
    }
    void TearDown() override {
        lua.Close();
        PackedContentTest::TearDown();
    }

    /// The chunk's first result as text; "" when it gives none.
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }

    /// Steps frames until the Lua expression is true.
    bool RunUntilLua(const std::string& expression) {
        return RunUntil([&] { return Run("return tostring(" + expression + ")") == "true"; });
    }

    LuaState lua;
};

} // namespace Vantor::ResourceTests
