#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Hash128.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// What the build knows about its bundles: their names, which of them are locale variants
/// ("icons.bundle.en"), what each depends on, and a 128-bit hash of each one's bytes that names
/// its version. It is stored as the asset "AssetBundleManifest" of the bundle "main", in the
/// small format of docs/bundles.md.
class AssetBundleManifest final : public Object {
public:
    static void Describe(TypeBuilder<AssetBundleManifest>& type);

    /// The asset name and the type name under which the manifest is stored.
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    struct Bundle {
        std::string name;
        std::string variant; ///< Empty for a bundle that is no variant.
        Hash128 hash;
        /// The SHA-256 of the bundle's bytes; all zero when the manifest gives none.
        std::array<uint8_t, 32> sha256{};
        std::vector<uint32_t> dependencies; ///< Direct ones, as indices into `Bundles()`.
    };

    /// Reads the stored form; a hostile one raises `FormatError` naming `source`.
    static Ref<AssetBundleManifest> Parse(std::span<const uint8_t> bytes, std::string_view source);

    /// Every bundle's name, sorted.
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    /// Empty for a bundle that the manifest does not hold.
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    /// Direct dependencies first, then theirs, breadth first, each once, never the bundle itself.
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
    /// The invalid (zero) hash for a bundle that the manifest does not hold.
    Hash128 GetAssetBundleHash(std::string_view bundleName) const;

    std::span<const Bundle> Bundles() const noexcept { return m_Bundles; }
    const Bundle* FindBundle(std::string_view bundleName) const;

private:
    std::vector<Bundle> m_Bundles; ///< Sorted by name.
};

/// Writes a manifest, reproducibly: bundles sorted by name, dependencies by name.
class ManifestWriter {
public:
    /// Adds a bundle; `variant` is the part of the name after its last "." when the bundle is a
    /// locale variant. Its dependencies must be added as bundles too before writing.
    void AddBundle(std::string name, Hash128 hash, std::string variant = "",
                   std::vector<std::string> dependencies = {},
                   const std::array<uint8_t, 32>& sha256 = {});

    /// The manifest's stored form.
    std::vector<uint8_t> Write() const;
    /// A bundle named "main" that holds the manifest as its one asset.
    std::vector<uint8_t> WriteBundle() const;

private:
    std::vector<AssetBundleManifest::Bundle> m_Bundles;
    std::vector<std::vector<std::string>> m_Dependencies;
};

} // namespace Vantor
