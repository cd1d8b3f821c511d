/*
 * Reads and writes the binary table that names a set of bundles with their variants, hashes and
 * dependencies. `Parse` checks the header and body through a bounds-checked reader and returns a
 * manifest whose bundles are sorted by name, with dependencies held as indices into that same
 * list. The queries rely on both facts: `FindBundle` does a binary search, and the dependency
 * lists follow indices without checking them again. `ManifestWriter` collects bundles in any order
 * with dependencies given by name, and sorts them and turns names into indices when `Write` runs.
 * `WriteBundle` packs those bytes into a bundle as its one asset.
 */
#include "engine/asset/AssetBundleManifest.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/asset/BundleFormat.h"
#include "engine/asset/BundleWriter.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace Vantor {

namespace {

constexpr char kManifestMagic[8] = {'V', 'N', 'T', 'M', 'N', 'F', 'S', '1'};
// Version 2 adds each bundle's SHA-256, which a signed manifest vouches for; version 1 is still
// read, its bundles without one.
constexpr uint32_t kManifestVersion = 2;
// Eight bytes of mark, four of version, four of bundle count and eight of checksum, in the order
// `Write` emits them. The checksum covers just what follows these 24 bytes.
constexpr size_t kManifestHeader = 24;

/// Reads the manifest's little-endian fields, checking every length against what is left.
class ManifestReader {
public:
    ManifestReader(std::span<const uint8_t> bytes, std::string_view source)
        : m_Bytes(bytes)
        , m_Source(source) {}

    // Raises `FormatError` with the current read position. Fields advance the position before
    // their values are judged, so the byte named is usually the one just after the offending
    // field.
    [[noreturn]] void Fail(std::string_view message) const {
        throw FormatError(Format("{}: manifest at byte {}: {}", m_Source, m_At, message));
    }
    // Cannot wrap below zero, because `m_At` moves forward only after `Need` has found enough
    // bytes.
    size_t Left() const noexcept { return m_Bytes.size() - m_At; }
    size_t At() const noexcept { return m_At; }
    // Checks without consuming anything, so the position stays where it was.
    void Need(size_t count) const {
        if (Left() < count) {
            Fail("the manifest ends too early");
        }
    }
    uint32_t U32() {
        Need(4);
        const uint8_t* p = m_Bytes.data() + m_At;
        m_At += 4;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    // The low half comes first in the file. The two reads are separate statements because their
    // order decides which half is which.
    uint64_t U64() {
        uint64_t low = U32();
        return low | uint64_t(U32()) << 32;
    }
    // Fills the whole of `out`; the file stores no length for such a field, so the size of the
    // span decides how much is consumed.
    void Bytes(std::span<uint8_t> out) {
        Need(out.size());
        std::memcpy(out.data(), m_Bytes.data() + m_At, out.size());
        m_At += out.size();
    }
    // Reads a 32-bit length and then that many bytes. The length is held to the name limit and to
    // the bytes left before the string is allocated. An empty text passes here, since a bundle
    // without a variant stores one; `Parse` refuses an empty bundle name itself.
    std::string Text() {
        uint32_t length = U32();
        if (length > BundleFormat::kMaxNameLength) {
            Fail(Format("a name of {} bytes is longer than the {} allowed", length,
                        BundleFormat::kMaxNameLength));
        }
        Need(length);
        std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_At), length);
        m_At += length;
        if (!IsValidUtf8(text) || text.find('\0') != std::string::npos) {
            Fail("a name is not valid UTF-8 text");
        }
        return text;
    }

private:
    // Both members are views, so the caller's bytes and source name must outlive the reader.
    std::span<const uint8_t> m_Bytes;
    std::string_view m_Source;
    size_t m_At = 0;
};

// Shifts the value out lowest byte first, whatever the machine's own byte order: 0x01020304
// becomes 04 03 02 01, which `U32` puts back together.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutU64(std::vector<uint8_t>& out, uint64_t value) {
    PutU32(out, static_cast<uint32_t>(value));
    PutU32(out, static_cast<uint32_t>(value >> 32));
}

void PutText(std::vector<uint8_t>& out, std::string_view text) {
    PutU32(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
    type.Base<Object>()
        .Method("GetAllAssetBundles", &AssetBundleManifest::GetAllAssetBundles, Script)
        .Method("GetAllAssetBundlesWithVariant",
                &AssetBundleManifest::GetAllAssetBundlesWithVariant, Script)
        .Method("GetDirectDependencies", &AssetBundleManifest::GetDirectDependencies, Script)
        .Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies, Script)
        .Method("GetAssetBundleHash", &AssetBundleManifest::GetAssetBundleHash, Script);
}

Ref<AssetBundleManifest> AssetBundleManifest::Parse(std::span<const uint8_t> bytes,
                                                    std::string_view source) {
    ManifestReader reader(bytes, source);
    // Guarantees the 24 header bytes, which the `memcmp` on the raw data and the later `subspan`
    // both depend on.
    reader.Need(kManifestHeader);
    if (std::memcmp(bytes.data(), kManifestMagic, sizeof(kManifestMagic)) != 0) {
        reader.Fail("not a bundle manifest (its first bytes are not a manifest's mark)");
    }
    // Two discarded reads step over the eight bytes of the mark, already compared above.
    reader.U32();
    reader.U32();
    uint32_t version = reader.U32();
    if (version < 1 || version > kManifestVersion) {
        reader.Fail(Format("manifest format version {} is not supported (this build reads "
                           "versions 1 to {})",
                           version, kManifestVersion));
    }
    bool digests = version >= 2;
    uint32_t count = reader.U32();
    uint64_t checksum = reader.U64();
    if (BundleChecksum(bytes.subspan(kManifestHeader)) != checksum) {
        reader.Fail("the manifest's checksum does not match: it is damaged");
    }
    // A bundle takes at least 29 bytes (a one-byte name, no variant, the hash, no dependencies),
    // and 32 more with its SHA-256, which bounds what a hostile count can reserve.
    if (count > reader.Left() / (digests ? 61 : 29)) {
        reader.Fail(Format("the manifest claims {} bundles, more than it can hold", count));
    }
    auto manifest = MakeRef<AssetBundleManifest>();
    manifest->m_Bundles.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Bundle bundle;
        bundle.name = reader.Text();
        bundle.variant = reader.Text();
        bundle.hash.high = reader.U64();
        bundle.hash.low = reader.U64();
        if (digests) {
            reader.Bytes(bundle.sha256);
        }
        uint32_t dependencies = reader.U32();
        // Each dependency takes four bytes. Dividing what is left, rather than multiplying the
        // claimed count, keeps the test from overflowing.
        if (dependencies > reader.Left() / 4) {
            reader.Fail(Format("bundle \"{}\" claims more dependencies than the manifest holds",
                               bundle.name));
        }
        for (uint32_t d = 0; d < dependencies; ++d) {
            uint32_t dependency = reader.U32();
            // The index may point at a bundle that comes later and is not read yet, so it is
            // compared with the total count and not with `i`. The queries use these indices
            // unchecked.
            if (dependency >= count || dependency == i) {
                reader.Fail(Format("bundle \"{}\" depends on bundle {}, which is not another "
                                   "bundle of the {}",
                                   bundle.name, dependency, count));
            }
            bundle.dependencies.push_back(dependency);
        }
        // Names must rise strictly, which rules out duplicates as well as disorder. The binary
        // search in `FindBundle` gives wrong answers without this.
        if (bundle.name.empty() ||
            (!manifest->m_Bundles.empty() && bundle.name <= manifest->m_Bundles.back().name)) {
            reader.Fail(Format("bundle \"{}\" is empty, out of order or repeated", bundle.name));
        }
        // A variant must be the name's last part, after a dot and a non-empty stem. "ui.hd" with
        // variant "hd" passes: 5 > 3, and the character at 5 - 2 - 1 = 2 is the dot. ".hd" fails,
        // as 3 > 3 is false.
        if (!bundle.variant.empty() &&
            !(bundle.name.size() > bundle.variant.size() + 1 &&
              bundle.name.ends_with(bundle.variant) &&
              bundle.name[bundle.name.size() - bundle.variant.size() - 1] == '.')) {
            reader.Fail(Format("bundle \"{}\" does not end with its variant \"{}\"", bundle.name,
                               bundle.variant));
        }
        manifest->m_Bundles.push_back(std::move(bundle));
    }
    if (reader.Left() != 0) {
        reader.Fail("the manifest has bytes after its end");
    }
    return manifest;
}

// The result points into `m_Bundles`, which lets `GetAllDependencies` work out the bundle's index
// from it. An unknown name gives null.
const AssetBundleManifest::Bundle* AssetBundleManifest::FindBundle(std::string_view name) const {
    auto it = std::lower_bound(
        m_Bundles.begin(), m_Bundles.end(), name,
        [](const Bundle& bundle, std::string_view key) { return bundle.name < key; });
    return it != m_Bundles.end() && it->name == name ? &*it : nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(m_Bundles.size());
    for (const Bundle& bundle : m_Bundles) {
        names.push_back(bundle.name);
    }
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const Bundle& bundle : m_Bundles) {
        if (!bundle.variant.empty()) {
            names.push_back(bundle.name);
        }
    }
    return names;
}

// An unknown name gives an empty list, the same as a bundle with no dependencies.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
    std::vector<std::string> names;
    if (const Bundle* bundle = FindBundle(name)) {
        for (uint32_t dependency : bundle->dependencies) {
            names.push_back(m_Bundles[dependency].name);
        }
    }
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> names;
    const Bundle* bundle = FindBundle(name);
    if (bundle == nullptr) {
        return names;
    }
    // Breadth first over the indices; cycles between bundles are allowed and end here.
    auto self = static_cast<uint32_t>(bundle - m_Bundles.data());
    std::vector<bool> seen(m_Bundles.size());
    seen[self] = true;
    std::vector<uint32_t> order;
    auto visit = [&](const std::vector<uint32_t>& edges) {
        for (uint32_t dependency : edges) {
            if (!seen[dependency]) {
                seen[dependency] = true;
                order.push_back(dependency);
            }
        }
    };
    visit(bundle->dependencies);
    // `order` is both the queue and the result, and `visit` appends to it during the loop, so it
    // is walked by index with the size read afresh each time. If A needs B and C, B needs D, and D
    // needs A, the result is B, C, D.
    for (size_t i = 0; i < order.size(); ++i) {
        visit(m_Bundles[order[i]].dependencies);
    }
    for (uint32_t index : order) {
        names.push_back(m_Bundles[index].name);
    }
    return names;
}

// An unknown name gives a default `Hash128` rather than an error.
Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const Bundle* bundle = FindBundle(name);
    return bundle ? bundle->hash : Hash128();
}

// Dependencies stay as names in a list parallel to `m_Bundles`, because their indices are not
// known until all bundles are added and sorted. A dependency may therefore be added after the
// bundle that needs it.
void ManifestWriter::AddBundle(std::string name, Hash128 hash, std::string variant,
                               std::vector<std::string> dependencies,
                               const std::array<uint8_t, 32>& sha256) {
    AssetBundleManifest::Bundle bundle;
    bundle.name = std::move(name);
    bundle.variant = std::move(variant);
    bundle.hash = hash;
    bundle.sha256 = sha256;
    m_Bundles.push_back(std::move(bundle));
    m_Dependencies.push_back(std::move(dependencies));
}

std::vector<uint8_t> ManifestWriter::Write() const {
    // Sorts positions instead of the bundles, so this const method leaves both parallel lists
    // alone and one index still fits the two.
    std::vector<size_t> order(m_Bundles.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return m_Bundles[a].name < m_Bundles[b].name; });
    // After sorting, equal names are neighbours, so comparing each with the one before finds every
    // repeat.
    for (size_t i = 1; i < order.size(); ++i) {
        if (m_Bundles[order[i]].name == m_Bundles[order[i - 1]].name) {
            throw ArgumentError(Format("bundle \"{}\" is added twice", m_Bundles[order[i]].name));
        }
    }
    // Gives the place in sorted order, not the order of adding. With "ui" added first and "core"
    // second, `order` is {1, 0}, and a dependency on "ui" is written as 1. A name that was never
    // added raises `ArgumentError`.
    auto indexOf = [&](const std::string& name) -> uint32_t {
        auto it =
            std::lower_bound(order.begin(), order.end(), name,
                             [&](size_t a, const auto& key) { return m_Bundles[a].name < key; });
        if (it == order.end() || m_Bundles[*it].name != name) {
            throw ArgumentError(Format("dependency \"{}\" is not one of the bundles", name));
        }
        return static_cast<uint32_t>(it - order.begin());
    };
    std::vector<uint8_t> body;
    for (size_t index : order) {
        const AssetBundleManifest::Bundle& bundle = m_Bundles[index];
        PutText(body, bundle.name);
        PutText(body, bundle.variant);
        PutU64(body, bundle.hash.high);
        PutU64(body, bundle.hash.low);
        body.insert(body.end(), bundle.sha256.begin(), bundle.sha256.end());
        std::vector<std::string> dependencies = m_Dependencies[index];
        // Sorting first brings repeats together, as `std::unique` removes just adjacent ones. The
        // count must be written after this, or it would not match the indices that follow.
        std::sort(dependencies.begin(), dependencies.end());
        dependencies.erase(std::unique(dependencies.begin(), dependencies.end()),
                           dependencies.end());
        PutU32(body, static_cast<uint32_t>(dependencies.size()));
        for (const std::string& dependency : dependencies) {
            PutU32(body, indexOf(dependency));
        }
    }
    // The header is built last because its checksum needs the finished body.
    std::vector<uint8_t> out(kManifestMagic, kManifestMagic + sizeof(kManifestMagic));
    PutU32(out, kManifestVersion);
    PutU32(out, static_cast<uint32_t>(order.size()));
    PutU64(out, BundleChecksum(body));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> ManifestWriter::WriteBundle() const {
    BundleWriter writer("main");
    writer.AddAsset(AssetBundleManifest::kAssetName, AssetBundleManifest::kAssetName, Write());
    return writer.Write();
}

} // namespace Vantor
