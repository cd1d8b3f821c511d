#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Hash128.h"

namespace Vantor::QKToolKit::Utilities {

/// UTF-8 that writes no byte-order mark and replaces ill-formed input instead of failing: the
/// encoding of every text file that the toolkit writes.
struct Utf8Encoding {
    /// Empty: no byte-order mark.
    std::span<const uint8_t> GetPreamble() const noexcept { return {}; }
    std::vector<uint8_t> GetBytes(std::string_view text) const;
    std::string GetString(std::span<const uint8_t> bytes) const;
};

/// The toolkit's shared constants.
struct Constant {
    static constexpr std::string_view PLATFORM_ANDROID = "Android";
    static constexpr std::string_view PLATFORM_IOS = "iOS";
    static constexpr std::string_view PLATFORM_STANDALONE = "PC";
    static constexpr std::array<std::string_view, 3> SupportPlatformNames = {"Android", "iOS",
                                                                             "PC"};
    static constexpr Hash128 EmptyHash{};
    static constexpr std::string_view EmptyHashStr = "00000000000000000000000000000000";
    static constexpr Utf8Encoding UTF8WithoutBOM{};
    static constexpr int64_t CONVERSION_FACTOR_K2B = int64_t(1) << 10;
    static constexpr int64_t CONVERSION_FACTOR_M2B = int64_t(1) << 20;
    static constexpr int64_t CONVERSION_FACTOR_G2B = int64_t(1) << 30;
    static constexpr int64_t CONVERSION_FACTOR_T2B = int64_t(1) << 40;
    static constexpr double CONVERSION_FACTOR_B2K = 1.0 / double(CONVERSION_FACTOR_K2B);
    static constexpr double CONVERSION_FACTOR_B2M = 1.0 / double(CONVERSION_FACTOR_M2B);
    static constexpr double CONVERSION_FACTOR_B2G = 1.0 / double(CONVERSION_FACTOR_G2B);
    static constexpr double CONVERSION_FACTOR_B2T = 1.0 / double(CONVERSION_FACTOR_T2B);
};

} // namespace Vantor::QKToolKit::Utilities
