#pragma once

// The indexed bundle format (docs/bundles.md): a fixed header, an index of the assets and their
// payloads, all little-endian. The index is read in place: every name below is a view into the
// bundle's own bytes, which the reader's caller keeps alive.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor {

namespace BundleFormat {

inline constexpr char kMagic[8] = {'V', 'N', 'T', 'B', 'N', 'D', 'L', '1'};
inline constexpr uint32_t kVersion = 1;
inline constexpr uint32_t kHeaderSize = 64;
inline constexpr uint32_t kEntrySize = 48;
inline constexpr uint32_t kPayloadAlignment = 16;
/// Longest name (a path, a type or a bundle name) in bytes.
inline constexpr uint32_t kMaxNameLength = 4096;

/// Bits of an entry's flags.
enum EntryFlags : uint32_t {
    SceneEntry = 1u << 0, ///< A scene document: listed by the scene paths, loaded as a scene.
    KnownEntryFlags = SceneEntry,
};

} // namespace BundleFormat

/// One asset of a bundle's index.
struct BundleEntry {
    std::string_view path;     ///< The full path, lower-cased.
    std::string_view name;     ///< The bare name as written: "initFirst".
    std::string_view typeName; ///< The registered type that its importer makes.
    uint64_t offset = 0;       ///< The payload's first byte, from the bundle's start.
    uint64_t length = 0;
    uint64_t checksum = 0; ///< XXH3-64 of the payload.
    uint32_t flags = 0;
    uint32_t firstDependency = 0; ///< Into `BundleIndex::entryDependencies`.
    uint32_t dependencyCount = 0;

    bool IsScene() const noexcept { return (flags & BundleFormat::SceneEntry) != 0; }
};

/// A bundle's index, ready for lookups.
struct BundleIndex {
    std::string_view bundleName;
    /// Bundles whose assets this one refers to, by name, sorted.
    std::vector<std::string_view> dependencies;
    /// Sorted by path.
    std::vector<BundleEntry> entries;
    /// Each entry's dependencies, as indices into `dependencies`.
    std::vector<uint32_t> entryDependencies;
    /// Bare names ("initfirst", and "door" and "door.template" for "door.template.json") and
    /// file names ("initfirst.lua"), taken from the lower-cased paths, and the full paths of
    /// ".json" documents without that ending ("assets/game/props/crate.template"), each with its
    /// entry; sorted by name, entries in path order.
    std::vector<std::pair<std::string_view, uint32_t>> byName;

    /// The entry with this lower-cased full path, or -1.
    int64_t FindPath(std::string_view lowerPath) const noexcept;
    /// The entries that a lower-cased bare or file name names, in path order.
    std::span<const std::pair<std::string_view, uint32_t>>
    FindName(std::string_view lowerName) const noexcept;
};

/// Reads a bundle's header and index in steps, so that an asynchronous open can spread the work
/// over frames. Every step checks what it reads: a hostile bundle raises `FormatError`, naming
/// `source` and the place, and never reads outside the bytes.
class BundleIndexReader {
public:
    /// Checks the header. The bytes may run past the bundle's end (a mapping to the end of a
    /// file); `Bundle` is then the bundle's own part.
    BundleIndexReader(std::span<const uint8_t> bytes, std::string source);
    ~BundleIndexReader();
    BundleIndexReader(const BundleIndexReader&) = delete;
    BundleIndexReader& operator=(const BundleIndexReader&) = delete;

    /// Does one piece of the work and returns true once the index is complete.
    bool Step();
    /// Runs the remaining steps.
    void Finish();
    bool IsDone() const noexcept { return m_Phase == Phase::Done; }
    /// How far the reading has got, from 0 to 1.
    float Progress() const noexcept;

    std::span<const uint8_t> Bundle() const noexcept { return m_Bundle; }
    BundleIndex& Index() noexcept { return m_Index; }
    const std::string& Source() const noexcept { return m_Source; }

private:
    enum class Phase : uint8_t { Checksum, Strings, Entries, Names, Done };

    void StepChecksum();
    void StepStrings();
    void StepEntries();
    void FinishNames();
    [[noreturn]] void Fail(size_t at, std::string_view message) const;
    size_t IndexStart() const noexcept {
        return static_cast<size_t>(m_IndexBytes.data() - m_Bundle.data());
    }
    uint32_t ReadU32(size_t& at) const;
    uint64_t ReadU64(size_t& at) const;
    std::string_view StringAt(uint32_t index, size_t at) const;

    std::span<const uint8_t> m_Bundle;
    std::span<const uint8_t> m_IndexBytes;
    std::string m_Source;
    BundleIndex m_Index;
    std::vector<std::string_view> m_Strings;
    uint64_t m_PayloadStart = 0;
    uint64_t m_PayloadEnd = 0;
    uint64_t m_ExpectedChecksum = 0;
    struct ChecksumState;
    std::unique_ptr<ChecksumState> m_Checksum;
    size_t m_Hashed = 0;
    size_t m_Cursor = 0; ///< Into the index.
    uint32_t m_Remaining = 0;
    uint32_t m_EntryCount = 0;
    Phase m_Phase = Phase::Checksum;
};

/// Checks a payload against its entry's checksum in steps.
class PayloadCheck {
public:
    PayloadCheck(std::span<const uint8_t> payload, uint64_t expected);
    ~PayloadCheck();
    PayloadCheck(const PayloadCheck&) = delete;
    PayloadCheck& operator=(const PayloadCheck&) = delete;

    /// Hashes the next piece; true once the whole payload is hashed.
    bool Step();
    float Progress() const noexcept;
    /// After the last step: whether the payload matched.
    bool Matches() const noexcept;

    /// The whole check at once.
    static bool Verify(std::span<const uint8_t> payload, uint64_t expected) noexcept;

private:
    struct State;
    std::span<const uint8_t> m_Payload;
    uint64_t m_Expected;
    size_t m_Done = 0;
    bool m_Matches = false;
    std::unique_ptr<State> m_State;
};

/// The XXH3-64 checksum that the index and payload checks use.
uint64_t BundleChecksum(std::span<const uint8_t> bytes) noexcept;

} // namespace Vantor
