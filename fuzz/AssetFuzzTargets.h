#pragma once

// What the bundle and manifest fuzzers do with each input, shared with the test that replays
// their corpus: read it as hostile content through every reader that content reaches. Errors
// are the expected end; anything else (a crash, a sanitizer report, a foreign exception) is a
// finding.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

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

inline uint64_t LoadU64(const uint8_t* at) {
    uint64_t value = 0;
    std::memcpy(&value, at, 8);
    return value;
}

inline void StoreU64(uint8_t* at, uint64_t value) {
    std::memcpy(at, &value, 8);
}

/// Gives mutated bytes the checksums they would have had, so that the fuzzer also reaches what
/// lies behind the checks: the index checksum, then each payload's and the index's again.
inline std::vector<uint8_t> Reseal(std::span<const uint8_t> data) {
    std::vector<uint8_t> bytes(data.begin(), data.end());
    if (bytes.size() < BundleFormat::kHeaderSize) {
        return bytes;
    }
    uint64_t indexOffset = LoadU64(bytes.data() + 24);
    uint64_t indexSize = LoadU64(bytes.data() + 32);
    if (indexOffset > bytes.size() || indexSize > bytes.size() - indexOffset) {
        return bytes;
    }
    auto index = std::span(bytes).subspan(indexOffset, indexSize);
    StoreU64(bytes.data() + 40, BundleChecksum(index));
    try {
        BundleIndexReader reader(bytes, "fuzz");
        reader.Finish();
        const BundleIndex& read = reader.Index();
        // The records end where the asset dependency list begins, at the index's end.
        size_t recordsEnd = indexOffset + indexSize - 4 - 4 * read.entryDependencies.size();
        size_t records = recordsEnd - BundleFormat::kEntrySize * read.entries.size();
        for (size_t i = 0; i < read.entries.size(); ++i) {
            const BundleEntry& entry = read.entries[i];
            uint64_t checksum =
                BundleChecksum(std::span(bytes).subspan(entry.offset, entry.length));
            StoreU64(bytes.data() + records + BundleFormat::kEntrySize * i + 32, checksum);
        }
    } catch (const Error&) {
        return bytes;
    }
    StoreU64(bytes.data() + 40, BundleChecksum(std::span(bytes).subspan(indexOffset, indexSize)));
    return bytes;
}

/// Opens the bytes as a bundle, in steps and at once, and loads every asset of it.
inline void OpenAndLoad(std::span<const uint8_t> data) {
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

/// The bytes as they are, and with their checksums made right.
inline void ReadBundle(std::span<const uint8_t> data) {
    PrepareOnce();
    OpenAndLoad(data);
    std::vector<uint8_t> resealed = Reseal(data);
    if (!std::equal(resealed.begin(), resealed.end(), data.begin(), data.end())) {
        OpenAndLoad(resealed);
    }
}

/// Reads the bytes as a manifest and asks it everything.
inline void AskManifest(std::span<const uint8_t> data) {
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

/// The bytes as they are, and with the manifest's checksum made right.
inline void ReadManifest(std::span<const uint8_t> data) {
    PrepareOnce();
    AskManifest(data);
    if (data.size() >= 24) {
        std::vector<uint8_t> resealed(data.begin(), data.end());
        StoreU64(resealed.data() + 16, BundleChecksum(std::span(resealed).subspan(24)));
        AskManifest(resealed);
    }
}

} // namespace Vantor::Fuzz
