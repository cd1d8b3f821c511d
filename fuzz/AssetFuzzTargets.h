#pragma once

// What the bundle and manifest fuzzers do with each input, shared with the test that replays
// their corpus: read it as hostile content through every reader that content reaches. Errors
// are the expected end; anything else (a crash, a sanitizer report, a foreign exception) is a
// finding.

#include <cstdint>
#include <span>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/AssetTypes.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor::Fuzz {

inline void PrepareOnce() {
    static bool prepared = [] {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterAssetTypes();
        Log::SetOutput([](LogType, std::string_view) {});
        return true;
    }();
    (void)prepared;
}

/// Opens the bytes as a bundle, in steps and at once, and loads every asset of it.
inline void ReadBundle(std::span<const uint8_t> data) {
    PrepareOnce();
    try {
        BundleIndexReader reader(data, "fuzz");
        while (!reader.Step()) {
            (void)reader.Progress();
        }
    } catch (const Error&) {
    }
    Ref<AssetBundle> bundle;
    try {
        bundle = AssetBundle::OpenMemory(SharedBytes::Copy(data), 0, "fuzz");
    } catch (const Error&) {
        return;
    }
    for (const std::string& name : bundle->GetAllAssetNames()) {
        bundle->Contains(name);
        if (Ref<Object> asset = bundle->LoadAsset(name)) {
            if (auto* text = dynamic_cast<TextAsset*>(asset.Get())) {
                (void)text->text();
            }
        }
    }
    bundle->GetAllScenePaths();
    bundle->LoadAllAssets();
    bundle->Unload(true);
    // Templates are scene objects, freed once destroyed and collected, as at a frame's end.
    GameObject::CollectDestroyed();
}

/// Reads the bytes as a manifest and asks it everything.
inline void ReadManifest(std::span<const uint8_t> data) {
    PrepareOnce();
    Ref<AssetBundleManifest> manifest;
    try {
        manifest = AssetBundleManifest::Parse(data, "fuzz");
    } catch (const Error&) {
        return;
    }
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        manifest->GetAllDependencies(name);
        manifest->GetDirectDependencies(name);
        manifest->GetAssetBundleHash(name);
    }
    manifest->GetAllAssetBundlesWithVariant();
}

} // namespace Vantor::Fuzz
