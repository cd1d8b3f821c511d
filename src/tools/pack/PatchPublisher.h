#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vantor {

/// One file of the update tree, as "Patches.json" lists it.
struct PublishedFile {
    std::string name;
    uint64_t size = 0;
    uint32_t crc = 0;
    std::string sha256;                ///< Hexadecimal.
    bool automatic = false;            ///< Packages: fetched by every update.
    std::vector<uint32_t> segmentCrcs; ///< Packages: one checksum per 8 MiB.
};

/// Writes the update tree of one application version and patch locale, `<server>/V/L/`:
/// "Patches.json", the numbered patches and the named packages (see docs/pack.md).
class PatchPublisher {
public:
    /// `signingKeyPem`, a PEM private key, signs "Patches.json"; empty leaves it unsigned.
    PatchPublisher(std::filesystem::path folder, std::string appVersion,
                   std::string signingKeyPem = {});

    /// The highest patch version already listed; 0 when there is no list.
    int32_t MaxVersion() const noexcept { return m_MaxVersion; }
    const std::vector<PublishedFile>& Patches() const noexcept { return m_Patches; }

    /// Publishes version `version` of the content, given as the files that the client mounts
    /// (bundles under their hashed names, and the manifest): the full patch "0_<n>.pkg" holds
    /// what `base` (the application's package) lacks, and "<n>.pkg" what `previous` (version
    /// n - 1) lacks. `PackError` unless `version` is the next one after `MaxVersion`.
    void AddPatch(int32_t version, const std::map<std::string, std::vector<uint8_t>>& content,
                  const std::vector<std::string>& base, const std::vector<std::string>& previous);
    /// Forgets the patches: the application's package is the content now.
    void ClearPatches();
    /// Zips each folder of `packagesRoot` into "<name>.pkg"; the names in its "packages.json"
    /// ({"auto": [names]}) are fetched by every update. Packages not in the source are dropped.
    void SetPackages(const std::filesystem::path& packagesRoot);
    /// Writes "Patches.json" when its text changed. Gives the files written in this run.
    std::vector<std::filesystem::path> Finish();

private:
    PublishedFile WriteZip(const std::string& name,
                           const std::map<std::string, std::vector<uint8_t>>& files);

    std::filesystem::path m_Folder;
    std::string m_AppVersion;
    std::string m_SigningKey;
    int32_t m_MaxVersion = 0;
    std::vector<PublishedFile> m_Patches;
    std::vector<PublishedFile> m_Packages;
    std::vector<std::filesystem::path> m_Written;
};

} // namespace Vantor
