/*
 * Keeps the update list "Patches.json" of one application version and locale, and writes the
 * archives that it names. The constructor takes over the patches already published, AddPatch or
 * ClearPatches changes them, and SetPackages builds the optional packages anew. Both kinds of
 * archive go through WriteZip, which also measures them for the list. Finish comes last, so that
 * the list is written after the archives it names, and returns the files that really changed.
 */
#include "tools/pack/PatchPublisher.h"
#include "tools/pack/PackOutput.h"

#include <algorithm>
#include <set>

#include "content/update/CRC32.h"
#include "content/update/PatchesConfig.h"
#include "engine/asset/BundleWriter.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/ZipArchive.h"
#include "engine/reflect/JsonValue.h"
#include "tools/pack/Packer.h"

namespace Vantor {

namespace {

namespace fs = std::filesystem;

// Packages list a checksum for each piece of this size beside the one for the whole file.
constexpr uint64_t kSegmentSize = 8 * 1024 * 1024;

/// Reads the files of a folder, by their paths relative to it with "/", in byte order.
std::map<std::string, std::vector<uint8_t>> ReadTree(const fs::path& folder) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string relative = fs::relative(entry.path(), folder).generic_string();
        // The whole relative path is tested, not just the file name, so "a/.cache/b.txt" is left
        // out with its folder while "a.b/c.txt" stays.
        bool hidden = relative.starts_with('.') || relative.find("/.") != std::string::npos;
        if (entry.is_regular_file() && !hidden) {
            files[relative] = File::ReadAllBytes(entry.path().string());
        }
    }
    return files;
}

// The list holds its numbers as decimal strings, so sizes and checksums go through here before
// they are set.
std::string Decimal(uint64_t value) {
    return ToString(value);
}

} // namespace

PatchPublisher::PatchPublisher(fs::path folder, std::string appVersion, std::string signingKeyPem)
    : m_Folder(std::move(folder))
    , m_AppVersion(std::move(appVersion))
    , m_SigningKey(std::move(signingKeyPem)) {
    fs::path list = m_Folder / "Patches.json";
    // Without a list the publisher starts empty at version 0, so the first patch must be number 1.
    if (!fs::is_regular_file(list)) {
        return;
    }
    Ref<PatchesConfig> config = PatchesConfig::FromJSON(File::ReadAllText(list.string()), {});
    if (!config) {
        throw PackError(list.string(), "the published patch list does not read; mend or remove it");
    }
    m_MaxVersion = config->MaxVersion;
    // Only the patches are taken over; the packages come from their folders on each run.
    for (const auto& [name, patch] : config->Patches) {
        std::string sha256 = patch->Sha256;
        // A list written before digests were listed gets them from the files it names.
        if (sha256.empty() && fs::is_regular_file(m_Folder / name)) {
            sha256 = Digest::Hex(Digest::Sha256OfFile((m_Folder / name).string()));
        }
        m_Patches.push_back({name, patch->Size, patch->Crc, sha256});
    }
}

PublishedFile PatchPublisher::WriteZip(const std::string& name,
                                       const std::map<std::string, std::vector<uint8_t>>& files) {
    ZipWriter zip;
    for (const auto& [entry, bytes] : files) {
        zip.Add(entry, std::span<const uint8_t>(bytes), ZipCompression::Stored);
    }
    std::vector<uint8_t> bytes = zip.Finish();
    PublishedFile file;
    file.name = name;
    file.size = bytes.size();
    file.crc = CRC32::GetCRC32(bytes);
    file.sha256 = Digest::Hex(Digest::Sha256(std::span<const uint8_t>(bytes)));
    // The last piece takes the rest: 20 MiB give pieces of 8, 8 and 4 MiB, and exactly 16 MiB give
    // two with no empty third.
    for (uint64_t at = 0; at < bytes.size(); at += kSegmentSize) {
        uint64_t length = std::min<uint64_t>(kSegmentSize, bytes.size() - at);
        file.segmentCrcs.push_back(CRC32::GetCRC32(std::span(bytes).subspan(at, length)));
    }
    // An archive that is already there with these bytes is not reported as written, but its
    // measurements are returned all the same because the list needs them.
    if (WriteIfChanged(m_Folder / name, bytes)) {
        m_Written.push_back(m_Folder / name);
    }
    return file;
}

void PatchPublisher::AddPatch(int32_t version,
                              const std::map<std::string, std::vector<uint8_t>>& content,
                              const std::vector<std::string>& base,
                              const std::vector<std::string>& previous) {
    // Versions must follow each other without gaps or repeats: after patch 3 only 4 is taken. The
    // test comes before any archive is written.
    if (version != m_MaxVersion + 1) {
        throw PackError((m_Folder / "Patches.json").string(),
                        Format("the next patch is version {}, not {}", m_MaxVersion + 1, version));
    }
    // Files are compared by name alone; a bundle's name holds its hash, so changed content appears
    // as a new name. With a base of a_1 and b_1, a previous version of a_2 and b_1, and now a_2
    // and b_2, the full patch holds a_2 and b_2 and the step patch only b_2.
    auto missingFrom = [&](const std::vector<std::string>& have) {
        std::set<std::string> known(have.begin(), have.end());
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& [name, bytes] : content) {
            if (!known.contains(name)) {
                files.emplace(name, bytes);
            }
        }
        return files;
    };
    std::vector<PublishedFile> added;
    added.push_back(WriteZip(Format("0_{}.pkg", version), missingFrom(base)));
    // Version 1 comes only as a full patch: no client starts from version 0 with patches.
    if (version > 1) {
        added.push_back(WriteZip(Format("{}.pkg", version), missingFrom(previous)));
    }
    for (const PublishedFile& file : added) {
        // An entry of the same name is dropped first, so that the list names each archive once,
        // with its new size and checksums.
        std::erase_if(m_Patches, [&](const PublishedFile& old) { return old.name == file.name; });
        m_Patches.push_back(file);
    }
    m_MaxVersion = version;
}

// Changes only the list in memory, which Finish then writes with version 0 and no patches; the
// archives on disk stay.
void PatchPublisher::ClearPatches() {
    m_Patches.clear();
    m_MaxVersion = 0;
}

void PatchPublisher::SetPackages(const fs::path& packagesRoot) {
    m_Packages.clear();
    if (!fs::is_directory(packagesRoot)) {
        return;
    }
    // The names still waiting for their folder. Being a set, it takes a name that is listed twice
    // as one.
    std::set<std::string> automatic;
    fs::path list = packagesRoot / "packages.json";
    if (fs::is_regular_file(list)) {
        try {
            JsonValue json = JsonValue::Parse(File::ReadAllText(list.string()), list.string());
            if (const JsonValue* names = json.Find("auto")) {
                for (const JsonValue& name : names->Items()) {
                    automatic.insert(name.AsString());
                }
            }
        } catch (const Error& error) {
            // A file that does not parse or has the wrong shape is bad source content, so it is
            // reported as such under its own path.
            throw PackError(list.string(), error.Message());
        }
    }
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(packagesRoot)) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory() && !name.starts_with('.')) {
            folders.push_back(entry.path());
        }
    }
    // Puts the packages into the list in a fixed order, so that the order of the directory listing
    // cannot change the list's bytes.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        std::string name = folder.filename().string();
        PublishedFile file = WriteZip(name + ".pkg", ReadTree(folder));
        // erase gives 1 when the name was listed, so this sets the flag and ticks the name off in
        // one step.
        file.automatic = automatic.erase(name) > 0;
        m_Packages.push_back(file);
    }
    // What is left matched no folder: with "voice" and "hd" listed and only a folder "voice", "hd"
    // remains and stops the pack.
    if (!automatic.empty()) {
        throw PackError(list.string(),
                        Format("\"{}\" names no package folder", *automatic.begin()));
    }
}

std::vector<fs::path> PatchPublisher::Finish() {
    JsonValue json = JsonValue::Object();
    json.Set("MaxVersion", JsonValue(Decimal(static_cast<uint64_t>(m_MaxVersion))));
    JsonValue packages = JsonValue::Array();
    for (const PublishedFile& file : m_Packages) {
        JsonValue item = JsonValue::Object();
        item.Set("Name", JsonValue(file.name));
        item.Set("Size", JsonValue(Decimal(file.size)));
        item.Set("Crc", JsonValue(Decimal(file.crc)));
        item.Set("Sha256", JsonValue(file.sha256));
        item.Set("Auto", JsonValue(file.automatic ? "1" : "0"));
        JsonValue segments = JsonValue::Array();
        for (uint32_t crc : file.segmentCrcs) {
            segments.Append(JsonValue(Decimal(crc)));
        }
        // Only packages carry the piece checksums and the "Auto" flag; the patch entries below
        // have neither.
        item.Set("SegCrc", std::move(segments));
        packages.Append(std::move(item));
    }
    json.Set("Package", std::move(packages));
    JsonValue patches = JsonValue::Array();
    for (const PublishedFile& file : m_Patches) {
        JsonValue item = JsonValue::Object();
        item.Set("Name", JsonValue(file.name));
        item.Set("Size", JsonValue(Decimal(file.size)));
        item.Set("Crc", JsonValue(Decimal(file.crc)));
        item.Set("Sha256", JsonValue(file.sha256));
        patches.Append(std::move(item));
    }
    json.Set("Patch", std::move(patches));
    std::string text = json.Write(true);
    // A view into the text, which must stay unchanged until both the list and its signature are
    // written.
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (WriteIfChanged(m_Folder / "Patches.json", bytes)) {
        m_Written.push_back(m_Folder / "Patches.json");
    }
    // Stands outside the test above because an unchanged list can still need a signature, for
    // example when a key is given for the first time.
    if (WriteSignature(m_Folder / "Patches.json", bytes, m_SigningKey)) {
        m_Written.push_back(m_Folder / "Patches.json.sig");
    }
    return m_Written;
}

} // namespace Vantor
