/*
 * Computes 128-bit content hashes with XXH3 and converts them to and from text. TryParse reads
 * back exactly the value that ToString wrote, which lets a hash serve as a file name. Parse wraps
 * TryParse for callers that want an error rather than an empty result.
 */
#include "engine/asset/Hash128.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

Hash128 FromXxh(XXH128_hash_t hash) noexcept {
    return {hash.high64, hash.low64};
}

} // namespace

void Hash128::Describe(TypeBuilder<Hash128>& type) {
    type.Constructor<>()
        .Property("isValid", &Hash128::isValid, Script)
        .Method("ToString", &Hash128::ToString, Script)
        .Method("__tostring", &Hash128::ToString, Script)
        .Method(
            "__lt", +[](Hash128 a, Hash128 b) { return a < b; }, Script)
        .Method(
            "__le", +[](Hash128 a, Hash128 b) { return a <= b; }, Script)
        .Method("Parse", &Hash128::Parse, Script)
        .Method("Compute", static_cast<Hash128 (*)(std::string_view)>(&Hash128::Compute), Script);
}

Hash128 Hash128::Compute(std::span<const uint8_t> bytes) noexcept {
    return FromXxh(XXH3_128bits(bytes.data(), bytes.size()));
}

Hash128 Hash128::Compute(std::string_view text) noexcept {
    return FromXxh(XXH3_128bits(text.data(), text.size()));
}

std::optional<Hash128> Hash128::TryParse(std::string_view text) noexcept {
    if (text.size() != 32) {
        return std::nullopt;
    }
    uint64_t halves[2] = {0, 0};
    for (size_t i = 0; i < 32; ++i) {
        int digit = HexDigitValue(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        // Digits 0 to 15 fill the high half and 16 to 31 the low one, each pushing the earlier
        // ones up four bits: "1a" gives 0x1, then 0x1a.
        halves[i / 16] = (halves[i / 16] << 4) | static_cast<uint64_t>(digit);
    }
    return Hash128(halves[0], halves[1]);
}

Hash128 Hash128::Parse(std::string_view text) {
    if (auto hash = TryParse(text)) {
        return *hash;
    }
    throw FormatError(Format("\"{}\" is not a 128-bit hash (32 hexadecimal digits)", text));
}

std::string Hash128::ToString() const {
    // Zero padding keeps the length at 32, which TryParse demands: {0, 1} becomes 31 zeros and a
    // 1.
    return Format("{:016x}{:016x}", high, low);
}

} // namespace Vantor
