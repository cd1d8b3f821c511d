/*
 * Converts text to pinyin one code point at a time and exposes the converter to scripts. Text goes
 * from PinyinHelper to PinyinEngine, which decodes each character and calls back into PinyinHelper
 * for its syllable. That syllable comes from a code unpacked from one of three blocks and used as
 * an index into the syllable table. Looking up whole words in dictionaries is a separate path that
 * the character conversion does not enter.
 */
#include "toolkit/pinyin/PinyinHelper.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"
#include "toolkit/pinyin/PinyinData.h"

namespace Vantor::Hanzor {

using Data::PinyinData;

std::optional<std::vector<std::string>> PinyinDict::ToPinyin(std::string_view word) const {
    const Map* map = Mapping();
    if (map == nullptr) {
        return std::nullopt;
    }
    // An unknown word and a source without a map both come back absent; a known word's readings
    // are copied out, so the result does not depend on the map's lifetime.
    const std::vector<std::string>* readings = map->Find(std::string(word));
    return readings ? std::optional(*readings) : std::nullopt;
}

std::optional<std::vector<std::string>> PinyinDict::Words() const {
    const Map* map = Mapping();
    if (map == nullptr) {
        return std::nullopt;
    }
    // An empty map gives a present but empty list, unlike a missing map. PinyinFromDict skips a
    // source only in the latter case.
    std::vector<std::string> words;
    words.reserve(map->size());
    for (const auto& entry : *map) {
        words.push_back(entry.first);
    }
    return words;
}

void PinyinHelper::Describe(TypeBuilder<PinyinHelper>& type) {
    using TextForm =
        std::optional<std::string> (*)(const std::optional<std::string>&, std::string_view);
    // GetPinyin is overloaded, so the cast selects the text form. A function pointer carries no
    // default arguments, which is why the separator's default is stated again.
    type.Method("IsChinese", &PinyinHelper::IsChinese, Script)
        .Method("GetPinyin", static_cast<TextForm>(&PinyinHelper::GetPinyin), Script)
        .Defaults(std::string(" "))
        .Method("GetPinyinInitials", &PinyinHelper::GetPinyinInitials, Script)
        .Method("GetSimilarPinyin", &PinyinHelper::GetSimilarPinyin, Script);
}

bool PinyinHelper::IsChinese(char32_t c) noexcept {
    // U+3007 lies below MIN_VALUE, so the range test further down would reject it.
    if (c == PinyinData::CHAR_12295) {
        return true;
    }
    return c >= PinyinData::MIN_VALUE && c <= PinyinData::MAX_VALUE && GetPinyinCode(c) > 0;
}

std::string PinyinHelper::GetPinyin(char32_t c) {
    if (!IsChinese(c)) {
        std::string self;
        AppendUtf8(self, c);
        return self;
    }
    // The zero must be handled before the table: its offset is 0x3007 - 0x4E00 = -7673, which
    // decodes to 0 and would give the empty text.
    if (c == PinyinData::CHAR_12295) {
        return std::string(PinyinData::PINYIN_12295);
    }
    return std::string(PinyinData::PINYIN_TABLE()[static_cast<size_t>(GetPinyinCode(c))]);
}

std::optional<std::string> PinyinHelper::GetPinyin(const std::optional<std::string>& text,
                                                   std::string_view separator) {
    return PinyinEngine::ToPinyin(text, nullptr, {}, separator);
}

std::string PinyinHelper::GetPinyinInitials(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return {};
    }
    std::string initials;
    // The dereference is sound because the text is present and GetPinyin passes no trie. For
    // U+3007 followed by x, the joined text is "LING|x" and the initials are "Lx".
    for (const std::string& piece : Split(*GetPinyin(text, "|"), U'|')) {
        if (!piece.empty()) {
            size_t offset = 0;
            // DecodeUtf8 moves the offset past the first code point, so a character of several
            // bytes is kept whole.
            DecodeUtf8(piece, offset);
            initials.append(piece, 0, offset);
        }
    }
    return initials;
}

std::string PinyinHelper::GetSimilarPinyin(int32_t type, std::string_view pinyin) {
    const OrderedMap<std::string, std::string>* table = nullptr;
    // The enum has a fixed underlying type, so casting any integer is defined and unknown values
    // reach the default case.
    switch (static_cast<PinyinData::SimilarPinyinType>(type)) {
    case PinyinData::SimilarPinyinType::NASAL_PINYIN:
        table = &PinyinData::SIMILAR_NASAL_PINYIN_DIC();
        break;
    case PinyinData::SimilarPinyinType::RETROFLEX_PINYIN:
        table = &PinyinData::SIMILAR_RETROFLEX_PINYIN_DIC();
        break;
    default:
        return {};
    }
    const std::string* partner = table->Find(std::string(pinyin));
    return partner ? *partner : std::string();
}

int32_t PinyinHelper::GetPinyinCode(char32_t c) noexcept {
    int32_t offset = static_cast<int32_t>(c) - static_cast<int32_t>(PinyinData::MIN_VALUE);
    if (offset >= 0 && offset < PinyinData::PINYIN_CODE_1_OFFSET) {
        return decodeIndex(Data::PinyinCode1::PINYIN_CODE_PADDING, Data::PinyinCode1::PINYIN_CODE,
                           offset);
    }
    if (offset >= PinyinData::PINYIN_CODE_1_OFFSET && offset < PinyinData::PINYIN_CODE_2_OFFSET) {
        return decodeIndex(Data::PinyinCode2::PINYIN_CODE_PADDING, Data::PinyinCode2::PINYIN_CODE,
                           offset - PinyinData::PINYIN_CODE_1_OFFSET);
    }
    // U+9FA5 has offset 20901 and lands here at 6901, within the 7000 entries. Negative offsets
    // also fall through to this call, where decodeIndex returns 0.
    return decodeIndex(Data::PinyinCode3::PINYIN_CODE_PADDING, Data::PinyinCode3::PINYIN_CODE,
                       offset - PinyinData::PINYIN_CODE_2_OFFSET);
}

int32_t PinyinHelper::decodeIndex(std::span<const uint8_t> paddings,
                                  std::span<const uint8_t> indexes, int32_t offset) {
    // A character outside the blocks has no reading rather than reading past the tables.
    if (offset < 0 || static_cast<size_t>(offset) >= indexes.size() ||
        static_cast<size_t>(offset / 8) >= paddings.size()) {
        return 0;
    }
    int32_t index = indexes[static_cast<size_t>(offset)];
    // For offset 13 the flag is in byte 1 under mask 32. If it is set and the low byte is 151, the
    // index is 151 + 256 = 407.
    if ((paddings[static_cast<size_t>(offset / 8)] & PinyinData::BIT_MASKS[offset % 8]) != 0) {
        index += PinyinData::PADDING_MASK;
    }
    return index;
}

std::optional<std::string> PinyinEngine::ToPinyin(const std::optional<std::string>& inputStr,
                                                  const PinyinTrie* trie,
                                                  std::span<const IPinyinDict* const>,
                                                  std::string_view separator) {
    if (!inputStr || inputStr->empty()) {
        return inputStr;
    }
    if (trie != nullptr) {
        return std::nullopt;
    }
    const std::string& text = *inputStr;
    std::string result;
    for (size_t offset = 0; offset < text.size();) {
        // DecodeUtf8 advances the offset, so only the first character sees 0 and the separator
        // never leads or trails.
        if (offset != 0) {
            result += separator;
        }
        result += PinyinHelper::GetPinyin(DecodeUtf8(text, offset));
    }
    return result;
}

std::vector<std::string>
PinyinEngine::PinyinFromDict(std::string_view wordInDict,
                             std::span<const IPinyinDict* const> pinyinDictSet) {
    // The order of the span is the priority: the first source that knows the word wins. An empty
    // span ends in the exception.
    for (const IPinyinDict* dict : pinyinDictSet) {
        if (dict == nullptr || !dict->Words()) {
            continue;
        }
        if (auto readings = dict->ToPinyin(wordInDict)) {
            return *readings;
        }
    }
    throw ArgumentError("No pinyin dict contains word: " + std::string(wordInDict));
}

} // namespace Vantor::Hanzor
