#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Vantor {

/// Writes a bundle in the indexed format. The output depends only on what was added, never on
/// the order of adding or on the time: the same assets give the same bytes.
///
///     BundleWriter writer("assets/game/luabasic.bundle");
///     writer.AddAsset("Assets/Game/Lua/First/initFirst.lua", "TextAsset", source);
///     writer.WriteFile(path);
class BundleWriter {
public:
    explicit BundleWriter(std::string bundleName);

    /// Adds an asset under its path (stored lower-cased; its bare name, the file name up to its
    /// first dot, keeps its case), with the
    /// bundles whose assets its document refers to. A path added twice raises `ArgumentError`.
    void AddAsset(std::string_view path, std::string_view typeName,
                  std::span<const uint8_t> payload, std::span<const std::string> dependencies = {});
    void AddAsset(std::string_view path, std::string_view typeName, std::string_view payload,
                  std::span<const std::string> dependencies = {});
    /// Adds a scene document, listed among the bundle's scene paths.
    void AddScene(std::string_view path, std::string_view payload,
                  std::span<const std::string> dependencies = {});
    /// A bundle that this one needs loaded, apart from any asset's own.
    void AddDependency(std::string_view bundleName);

    const std::string& BundleName() const noexcept { return m_BundleName; }

    std::vector<uint8_t> Write() const;
    /// Writes to a temporary file beside `path`, then renames it over `path`.
    void WriteFile(const std::filesystem::path& path) const;

private:
    struct Asset {
        std::string path;
        std::string name;
        std::string typeName;
        std::vector<uint8_t> payload;
        std::vector<std::string> dependencies;
        uint32_t flags = 0;
    };

    static Asset MakeAsset(std::string_view path, std::string_view typeName,
                           std::span<const uint8_t> payload,
                           std::span<const std::string> dependencies);
    void Add(Asset asset);

    std::string m_BundleName;
    std::vector<Asset> m_Assets;
    std::unordered_set<std::string> m_Paths;
    std::vector<std::string> m_Dependencies;
};

/// Writes bytes to a temporary file in the same folder, syncs it and renames it over `path`, so
/// that `path` is always either the old file or the whole new one. Raises `IOError`.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace Vantor
