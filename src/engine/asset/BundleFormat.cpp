/*
 * Turns the raw bytes of a bundle into a checked, searchable index, and checks payloads against
 * their checksums, in steps. The reader's constructor validates the fixed header; `Step` then
 * advances a state machine from checksum to name table, entries and lookup names, with `m_Cursor`
 * walking the index once and `m_Remaining` counting what the current phase still has to read. Text
 * is handed out as views into the bundle's bytes, so those must outlive the `BundleIndex`. The
 * field order read here has to match what `BundleWriter::Write` puts out.
 */
#include "engine/asset/BundleFormat.h"

#include <algorithm>
#include <cstring>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "engine/asset/AssetPaths.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace Vantor {

namespace {

/// Bytes hashed, strings or entries read in one step: well under a millisecond each.
constexpr size_t kChecksumStep = size_t(1) << 20;
constexpr uint32_t kItemStep = 4096;
constexpr std::string_view kDocumentEnding = ".json";

// Built byte by byte, so it gives the same value on any host and needs no alignment: the bytes 01
// 02 00 00 give 0x0201, which is 513. Callers make sure that four bytes are there.
uint32_t LoadU32(const uint8_t* at) noexcept {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

uint64_t LoadU64(const uint8_t* at) noexcept {
    return uint64_t(LoadU32(at)) | uint64_t(LoadU32(at + 4)) << 32;
}

bool HasUpperAscii(std::string_view text) noexcept {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

/// The part of a lower-cased path after its last slash.
std::string_view FileName(std::string_view path) noexcept {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// A file name up to its first or its last extension ("door" or "door.template" for
/// "door.template.json"); a leading dot starts no extension.
std::string_view BareName(std::string_view fileName, bool toFirstDot) noexcept {
    size_t dot = toFirstDot ? fileName.find('.', 1) : fileName.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

} // namespace

uint64_t BundleChecksum(std::span<const uint8_t> bytes) noexcept {
    return XXH3_64bits(bytes.data(), bytes.size());
}

// Binary search, right only because `StepEntries` refuses paths that are not strictly ascending.
// The first entry not below `lowerPath` is either the match or proof that there is none; a path
// with ASCII capitals finds nothing, as stored paths have none.
int64_t BundleIndex::FindPath(std::string_view lowerPath) const noexcept {
    auto it = std::lower_bound(
        entries.begin(), entries.end(), lowerPath,
        [](const BundleEntry& entry, std::string_view path) { return entry.path < path; });
    if (it == entries.end() || it->path != lowerPath) {
        return -1;
    }
    return it - entries.begin();
}

std::span<const std::pair<std::string_view, uint32_t>>
BundleIndex::FindName(std::string_view lowerName) const noexcept {
    // The comparison looks at the names alone, so the 0 paired with the probe has no effect. A
    // name that is not there gives an empty span.
    auto range = std::equal_range(byName.begin(), byName.end(),
                                  std::pair<std::string_view, uint32_t>(lowerName, 0),
                                  [](const auto& a, const auto& b) { return a.first < b.first; });
    return {range.first, range.second};
}

struct BundleIndexReader::ChecksumState {
    XXH3_state_t state;
};

// Checks from the most basic fact to the more specific, since the later fields mean nothing until
// the mark and the version fit. No index byte is parsed here; that waits until the index checksum
// has been verified.
BundleIndexReader::BundleIndexReader(std::span<const uint8_t> bytes, std::string source)
    : m_Source(std::move(source)) {
    using namespace BundleFormat;
    if (bytes.size() < kHeaderSize) {
        throw FormatError(Format("{}: {} bytes are too few for a bundle", m_Source, bytes.size()));
    }
    const uint8_t* header = bytes.data();
    if (std::memcmp(header, kMagic, sizeof(kMagic)) != 0) {
        throw FormatError(
            Format("{}: not a bundle (its first bytes are not a bundle's mark)", m_Source));
    }
    uint32_t version = LoadU32(header + 8);
    if (version != kVersion) {
        throw FormatError(Format("{}: bundle format version {} is not supported (this build reads "
                                 "version {})",
                                 m_Source, version, kVersion));
    }
    uint32_t headerSize = LoadU32(header + 12);
    uint64_t bundleSize = LoadU64(header + 16);
    uint64_t indexOffset = LoadU64(header + 24);
    uint64_t indexSize = LoadU64(header + 32);
    m_ExpectedChecksum = LoadU64(header + 40);
    uint64_t payloadOffset = LoadU64(header + 48);
    uint64_t payloadSize = LoadU64(header + 56);
    if (headerSize != kHeaderSize) {
        Fail(12, Format("the header size is {}, not {}", headerSize, kHeaderSize));
    }
    if (bundleSize < kHeaderSize || bundleSize > bytes.size()) {
        Fail(16, Format("the bundle claims {} bytes but {} are there", bundleSize, bytes.size()));
    }
    // Compares by subtraction because `offset + size` could wrap: offset 64 with size 2^64 - 1
    // sums to 63 and would seem to fit, while 2^64 - 1 <= bundleSize - 64 is false. The test of
    // `offset` against `bundleSize` has to come first to keep the subtraction from wrapping.
    auto inside = [bundleSize](uint64_t offset, uint64_t size) {
        return offset >= kHeaderSize && offset <= bundleSize && size <= bundleSize - offset;
    };
    if (!inside(indexOffset, indexSize)) {
        Fail(24,
             Format("the index ({} bytes at {}) lies outside the bundle", indexSize, indexOffset));
    }
    if (!inside(payloadOffset, payloadSize)) {
        Fail(48, Format("the payloads ({} bytes at {}) lie outside the bundle", payloadSize,
                        payloadOffset));
    }
    m_Bundle = bytes.first(static_cast<size_t>(bundleSize));
    m_IndexBytes =
        m_Bundle.subspan(static_cast<size_t>(indexOffset), static_cast<size_t>(indexSize));
    m_PayloadStart = payloadOffset;
    m_PayloadEnd = payloadOffset + payloadSize;
    m_Checksum = std::make_unique<ChecksumState>();
    XXH3_64bits_reset(&m_Checksum->state);
}

// Defined here, where `ChecksumState` is complete, as `unique_ptr` needs that to delete it.
BundleIndexReader::~BundleIndexReader() = default;

void BundleIndexReader::Fail(size_t at, std::string_view message) const {
    throw FormatError(Format("{}: at byte {}: {}", m_Source, at, message));
}

uint32_t BundleIndexReader::ReadU32(size_t& at) const {
    if (at > m_IndexBytes.size() || m_IndexBytes.size() - at < 4) {
        Fail(IndexStart() + at, "the index ends too early");
    }
    uint32_t value = LoadU32(m_IndexBytes.data() + at);
    at += 4;
    return value;
}

uint64_t BundleIndexReader::ReadU64(size_t& at) const {
    if (at > m_IndexBytes.size() || m_IndexBytes.size() - at < 8) {
        Fail(IndexStart() + at, "the index ends too early");
    }
    uint64_t value = LoadU64(m_IndexBytes.data() + at);
    at += 8;
    return value;
}

std::string_view BundleIndexReader::StringAt(uint32_t index, size_t at) const {
    if (index >= m_Strings.size()) {
        Fail(IndexStart() + at,
             Format("name {} is not in the name table of {}", index, m_Strings.size()));
    }
    return m_Strings[index];
}

// A phase moves on inside its own step function, so one call never runs two phases, and calls
// after `Done` do nothing but return true.
bool BundleIndexReader::Step() {
    switch (m_Phase) {
    case Phase::Checksum:
        StepChecksum();
        break;
    case Phase::Strings:
        StepStrings();
        break;
    case Phase::Entries:
        StepEntries();
        break;
    case Phase::Names:
        FinishNames();
        break;
    case Phase::Done:
        break;
    }
    return m_Phase == Phase::Done;
}

void BundleIndexReader::Finish() {
    while (!Step()) {
    }
}

float BundleIndexReader::Progress() const noexcept {
    // The checksum reads every byte of the index; the parse walks it once more.
    float total = 2.0f * static_cast<float>(m_IndexBytes.size()) + 1.0f;
    float done = static_cast<float>(m_Hashed) + static_cast<float>(m_Cursor);
    if (m_Phase == Phase::Done) {
        return 1.0f;
    }
    // Both counters can reach the index size before the names are sorted: with 1000 bytes that is
    // 2000 / 2001, so the value is held at 0.99 until the phase is `Done`.
    return std::min(done / total, 0.99f);
}

// Hashes up to 1 MiB per call and, after the last piece, compares the result before any index byte
// is interpreted. It then reads the name count, which leaves the cursor on the first name for
// `StepStrings`. An empty index still takes one step and fails at that read at the latest.
void BundleIndexReader::StepChecksum() {
    size_t piece = std::min(kChecksumStep, m_IndexBytes.size() - m_Hashed);
    XXH3_64bits_update(&m_Checksum->state, m_IndexBytes.data() + m_Hashed, piece);
    m_Hashed += piece;
    if (m_Hashed < m_IndexBytes.size()) {
        return;
    }
    uint64_t checksum = XXH3_64bits_digest(&m_Checksum->state);
    m_Checksum.reset();
    if (checksum != m_ExpectedChecksum) {
        Fail(40, Format("the index checksum is {:016x} but the index hashes to {:016x}: the "
                        "bundle is damaged",
                        m_ExpectedChecksum, checksum));
    }
    m_Remaining = ReadU32(m_Cursor);
    // Each name takes at least its length word, which bounds what a hostile count can reserve.
    if (m_Remaining > (m_IndexBytes.size() - m_Cursor) / 4) {
        Fail(IndexStart(), Format("the index claims {} names, more than it can hold", m_Remaining));
    }
    m_Strings.reserve(m_Remaining);
    m_Phase = Phase::Strings;
}

// Reads up to 4096 names per call. The call that reads the last name also reads the bundle's name,
// the dependencies and the entry count, which need the finished table.
void BundleIndexReader::StepStrings() {
    for (uint32_t i = 0; i < kItemStep && m_Remaining > 0; ++i, --m_Remaining) {
        size_t at = m_Cursor;
        uint32_t length = ReadU32(m_Cursor);
        if (length > BundleFormat::kMaxNameLength) {
            Fail(IndexStart() + at, Format("a name of {} bytes is longer than the {} allowed",
                                           length, BundleFormat::kMaxNameLength));
        }
        if (length > m_IndexBytes.size() - m_Cursor) {
            Fail(IndexStart() + at, "a name runs past the end of the index");
        }
        std::string_view text(reinterpret_cast<const char*>(m_IndexBytes.data() + m_Cursor),
                              length);
        if (!IsValidUtf8(text) || text.find('\0') != std::string_view::npos) {
            Fail(IndexStart() + at, "a name is not valid UTF-8 text");
        }
        m_Strings.push_back(text);
        m_Cursor += length;
    }
    if (m_Remaining > 0) {
        return;
    }
    size_t at = m_Cursor;
    m_Index.bundleName = StringAt(ReadU32(m_Cursor), at);
    at = m_Cursor;
    uint32_t dependencyCount = ReadU32(m_Cursor);
    if (dependencyCount > (m_IndexBytes.size() - m_Cursor) / 4) {
        Fail(IndexStart() + at, "the dependency count is larger than the index");
    }
    m_Index.dependencies.reserve(dependencyCount);
    for (uint32_t i = 0; i < dependencyCount; ++i) {
        at = m_Cursor;
        std::string_view name = StringAt(ReadU32(m_Cursor), at);
        // Strictly ascending order rules out repeats as well: after "b", both "b" and "a" are
        // refused.
        if (name.empty() ||
            (!m_Index.dependencies.empty() && name <= m_Index.dependencies.back())) {
            Fail(IndexStart() + at, "the dependencies are not sorted names without repeats");
        }
        m_Index.dependencies.push_back(name);
    }
    at = m_Cursor;
    m_EntryCount = m_Remaining = ReadU32(m_Cursor);
    // Bounds the reservation below: with 480 bytes left, at most 480 / 48 = 10 entries are
    // accepted.
    if (m_Remaining > (m_IndexBytes.size() - m_Cursor) / BundleFormat::kEntrySize) {
        Fail(IndexStart() + at,
             Format("the index claims {} assets, more than it can hold", m_Remaining));
    }
    m_Index.entries.reserve(m_Remaining);
    m_Phase = Phase::Entries;
}

// Reads up to 4096 records per call, each of 48 bytes: four 32-bit words, three 64-bit ones and
// two more 32-bit ones. The dependency list follows the records, so the ranges into it can be
// checked only after the last record.
void BundleIndexReader::StepEntries() {
    for (uint32_t i = 0; i < kItemStep && m_Remaining > 0; ++i, --m_Remaining) {
        size_t at = m_Cursor;
        BundleEntry entry;
        entry.path = StringAt(ReadU32(m_Cursor), at);
        entry.name = StringAt(ReadU32(m_Cursor), at);
        entry.typeName = StringAt(ReadU32(m_Cursor), at);
        entry.flags = ReadU32(m_Cursor);
        entry.offset = ReadU64(m_Cursor);
        entry.length = ReadU64(m_Cursor);
        entry.checksum = ReadU64(m_Cursor);
        entry.firstDependency = ReadU32(m_Cursor);
        entry.dependencyCount = ReadU32(m_Cursor);
        if (entry.path.empty() || HasUpperAscii(entry.path)) {
            Fail(IndexStart() + at,
                 Format("asset path \"{}\" is empty or not lower-cased", entry.path));
        }
        if (!m_Index.entries.empty() && entry.path <= m_Index.entries.back().path) {
            Fail(IndexStart() + at, Format("asset \"{}\" is out of order or repeated", entry.path));
        }
        if (entry.name.empty() || entry.typeName.empty()) {
            Fail(IndexStart() + at, Format("asset \"{}\" has no name or no type", entry.path));
        }
        // A flag that this code does not know would otherwise be ignored silently, so it fails the
        // bundle.
        if ((entry.flags & ~BundleFormat::KnownEntryFlags) != 0) {
            Fail(IndexStart() + at,
                 Format("asset \"{}\" has unknown flags {:#x}", entry.path, entry.flags));
        }
        // The order of the tests matters: `offset` is known to be at most `m_PayloadEnd` before it
        // is subtracted. An empty payload may sit right at the end.
        if (entry.offset < m_PayloadStart || entry.offset > m_PayloadEnd ||
            entry.length > m_PayloadEnd - entry.offset) {
            Fail(IndexStart() + at, Format("the payload of \"{}\" ({} bytes at {}) lies outside "
                                           "the payload area",
                                           entry.path, entry.length, entry.offset));
        }
        m_Index.entries.push_back(entry);
    }
    if (m_Remaining > 0) {
        return;
    }
    size_t at = m_Cursor;
    uint32_t count = ReadU32(m_Cursor);
    if (count > (m_IndexBytes.size() - m_Cursor) / 4) {
        Fail(IndexStart() + at, "the asset dependency list is larger than the index");
    }
    m_Index.entryDependencies.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        at = m_Cursor;
        uint32_t dependency = ReadU32(m_Cursor);
        if (dependency >= m_Index.dependencies.size()) {
            Fail(IndexStart() + at,
                 Format("asset dependency {} names no bundle dependency", dependency));
        }
        m_Index.entryDependencies.push_back(dependency);
    }
    for (const BundleEntry& entry : m_Index.entries) {
        // With a list of 5, an entry may start at 3 and take 2, or start at 5 and take 0; starting
        // at 3 and taking 3 is refused.
        if (entry.firstDependency > count ||
            entry.dependencyCount > count - entry.firstDependency) {
            Fail(IndexStart() + at,
                 Format("the dependencies of \"{}\" lie outside the list", entry.path));
        }
    }
    if (m_Cursor != m_IndexBytes.size()) {
        Fail(IndexStart() + m_Cursor, "the index has bytes after its end");
    }
    m_Phase = Phase::Names;
}

// Builds `byName` in a single step. For "assets/props/door.template.json" it adds "door",
// "door.template", "door.template.json" and "assets/props/door.template", and also the result of
// `WithoutEnding` if its length differs from both the path and the last of these.
void BundleIndexReader::FinishNames() {
    auto& byName = m_Index.byName;
    byName.reserve(m_Index.entries.size() * 2);
    for (size_t i = 0; i < m_Index.entries.size(); ++i) {
        std::string_view file = FileName(m_Index.entries[i].path);
        std::string_view shortest = BareName(file, true);
        std::string_view longer = BareName(file, false);
        byName.emplace_back(shortest, static_cast<uint32_t>(i));
        // All three are prefixes of one file name, so equal lengths mean equal text; this keeps
        // repeats out for "door.json", where both bare names are "door".
        if (longer.size() != shortest.size()) {
            byName.emplace_back(longer, static_cast<uint32_t>(i));
        }
        if (file.size() != longer.size()) {
            byName.emplace_back(file, static_cast<uint32_t>(i));
        }
        // A document is also found by its path without ".json", the path that loads it, and an
        // asset loaded by its own path also by that path without its kind's ending.
        std::string_view path = m_Index.entries[i].path;
        // Without a slash the path is the file name itself, whose forms were just added.
        if (path.find('/') == std::string_view::npos) {
            continue;
        }
        std::string_view document = path;
        if (path.ends_with(kDocumentEnding) && path.size() > kDocumentEnding.size()) {
            document = path.substr(0, path.size() - kDocumentEnding.size());
            byName.emplace_back(document, static_cast<uint32_t>(i));
        }
        std::string_view bare = AssetPaths::WithoutEnding(path);
        if (bare.size() != path.size() && bare.size() != document.size()) {
            byName.emplace_back(bare, static_cast<uint32_t>(i));
        }
    }
    // Stable, so that the entries of one name stay in path order.
    std::stable_sort(byName.begin(), byName.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The names themselves lie in the bundle's bytes; only the table of views goes, so the index
    // stays valid.
    m_Strings.clear();
    m_Strings.shrink_to_fit();
    m_Phase = Phase::Done;
}

struct PayloadCheck::State {
    XXH3_state_t state;
};

PayloadCheck::PayloadCheck(std::span<const uint8_t> payload, uint64_t expected)
    : m_Payload(payload)
    , m_Expected(expected)
    , m_State(std::make_unique<State>()) {
    XXH3_64bits_reset(&m_State->state);
}

PayloadCheck::~PayloadCheck() = default;

// `m_State` doubles as the sign of unfinished work: it is freed with the last piece, and later
// calls return true at once. An empty payload takes one step, which compares the hash of no bytes.
bool PayloadCheck::Step() {
    if (!m_State) {
        return true;
    }
    size_t piece = std::min(kChecksumStep, m_Payload.size() - m_Done);
    XXH3_64bits_update(&m_State->state, m_Payload.data() + m_Done, piece);
    m_Done += piece;
    if (m_Done < m_Payload.size()) {
        return false;
    }
    m_Matches = XXH3_64bits_digest(&m_State->state) == m_Expected;
    m_State.reset();
    return true;
}

// An empty payload counts as 1 even before its step, so the end of the check is told by `Step`,
// not by this value.
float PayloadCheck::Progress() const noexcept {
    return m_Payload.empty() ? 1.0f
                             : static_cast<float>(m_Done) / static_cast<float>(m_Payload.size());
}

// Also false while the check is still running, so it says nothing before `Step` has returned true.
bool PayloadCheck::Matches() const noexcept {
    return m_Matches;
}

// Agrees with the stepped check, as XXH3 gives the same hash however the input is cut up.
bool PayloadCheck::Verify(std::span<const uint8_t> payload, uint64_t expected) noexcept {
    return BundleChecksum(payload) == expected;
}

} // namespace Vantor
