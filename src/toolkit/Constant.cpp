#include "toolkit/Constant.h"

#include "engine/core/Text.h"

namespace Vantor::QKToolKit::Utilities {

std::vector<uint8_t> Utf8Encoding::GetBytes(std::string_view text) const {
    std::string valid = MakeValidUtf8(text);
    return std::vector<uint8_t>(valid.begin(), valid.end());
}

std::string Utf8Encoding::GetString(std::span<const uint8_t> bytes) const {
    return MakeValidUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace Vantor::QKToolKit::Utilities
