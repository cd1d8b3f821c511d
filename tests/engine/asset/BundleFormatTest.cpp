/*
 * Checks the bundle writer and the index reader against each other, then feeds the reader damaged
 * bytes. Most tests build a bundle with MakeBundle and pass it to Read, which runs the reader to
 * its end in one go. The damage cases patch a small bundle at known offsets: the header takes 64
 * bytes and the index follows it. The index has a checksum, so a change inside it must be resealed
 * before the reader's later checks can be reached.
 */
#include <algorithm>
#include <cstring>

#include "AssetTestSupport.h"
#include "engine/asset/BundleFormat.h"
#include "engine/core/Error.h"

namespace Vantor::AssetTests {
namespace {

using testing::HasSubstr;

// The set covers the lookup rules: a path with capitals, two files that share the bare name
// "config", and one asset with a dependency. It is not in path order, so sorted results have to
// come from the writer.
const std::vector<TestAsset> kGameAssets = {
    {"Assets/Game/Lua/First/initFirst.lua", "TextAsset", "print('first')"},
    {"assets/game/lua/main.lua", "TextAsset", "return 1"},
    {"assets/game/config/config.json", "TextAsset", "{}"},
    {"assets/game/config/config.bytes", "BytesAsset", "\x01\x02", {"assets/shared.bundle"}},
};

// Lets a FormatError pass through to the caller. The label "test.bundle" is what the damage cases
// look for in each message.
BundleIndex Read(std::span<const uint8_t> bytes) {
    BundleIndexReader reader(bytes, "test.bundle");
    reader.Finish();
    return std::move(reader.Index());
}

TEST(BundleWriter, SameAssetsGiveTheSameBytesWhateverTheOrder) {
    std::vector<TestAsset> reversed(kGameAssets.rbegin(), kGameAssets.rend());
    // Equal bytes from opposite orders mean that the order of adding leaves no trace. The bundle's
    // name is part of the bytes, so another name changes them.
    EXPECT_EQ(MakeBundle("assets/game.bundle", kGameAssets),
              MakeBundle("assets/game.bundle", reversed));
    EXPECT_NE(MakeBundle("assets/game.bundle", kGameAssets),
              MakeBundle("assets/other.bundle", kGameAssets));

    BundleWriter writer("b");
    writer.AddAsset("a/x.txt", "TextAsset", "1");
    // Paths are compared after lower-casing, so this one collides with "a/x.txt".
    EXPECT_THROW(writer.AddAsset("A/X.TXT", "TextAsset", "2"), ArgumentError);
    EXPECT_THROW(writer.AddAsset("", "TextAsset", "2"), ArgumentError);
    EXPECT_THROW(writer.AddAsset("a/y.txt", "", "2"), ArgumentError);
}

TEST(BundleIndex, KeepsPathsLowerCasedAndBareNamesAsWritten) {
    std::vector<uint8_t> bytes = MakeBundle("Assets/Game.bundle", kGameAssets);
    BundleIndex index = Read(bytes);
    EXPECT_EQ(index.bundleName, "assets/game.bundle");
    ASSERT_EQ(index.entries.size(), 4u);
    int64_t first = index.FindPath("assets/game/lua/first/initfirst.lua");
    // FindPath gives -1 for a miss, which would turn into a huge index in the cast below.
    ASSERT_GE(first, 0);
    const BundleEntry& entry = index.entries[static_cast<size_t>(first)];
    // Only the path is lower-cased; the bare name keeps its capital and loses its extension.
    EXPECT_EQ(entry.name, "initFirst");
    EXPECT_EQ(entry.typeName, "TextAsset");
    // The entry's offset counts from the start of the whole bundle, not from the start of the
    // payloads.
    std::string_view payload(reinterpret_cast<const char*>(bytes.data() + entry.offset),
                             entry.length);
    EXPECT_EQ(payload, "print('first')");
    EXPECT_EQ(entry.offset % BundleFormat::kPayloadAlignment, 0u);
    EXPECT_EQ(index.dependencies, std::vector<std::string_view>{"assets/shared.bundle"});
}

TEST(BundleIndex, FindsByBareAndFileNameInPathOrder) {
    std::vector<uint8_t> bytes = MakeBundle("game", kGameAssets);
    BundleIndex index = Read(bytes);
    // FindName yields pairs whose second part is a position in index.entries; the lambda turns
    // these into paths and keeps their order.
    auto pathsOf = [&](std::string_view name) {
        std::vector<std::string_view> paths;
        for (const auto& [key, entry] : index.FindName(name)) {
            paths.push_back(index.entries[entry].path);
        }
        return paths;
    };
    EXPECT_EQ(pathsOf("initfirst"),
              std::vector<std::string_view>{"assets/game/lua/first/initfirst.lua"});
    EXPECT_EQ(pathsOf("initfirst.lua"),
              std::vector<std::string_view>{"assets/game/lua/first/initfirst.lua"});
    EXPECT_EQ(pathsOf("config"), (std::vector<std::string_view>{"assets/game/config/config.bytes",
                                                                "assets/game/config/config.json"}));
    // "first" is only a folder within a path, so it is not a name. In the same way a folder path
    // finds no entry.
    EXPECT_TRUE(pathsOf("first").empty());
    EXPECT_EQ(index.FindPath("assets/game/lua/"), -1);
}

/// Rewrites the index checksum after a change, so that the reader's other checks are reached.
void Reseal(std::vector<uint8_t>& bytes) {
    uint64_t indexOffset = 0;
    uint64_t indexSize = 0;
    // Bytes 24 to 47 of the header hold the index offset, its size and its checksum. Offset and
    // size are used as read, so this must not be called after a change that breaks them.
    std::memcpy(&indexOffset, bytes.data() + 24, 8);
    std::memcpy(&indexSize, bytes.data() + 32, 8);
    uint64_t checksum = BundleChecksum(std::span(bytes).subspan(indexOffset, indexSize));
    std::memcpy(bytes.data() + 40, &checksum, 8);
}

// Overwrites four bytes in place; at + 4 must lie within the vector.
void PutU32At(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

void PutU64At(std::vector<uint8_t>& bytes, size_t at, uint64_t value) {
    std::memcpy(bytes.data() + at, &value, 8);
}

/// Where the first entry record starts in a one-asset bundle "b" holding "a.txt".
size_t FirstEntryAt() {
    // Header, name count, three names ("b", "a.txt", "a", "TextAsset"), bundle name, no
    // dependencies, entry count.
    return 64 + 4 + (4 + 1) + (4 + 5) + (4 + 1) + (4 + 9) + 4 + 4 + 4;
}

// The damage function edits an intact bundle in place, and message is a part of the error text
// that must result.
struct HostileCase {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* message;
};

TEST(BundleIndexReader, RefusesHostileBundlesWithTheReason) {
    // Cases that spoil the header or cut the file are refused without a new checksum. "flipped
    // index byte" leaves the checksum stale on purpose. The cases after it call Reseal, as they
    // would otherwise all end in the same "damaged" error.
    const HostileCase cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "too few for a bundle"},
        {"truncated header", [](auto& b) { b.resize(40); }, "too few for a bundle"},
        {"foreign file", [](auto& b) { b[0] = 'P'; }, "not a bundle"},
        {"newer version", [](auto& b) { PutU32At(b, 8, 2); }, "version 2 is not supported"},
        {"odd header size", [](auto& b) { PutU32At(b, 12, 60); }, "header size is 60"},
        {"truncated file", [](auto& b) { b.resize(b.size() - 1); }, "claims"},
        {"index past the end", [](auto& b) { PutU64At(b, 32, 1ull << 40); }, "the index"},
        {"index offset wraps", [](auto& b) { PutU64At(b, 24, ~0ull - 3); }, "the index"},
        {"payloads past the end", [](auto& b) { PutU64At(b, 56, 1ull << 40); }, "the payloads"},
        {"flipped index byte", [](auto& b) { b[70] ^= 1; }, "damaged"},
        {"huge name count",
         [](auto& b) {
             // The name count is the first field of the index, at 64. The small index has no room
             // for that many names.
             PutU32At(b, 64, 0x7fffffff);
             Reseal(b);
         },
         "more than it can hold"},
        {"name past the index",
         [](auto& b) {
             // The length of the first name, "b", sits right after the count. 5000 runs past the
             // end of the index.
             PutU32At(b, 68, 5000);
             Reseal(b);
         },
         "longer than"},
        {"name index out of range",
         [](auto& b) {
             // FirstEntryAt() is 64 + 4 + 5 + 9 + 5 + 13 + 4 + 4 + 4 = 112. The table holds four
             // names, so 77 is out of range.
             PutU32At(b, FirstEntryAt(), 77);
             Reseal(b);
         },
         "not in the name table"},
        {"upper-case path",
         [](auto& b) {
             // Byte 77 is the first letter of "a.txt": after the header come the count (4), "b"
             // with its length (5) and the length of this name (4).
             b[64 + 4 + 5 + 4] = 'A';
             Reseal(b);
         },
         "not lower-cased"},
        {"unknown flags",
         [](auto& b) {
             PutU32At(b, FirstEntryAt() + 12, 0x80);
             Reseal(b);
         },
         "unknown flags"},
        {"payload outside",
         [](auto& b) {
             PutU64At(b, FirstEntryAt() + 24, 1ull << 62);
             Reseal(b);
         },
         "outside the payload area"},
        {"payload before the area",
         [](auto& b) {
             // Offset 8 lies within the header, ahead of the payloads.
             PutU64At(b, FirstEntryAt() + 16, 8);
             Reseal(b);
         },
         "outside the payload area"},
        {"dependencies outside the list",
         [](auto& b) {
             // The bundle has no dependencies, so the list is empty and a 3 here reaches outside
             // it.
             PutU32At(b, FirstEntryAt() + 44, 3);
             Reseal(b);
         },
         "outside the list"},
        {"broken UTF-8 name",
         [](auto& b) {
             // Byte 72 is the single letter of the name "b". The value 0xff never occurs in UTF-8.
             b[64 + 4 + 4] = 0xff;
             Reseal(b);
         },
         "not valid UTF-8"},
    };
    for (const HostileCase& test : cases) {
        // A fresh bundle for each case, so no damage carries over. Reading it intact first shows
        // that the error comes from the damage.
        std::vector<uint8_t> bytes = MakeBundle("b", {{"a.txt", "TextAsset", "hello"}});
        ASSERT_NO_THROW(Read(bytes));
        test.damage(bytes);
        try {
            Read(bytes);
            // Does not stop the loop, so the remaining cases still run. An exception of another
            // type is not caught here and fails the test.
            ADD_FAILURE() << test.what << ": read without an error";
        } catch (const FormatError& error) {
            EXPECT_THAT(error.Message(), HasSubstr(test.message)) << test.what;
            EXPECT_THAT(error.Message(), HasSubstr("test.bundle")) << test.what;
        }
    }
}

TEST(BundleIndexReader, ReadsInStepsWithRisingProgress) {
    std::vector<TestAsset> many;
    // Enough entries that reading takes several steps. The numbers are not padded, so path order
    // differs from the order here: item10 sorts before item2.
    for (int i = 0; i < 10000; ++i) {
        many.push_back({"assets/many/item" + std::to_string(i) + ".txt", "TextAsset", "x"});
    }
    std::vector<uint8_t> bytes = MakeBundle("many", many);
    BundleIndexReader reader(bytes, "many");
    int steps = 0;
    float progress = 0;
    // Step returns true once it is finished, and that last call is not counted: three steps mean
    // at least four calls. Progress may stand still between steps but must not fall.
    while (!reader.Step()) {
        EXPECT_GE(reader.Progress(), progress);
        progress = reader.Progress();
        ++steps;
    }
    EXPECT_GE(steps, 3);
    EXPECT_EQ(reader.Progress(), 1.0f);
    EXPECT_EQ(reader.Index().entries.size(), 10000u);
    EXPECT_GE(reader.Index().FindPath("assets/many/item9999.txt"), 0);
}

} // namespace
} // namespace Vantor::AssetTests
