/*
 * Gives the interface tests a fixture that records log messages and click sounds and can serve
 * assets from a real package on disk. Bundles are described as lists of assets, often made by
 * AtlasBundle or SpriteBundle; Mount writes them into a zip with a manifest and starts the
 * resource manager on it. Loads then advance as a test steps frames, usually through FramesUntil.
 * Much of the state touched is static, so TearDown resets what SetUp and Mount installed.
 */
#pragma once

// What the interface kit's tests share: a headless screen with an overlay canvas, content
// mounted from bundles written here (pictures, atlases, strings), the log, and frames stepped
// until the loads have arrived.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/resources/DefaultManifestProvider.h"
#include "content/resources/ResourceManager.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "shell/text/Strings.h"
#include "support/gfx/DrawingTest.h"
#include "ui/ClickSound.h"
#include "ui/UITypes.h"

namespace Vantor {

namespace fs = std::filesystem;

/// A picture of one colour, as PNG bytes.
inline std::vector<uint8_t> SolidPng(int width, int height, Color color) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.hadAlpha = true;
    Color32 c(color);
    // Appends four bytes a pixel in the order r, g, b, a, so an 8 by 4 picture has 128 bytes
    // before encoding.
    for (int i = 0; i < width * height; ++i) {
        image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
    }
    return EncodePng(image);
}

/// Hears the kit's click sounds.
class SoundLog final : public IClickSoundPlayer {
public:
    // Keeps each sound as one string, so type 2 with event "tap" is recorded as "2:tap".
    void DoPlay(int type, const std::string& eventName) override {
        played.push_back(Format("{}:{}", type, eventName));
    }
    std::vector<std::string> played;
};

// A derived SetUp has to call this one before it builds anything, since the component types are
// registered here.
class UITest : public DrawingTest {
protected:
    /// One asset of a bundle: its path, its stored type and its bytes.
    struct Asset {
        std::string path;
        std::string type;
        std::vector<uint8_t> bytes;
    };

    void SetUp() override {
        DrawingTest::SetUp();
        RegisterUITypes();
        // The resource root is set only when the variable is present; otherwise it stays as it is.
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot((fs::path(source) / "resources").string());
        }
        // The folder is named after the running test, which keeps the packages of differently
        // named tests apart.
        root = fs::path(std::getenv("VANTOR_TEST_DIR")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(root);
        // The listener writes into this fixture, so it has to be removed before the fixture goes.
        // Each message goes into `log`; errors and exceptions go into `errors` as well.
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            log.emplace_back(message.message);
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        });
        // An empty output keeps expected errors off the console; the listener still hears them.
        Log::SetOutput([](LogType, std::string_view) {});
        sounds = MakeRef<SoundLog>();
        ClickSound::Install(sounds);
    }

    void TearDown() override {
        ClickSound::Install(nullptr);
        Strings::Reset();
        ResourceManager::Deinitialize();
        ResourceManager::SetCustomManifestProvider(nullptr);
        // Waiting loads are completed before the bundles are unloaded, so that none is left
        // working on a bundle that is gone. The log listener goes after both and still hears what
        // they report.
        AssetLoadQueue::CompleteAll();
        AssetBundle::UnloadAllAssetBundles(true);
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        DrawingTest::TearDown();
    }

    static std::vector<uint8_t> Text(std::string_view text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    }

    /// Mounts one package whose bundles are named by the asset path that loads them; the assets
    /// of one bundle are listed together.
    void Mount(const std::map<std::string, std::vector<Asset>>& bundles) {
        ManifestWriter manifest;
        ZipWriter zip;
        for (const auto& [name, assets] : bundles) {
            BundleWriter writer(name);
            for (const Asset& asset : assets) {
                writer.AddAsset(asset.path, asset.type, asset.bytes);
            }
            // Written once and used twice: the hash in the manifest must be that of the very bytes
            // stored in the zip.
            std::vector<uint8_t> bytes = writer.Write();
            manifest.AddBundle(name, Hash128::Compute(bytes), "", {});
            zip.Add(name, bytes, ZipCompression::Stored);
        }
        // The manifest goes in last because it is complete only once the loop has added each
        // bundle.
        zip.Add("main", manifest.WriteBundle(), ZipCompression::Stored);
        fs::path package = root / "ui.pkg";
        std::vector<uint8_t> bytes = zip.Finish();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the resource manager is pointed to it.
        std::ofstream(package, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ResourceManager::SetPackagePath(package.string());
        ResourceManager::Initialize();
        // The provider reads its manifest out of the package, so it can load only after
        // Initialize, and it is installed once it has loaded.
        m_Provider = MakeRef<DefaultManifestProvider>();
        m_Provider->LoadManifestFromVFS();
        ResourceManager::SetCustomManifestProvider(m_Provider);
    }

    /// The atlas of `folder` ("ui/atlas/common") with sprites of the given names and colours.
    static std::pair<std::string, std::vector<Asset>>
    AtlasBundle(const std::string& folder,
                const std::vector<std::pair<std::string, Color>>& sprites) {
        // The atlas is named after the last part of its folder: "ui/atlas/common" gives
        // "ui/atlas/common/common.asset". With no slash, rfind gives npos, adding 1 wraps to 0,
        // and the whole string is the name.
        std::string name = folder.substr(folder.rfind('/') + 1);
        std::string atlasPath = folder + "/" + name + ".asset";
        std::vector<Asset> assets;
        std::string list;
        for (const auto& [sprite, color] : sprites) {
            std::string path = folder + "/" + sprite + ".png";
            assets.push_back({path, "Sprite", SolidPng(8, 4, color)});
            // Builds the JSON list of references by path, with a comma before each entry but the
            // first. Doubled braces are how Format writes a single one.
            list += Format("{}{{\"$asset\": \"{}\"}}", list.empty() ? "" : ", ", path);
        }
        assets.push_back({atlasPath, "Atlas",
                          Text(Format(R"({{"$type": "Atlas", "spriteList": [{}]}})", list))});
        return {atlasPath, assets};
    }

    static std::pair<std::string, std::vector<Asset>>
    SpriteBundle(const std::string& path, Color color, int w = 8, int h = 4) {
        return {path, {{path, "Sprite", SolidPng(w, h, color)}}};
    }

    /// Steps frames until `done`, at most `frames` of them.
    template <class F>
    bool FramesUntil(F done, int frames = 200) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is asked once more for the result, so `done` must give the same answer when called
        // again.
        for (int i = 0; i < frames && !done(); ++i) {
            Frame();
        }
        return done();
    }

    static Ref<GameObject> Element(const char* name, Transform* parent = nullptr) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        if (parent) {
            object->transform()->SetParent(parent, false);
        }
        return object;
    }

    // The cast is not checked. It holds for objects made by Element, which gives each one a
    // RectTransform.
    static RectTransform* RectOf(GameObject* object) {
        return static_cast<RectTransform*>(object->transform());
    }

    static Canvas* OverlayCanvas() { return Element("Canvas")->AddComponent<Canvas>(); }

    // Looks for a part of a line in what was logged since SetUp. The list is not emptied in
    // between, so an earlier message with the same text also counts.
    bool Logged(std::string_view text) const {
        for (const std::string& line : log) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    fs::path root;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    Ref<SoundLog> sounds;

private:
    Ref<DefaultManifestProvider> m_Provider;
    int m_Listener = 0;
};

} // namespace Vantor
