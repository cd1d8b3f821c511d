#pragma once

// Fixtures for the asset library's tests: registered types, a temporary folder, the log's errors,
// and bundles made on the spot.

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleWriter.h"
#include "engine/core/Clock.h"

namespace Vantor::AssetTests {

/// One asset of a test bundle.
struct TestAsset {
    std::string path;
    std::string typeName;
    std::string payload;
    std::vector<std::string> dependencies = {};
};

std::vector<uint8_t> MakeBundle(const std::string& name, const std::vector<TestAsset>& assets);
std::vector<uint8_t> ToBytes(std::string_view text);
void WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

/// A ZIP archive whose entries are stored uncompressed, as packages keep bundles, with the offset
/// of each entry's data.
struct StoredZip {
    std::vector<uint8_t> bytes;
    std::vector<uint64_t> dataOffsets;
};
StoredZip MakeStoredZip(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries);

class AssetTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A fresh path in the test's temporary folder.
    std::filesystem::path TempPath(const std::string& name) const;
    /// Steps one frame of 1/60 s.
    void Frame();
    /// The errors logged since the test began.
    const std::vector<std::string>& Errors() const { return m_Errors; }

    ManualClock m_Clock;
    std::filesystem::path m_Folder;
    std::vector<std::string> m_Errors;
};

} // namespace Vantor::AssetTests
