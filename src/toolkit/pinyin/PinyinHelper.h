#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace Vantor {
template <class T>
class TypeBuilder;
} // namespace Vantor

namespace Vantor::Hanzor {

/// A word-level source of readings. The per-character conversion does not use one.
class IPinyinDict {
public:
    virtual ~IPinyinDict() = default;
    /// The readings of a word; absent when the source does not know it.
    virtual std::optional<std::vector<std::string>> ToPinyin(std::string_view word) const = 0;
    /// The words the source knows; absent when it has none.
    virtual std::optional<std::vector<std::string>> Words() const = 0;
};

/// A word-level source backed by one map of words to their readings.
class PinyinDict : public IPinyinDict {
public:
    using Map = OrderedMap<std::string, std::vector<std::string>>;

    std::optional<std::vector<std::string>> ToPinyin(std::string_view word) const override;
    std::optional<std::vector<std::string>> Words() const override;
    /// The map behind the source; null when it has none.
    virtual const Map* Mapping() const = 0;
};

/// A word trie for dictionary-driven conversion. Word dictionaries are not supported, so no
/// trie is ever built; the type only names the argument.
struct PinyinTrie;

/// Chinese characters to upper-case pinyin syllables without tones, from tables compiled into
/// the program. Each character has one fixed reading. Text is taken by code point: a character
/// above U+FFFF is one piece, never two halves.
class PinyinHelper {
public:
    static void Describe(TypeBuilder<PinyinHelper>& type);

    /// A character of U+4E00..U+9FA5 with a reading, or the ideographic zero U+3007.
    static bool IsChinese(char32_t c) noexcept;
    /// The syllable of a Chinese character, else the character itself.
    static std::string GetPinyin(char32_t c);
    /// Each character's `GetPinyin`, with the separator between characters. Empty and absent
    /// texts come back as they are.
    static std::optional<std::string> GetPinyin(const std::optional<std::string>& text,
                                                std::string_view separator = " ");
    /// The first character of each character's pinyin, without separators.
    static std::string GetPinyinInitials(const std::optional<std::string>& text);
    /// The similar-sounding partner of a syllable in the nasal (0) or retroflex (1) table; the
    /// empty text for another type or a syllable without a partner.
    static std::string GetSimilarPinyin(int32_t type, std::string_view pinyin);

    /// The table index of a character of the range.
    static int32_t GetPinyinCode(char32_t c) noexcept;
    /// The nine-bit index at `offset` of one code block.
    static int32_t decodeIndex(std::span<const uint8_t> paddings, std::span<const uint8_t> indexes,
                               int32_t offset);
};

/// The per-character conversion behind `PinyinHelper::GetPinyin`.
class PinyinEngine {
public:
    /// Absent when a trie is given, since word dictionaries are not supported.
    static std::optional<std::string> ToPinyin(const std::optional<std::string>& inputStr,
                                               const PinyinTrie* trie,
                                               std::span<const IPinyinDict* const> pinyinDictList,
                                               std::string_view separator);
    /// The readings of a word from the first source that holds it; `ArgumentError` when none
    /// does.
    static std::vector<std::string>
    PinyinFromDict(std::string_view wordInDict, std::span<const IPinyinDict* const> pinyinDictSet);
};

} // namespace Vantor::Hanzor
