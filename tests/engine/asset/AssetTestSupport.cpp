/*
 * Builds the bytes and the surroundings that the asset tests run on: bundles through BundleWriter,
 * stored ZIP archives written field by field, and files on disk. The fixture's SetUp registers
 * types and then points the global clock and log output at its own members. TearDown has to finish
 * loads and shut the engine down before it unhooks both, because the fixture is destroyed
 * afterwards.
 */
#include "AssetTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <zlib.h>

#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/AssetTypes.h"
#include "engine/asset/Caching.h"
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor::AssetTests {

std::vector<uint8_t> ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The type name "Scene" selects AddScene; other names pass through to AddAsset as they are. The
// writer's ArgumentError for an empty or repeated path reaches the caller.
std::vector<uint8_t> MakeBundle(const std::string& name, const std::vector<TestAsset>& assets) {
    BundleWriter writer(name);
    for (const TestAsset& asset : assets) {
        if (asset.typeName == "Scene") {
            writer.AddScene(asset.path, asset.payload, asset.dependencies);
        } else {
            writer.AddAsset(asset.path, asset.typeName, asset.payload, asset.dependencies);
        }
    }
    return writer.Write();
}

void WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(file.good()) << path;
}

namespace {

// Low byte first, as ZIP requires, whatever the host's byte order: 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, static_cast<uint16_t>(value));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

} // namespace

// Writes each local header with its data straight into the archive and collects the matching
// directory records aside, since the directory has to follow the last entry. Sizes and offsets are
// 32-bit and the entry count is 16-bit, so inputs must stay within those ranges.
StoredZip MakeStoredZip(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
    StoredZip zip;
    std::vector<uint8_t> directory;
    for (const auto& [name, data] : entries) {
        auto crc = static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
        // Taken before the header is appended, because the directory record must point at the
        // header's signature.
        auto headerOffset = static_cast<uint32_t>(zip.bytes.size());
        auto size = static_cast<uint32_t>(data.size());
        // Local header: version 1.0, no flags, method 0 (stored), no time.
        Put32(zip.bytes, 0x04034b50);
        for (uint16_t field : {10, 0, 0, 0, 0}) {
            Put16(zip.bytes, field);
        }
        Put32(zip.bytes, crc);
        // Compressed and plain size, which are equal because the data is stored as it is.
        Put32(zip.bytes, size);
        Put32(zip.bytes, size);
        Put16(zip.bytes, static_cast<uint16_t>(name.size()));
        Put16(zip.bytes, 0);
        zip.bytes.insert(zip.bytes.end(), name.begin(), name.end());
        // Taken after the name, so it points at the first data byte. The fixed part of the header
        // is 30 bytes: for a first entry called "a.txt" the data starts at 30 + 5 = 35.
        zip.dataOffsets.push_back(zip.bytes.size());
        zip.bytes.insert(zip.bytes.end(), data.begin(), data.end());

        Put32(directory, 0x02014b50);
        // Version made by, version needed, flags, method, time and date. The method must agree
        // with the local header.
        for (uint16_t field : {20, 10, 0, 0, 0, 0}) {
            Put16(directory, field);
        }
        Put32(directory, crc);
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, static_cast<uint16_t>(name.size()));
        // Extra length, comment length, disk number and internal attributes; the external
        // attributes follow as 32 bits.
        for (uint16_t field : {0, 0, 0, 0}) {
            Put16(directory, field);
        }
        Put32(directory, 0);
        Put32(directory, headerOffset);
        directory.insert(directory.end(), name.begin(), name.end());
    }
    // Read before the directory is appended, as the end record needs the place where it starts.
    auto directoryOffset = static_cast<uint32_t>(zip.bytes.size());
    zip.bytes.insert(zip.bytes.end(), directory.begin(), directory.end());
    Put32(zip.bytes, 0x06054b50);
    Put16(zip.bytes, 0);
    Put16(zip.bytes, 0);
    // The count appears twice, once for this disk and once for the whole archive.
    Put16(zip.bytes, static_cast<uint16_t>(entries.size()));
    Put16(zip.bytes, static_cast<uint16_t>(entries.size()));
    Put32(zip.bytes, static_cast<uint32_t>(directory.size()));
    Put32(zip.bytes, directoryOffset);
    Put16(zip.bytes, 0);
    return zip;
}

void AssetTest::SetUp() {
    RegisterCoreTypes();
    RegisterSceneTypes();
    RegisterAssetTypes();
    Clock::Set(&m_Clock);
    Time::Reset();
    const char* folder = std::getenv("VANTOR_TEST_DIR");
    // Named after the running test, so this works only while a test is active. A folder that
    // already exists is accepted.
    m_Folder = std::filesystem::path(folder ? folder : "/tmp") /
               testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(m_Folder);
    // Keeps errors and exceptions and drops the other log types. The lambda holds this, so
    // TearDown must remove it before the fixture goes.
    Log::SetOutput([this](LogType type, std::string_view text) {
        if (type == LogType::Error || type == LogType::Exception) {
            m_Errors.emplace_back(text);
        }
    });
}

// Pending loads finish before their bundles are unloaded. The log hook and the clock go last, so
// that errors logged during the shutdown still reach m_Errors.
void AssetTest::TearDown() {
    AssetLoadQueue::CompleteAll();
    AssetBundle::UnloadAllAssetBundles(false);
    Engine::Shutdown();
    Caching::SetCacheRoot("");
    Log::SetOutput(nullptr);
    Clock::Set(nullptr);
}

std::filesystem::path AssetTest::TempPath(const std::string& name) const {
    return m_Folder / name;
}

// The clock moves first, so the step already sees the new time. Sixty calls make one second.
void AssetTest::Frame() {
    m_Clock.Advance(1.0 / 60);
    Engine::Step();
}

} // namespace Vantor::AssetTests
