/*
 * Collects assets in memory and lays them out as one bundle: header, index, then payloads aligned
 * to 16 bytes. The adding methods lower-case and check their input and fill `m_Assets`, `m_Paths`
 * and `m_Dependencies`; `Write` sorts copies and leaves the writer unchanged, so the order of
 * adding does not affect the bytes. The layout is a contract with `BundleIndexReader`, which
 * refuses unsorted paths, unsorted dependencies and spare bytes in the index. `WriteFile` passes
 * the result to `WriteFileAtomically`, which replaces the target by a rename.
 */
#include "engine/asset/BundleWriter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

#include "engine/asset/BundleFormat.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace Vantor {

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutU64(std::vector<uint8_t>& out, uint64_t value) {
    PutU32(out, static_cast<uint32_t>(value));
    PutU32(out, static_cast<uint32_t>(value >> 32));
}

// Overwrites bytes in a buffer that already has its size, unlike the `Put` functions; `Write`
// fills header fields this way once their values are known.
void StoreU64(uint8_t* at, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Rounds up to a multiple of 16: 100 gives 115 / 16 * 16 = 112, and 112 stays 112.
uint64_t Align(uint64_t value) {
    constexpr uint64_t a = BundleFormat::kPayloadAlignment;
    return (value + a - 1) / a * a;
}

/// Names in order of first use, each once.
class NameTable {
public:
    // Returns the name's number, giving a new one only on first use: "a", "b", "a" yield 0, 1, 0.
    // The pointers kept in `m_Names` refer to the map's own keys, which `unordered_map` does not
    // move when it grows.
    uint32_t Add(const std::string& name) {
        auto [it, added] = m_Indices.try_emplace(name, static_cast<uint32_t>(m_Names.size()));
        if (added) {
            m_Names.push_back(&it->first);
        }
        return it->second;
    }
    void Write(std::vector<uint8_t>& out) const {
        PutU32(out, static_cast<uint32_t>(m_Names.size()));
        for (const std::string* name : m_Names) {
            PutU32(out, static_cast<uint32_t>(name->size()));
            out.insert(out.end(), name->begin(), name->end());
        }
    }

private:
    std::unordered_map<std::string, uint32_t> m_Indices;
    std::vector<const std::string*> m_Names;
};

// Applies the limits that the reader applies to its name table, so a name accepted here is not
// refused there.
void CheckName(std::string_view what, std::string_view name) {
    if (name.empty() || name.size() > BundleFormat::kMaxNameLength || !IsValidUtf8(name) ||
        name.find('\0') != std::string_view::npos) {
        throw ArgumentError(Format("{} \"{}\" must be 1 to {} bytes of UTF-8 text", what, name,
                                   BundleFormat::kMaxNameLength));
    }
}

std::string StemOf(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Searching from 1 skips a leading dot: ".config" stays whole, while "Door.template.json"
    // gives "Door".
    size_t dot = file.find('.', 1);
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

} // namespace

BundleWriter::BundleWriter(std::string bundleName) : m_BundleName(ToLower(bundleName)) {
    CheckName("the bundle name", m_BundleName);
}

void BundleWriter::AddAsset(std::string_view path, std::string_view typeName,
                            std::span<const uint8_t> payload,
                            std::span<const std::string> dependencies) {
    Add(MakeAsset(path, typeName, payload, dependencies));
}

BundleWriter::Asset BundleWriter::MakeAsset(std::string_view path, std::string_view typeName,
                                            std::span<const uint8_t> payload,
                                            std::span<const std::string> dependencies) {
    Asset asset;
    asset.path = ToLower(path);
    // Taken from the path as given, so the name keeps its capitals while the path loses them.
    asset.name = StemOf(path);
    asset.typeName = typeName;
    asset.payload.assign(payload.begin(), payload.end());
    for (const std::string& dependency : dependencies) {
        asset.dependencies.push_back(ToLower(dependency));
    }
    return asset;
}

void BundleWriter::AddAsset(std::string_view path, std::string_view typeName,
                            std::string_view payload, std::span<const std::string> dependencies) {
    AddAsset(path, typeName,
             std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()),
             dependencies);
}

void BundleWriter::AddScene(std::string_view path, std::string_view payload,
                            std::span<const std::string> dependencies) {
    Asset asset = MakeAsset(
        path, "Scene", std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()),
        dependencies);
    asset.flags = BundleFormat::SceneEntry;
    Add(std::move(asset));
}

void BundleWriter::AddDependency(std::string_view bundleName) {
    std::string name = ToLower(bundleName);
    CheckName("a dependency", name);
    if (std::find(m_Dependencies.begin(), m_Dependencies.end(), name) == m_Dependencies.end()) {
        m_Dependencies.push_back(std::move(name));
    }
}

// The one way into `m_Assets`, shared by `AddAsset` and `AddScene`. A repeated path has to fail
// here because the reader demands strictly ascending paths. Registering the asset's dependencies
// for the whole bundle lets `Write` rely on finding each of them.
void BundleWriter::Add(Asset asset) {
    CheckName("an asset path", asset.path);
    CheckName("the type of an asset", asset.typeName);
    if (asset.name.empty()) {
        throw ArgumentError(Format("asset path \"{}\" has no file name", asset.path));
    }
    if (!m_Paths.insert(asset.path).second) {
        throw ArgumentError(Format("asset \"{}\" is added twice", asset.path));
    }
    for (const std::string& dependency : asset.dependencies) {
        AddDependency(dependency);
    }
    m_Assets.push_back(std::move(asset));
}

std::vector<uint8_t> BundleWriter::Write() const {
    std::vector<const Asset*> assets;
    for (const Asset& asset : m_Assets) {
        assets.push_back(&asset);
    }
    std::sort(assets.begin(), assets.end(),
              [](const Asset* a, const Asset* b) { return a->path < b->path; });
    std::vector<std::string> dependencies = m_Dependencies;
    std::sort(dependencies.begin(), dependencies.end());

    NameTable names;
    uint32_t bundleName = names.Add(m_BundleName);
    std::vector<uint32_t> dependencyNames;
    for (const std::string& dependency : dependencies) {
        dependencyNames.push_back(names.Add(dependency));
    }
    struct Record {
        uint32_t path, name, type;
    };
    std::vector<Record> records;
    for (const Asset* asset : assets) {
        records.push_back(
            {names.Add(asset->path), names.Add(asset->name), names.Add(asset->typeName)});
    }

    // The index's size follows from the names, so the payload offsets are known before writing.
    std::vector<uint8_t> index;
    names.Write(index);
    PutU32(index, bundleName);
    PutU32(index, static_cast<uint32_t>(dependencyNames.size()));
    for (uint32_t name : dependencyNames) {
        PutU32(index, name);
    }
    PutU32(index, static_cast<uint32_t>(assets.size()));
    // Adds what is still to come: 48 bytes per asset, the word for the list's length and 4 bytes
    // per dependency. With 100 bytes so far and one asset with two dependencies this is 100 + 48 +
    // 4 + 8 = 160, and 64 + 160 = 224 is already aligned. A dependency named twice counts twice,
    // so the sum can exceed the final index; the gap is padded with zeros.
    size_t indexSize = index.size() + assets.size() * BundleFormat::kEntrySize + 4;
    for (const Asset* asset : assets) {
        indexSize += 4 * asset->dependencies.size();
    }
    uint64_t payloadStart = Align(BundleFormat::kHeaderSize + indexSize);
    uint64_t offset = payloadStart;
    std::vector<uint32_t> entryDependencies;
    for (size_t i = 0; i < assets.size(); ++i) {
        const Asset& asset = *assets[i];
        PutU32(index, records[i].path);
        PutU32(index, records[i].name);
        PutU32(index, records[i].type);
        PutU32(index, asset.flags);
        PutU64(index, offset);
        PutU64(index, asset.payload.size());
        PutU64(index, BundleChecksum(asset.payload));
        // The asset's start in the shared list, taken before its own dependencies are appended: if
        // the first asset has two, the second starts at 2.
        PutU32(index, static_cast<uint32_t>(entryDependencies.size()));
        std::vector<std::string> own = asset.dependencies;
        std::sort(own.begin(), own.end());
        own.erase(std::unique(own.begin(), own.end()), own.end());
        PutU32(index, static_cast<uint32_t>(own.size()));
        for (const std::string& dependency : own) {
            // An exact hit, as `Add` put each asset dependency into `m_Dependencies` in the same
            // lower-cased form.
            auto at = std::lower_bound(dependencies.begin(), dependencies.end(), dependency);
            entryDependencies.push_back(static_cast<uint32_t>(at - dependencies.begin()));
        }
        // Must advance just as the payload loop at the end pads, or the offsets would miss their
        // payloads.
        offset = Align(offset + asset.payload.size());
    }
    PutU32(index, static_cast<uint32_t>(entryDependencies.size()));
    for (uint32_t dependency : entryDependencies) {
        PutU32(index, dependency);
    }

    std::vector<uint8_t> out(BundleFormat::kHeaderSize, 0);
    std::memcpy(out.data(), BundleFormat::kMagic, sizeof(BundleFormat::kMagic));
    // One byte is enough for the version and for the header size, as 1 and 64 are below 256; the
    // bytes above them stay zero from the fill.
    out[8] = static_cast<uint8_t>(BundleFormat::kVersion);
    out[12] = static_cast<uint8_t>(BundleFormat::kHeaderSize);
    StoreU64(out.data() + 24, BundleFormat::kHeaderSize);
    StoreU64(out.data() + 32, index.size());
    StoreU64(out.data() + 40, BundleChecksum(index));
    StoreU64(out.data() + 48, payloadStart);
    out.insert(out.end(), index.begin(), index.end());
    out.resize(payloadStart, 0);
    for (const Asset* asset : assets) {
        out.insert(out.end(), asset->payload.begin(), asset->payload.end());
        out.resize(Align(out.size()), 0);
    }
    // The payload size and the total are known only now, and both include the padding after the
    // last payload.
    StoreU64(out.data() + 56, out.size() - payloadStart);
    StoreU64(out.data() + 16, out.size());
    return out;
}

void BundleWriter::WriteFile(const std::filesystem::path& path) const {
    WriteFileAtomically(path, Write());
}

// Writes beside the target and renames over it, so that `path` names the old file or the complete
// new one, not a part. A failed write, flush or rename removes the temporary file and leaves the
// target alone.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    // Appended to the target's own name, so both lie in one directory, as the rename needs one
    // file system; process id and counter keep parallel writers apart.
    temporary += Format(".tmp-{}-{}", getpid(), counter++);
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw IOError(Format("cannot create {}: {}", temporary.string(), std::strerror(errno)));
    }
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Saved first, since `close` and `unlink` may change `errno`.
            int error = errno;
            close(fd);
            unlink(temporary.c_str());
            throw IOError(Format("cannot write {}: {}", temporary.string(), std::strerror(error)));
        }
        written += static_cast<size_t>(n);
    }
    // Flushed before the rename, so that the target's name does not pass to data that has not been
    // written out.
    bool synced = fsync(fd) == 0;
    int error = errno;
    // `close` runs even when the flush failed, and its error counts only if there was no earlier
    // one.
    if (close(fd) != 0 && synced) {
        synced = false;
        error = errno;
    }
    if (!synced) {
        unlink(temporary.c_str());
        throw IOError(Format("cannot write {}: {}", temporary.string(), std::strerror(error)));
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        unlink(temporary.c_str());
        throw IOError(Format("cannot replace {}: {}", path.string(), std::strerror(error)));
    }
}

} // namespace Vantor
