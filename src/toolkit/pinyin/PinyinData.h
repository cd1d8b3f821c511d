#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace Vantor::Hanzor::Data {

/// The converter's built-in tables: the 407 syllables, the code blocks that give each character
/// of U+4E00..U+9FA5 its syllable's index, and the two tables of similar-sounding partners. The
/// code blocks are generated at build time from Unihan's Mandarin readings.
class PinyinData {
public:
    enum class SimilarPinyinType : int32_t {
        NASAL_PINYIN = 0,
        RETROFLEX_PINYIN = 1,
    };

    static constexpr char32_t MIN_VALUE = 0x4E00;
    static constexpr char32_t MAX_VALUE = 0x9FA5;
    /// The ideographic zero, which lies outside the table's range.
    static constexpr char32_t CHAR_12295 = 0x3007;
    static constexpr std::string_view PINYIN_12295 = "LING";
    static constexpr int32_t PINYIN_CODE_1_OFFSET = 7000;
    static constexpr int32_t PINYIN_CODE_2_OFFSET = 14000;
    static constexpr std::array<uint32_t, 8> BIT_MASKS = {1, 2, 4, 8, 16, 32, 64, 128};
    static constexpr uint16_t PADDING_MASK = 256;

    /// Index 0 is the empty text (no reading); 1 to 407 are the syllables.
    static const std::array<std::string_view, 408>& PINYIN_TABLE();
    /// Each pair of partners is stored in both directions.
    static const OrderedMap<std::string, std::string>& SIMILAR_NASAL_PINYIN_DIC();
    static const OrderedMap<std::string, std::string>& SIMILAR_RETROFLEX_PINYIN_DIC();
};

/// One block of 7000 consecutive characters: the low eight bits of each one's index, and a bit
/// field of their ninth bits (bit offset mod 8 of byte offset div 8).
struct PinyinCode1 {
    static const uint8_t PINYIN_CODE[7000];
    static const uint8_t PINYIN_CODE_PADDING[875];
};

struct PinyinCode2 {
    static const uint8_t PINYIN_CODE[7000];
    static const uint8_t PINYIN_CODE_PADDING[875];
};

struct PinyinCode3 {
    static const uint8_t PINYIN_CODE[7000];
    static const uint8_t PINYIN_CODE_PADDING[875];
};

} // namespace Vantor::Hanzor::Data
