/*
 * Converts script text to and from Base64, undoes a keyed XOR on byte blocks and reads string
 * members of JSON. The methods keep no state; the Base64 readers differ only in how they turn the
 * decoded bytes into UTF-8 text.
 */
#include "shell/helpers/StringExt.h"

#include "engine/core/Base64.h"
#include "engine/core/Text.h"
#include "engine/reflect/JsonValue.h"

namespace Vantor {

void StringExt::Describe(TypeBuilder<StringExt>& type) {
    type.Method("StrToBase64", &StringExt::StrToBase64, Script)
        .Method("Base64ToStr", &StringExt::Base64ToStr, Script)
        .Method("Base64ToStr2", &StringExt::Base64ToStr2, Script)
        .Method("Base64ToStr3", &StringExt::Base64ToStr3, Script)
        .Method("Base64ToStr4", &StringExt::Base64ToStr4, Script)
        .Method("StringDecode", &StringExt::StringDecode, Script);
}

std::string StringExt::StrToBase64(std::string_view str) {
    return Base64::Encode(str);
}

std::string StringExt::Base64ToStr(std::string_view str) {
    return MakeValidUtf8(Base64::DecodeToString(str));
}

std::string StringExt::Base64ToStr2(std::string_view str) {
    return Base64ToStr(str);
}

std::string StringExt::Base64ToStr3(std::string_view str) {
    std::vector<uint8_t> bytes = Base64::Decode(str);
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Pairs bytes low first: AC 20 becomes 0x20AC, the euro sign. Writing i + 1 < size, not i <
    // size - 1, keeps empty input from wrapping around.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    std::string text = ToUtf8(units);
    // A byte left over is half a unit.
    if (bytes.size() % 2 != 0) {
        AppendUtf8(text, U'\uFFFD');
    }
    return text;
}

std::string StringExt::Base64ToStr4(std::string_view str) {
    std::string text = Base64::DecodeToString(str);
    for (char& c : text) {
        // The cast matters where char is signed, as such bytes would be negative there. Each byte
        // is replaced by itself, so C3 A9 gives two question marks.
        if (static_cast<unsigned char>(c) > 127) {
            c = '?';
        }
    }
    return text;
}

std::string StringExt::StringDecode(const Bytes& data, std::string_view key) {
    const std::vector<uint8_t>& bytes = data.data;
    size_t length = bytes.size();
    // The key's length counts UTF-16 units, its bytes are those of UTF-8: never fewer, so every
    // index below stays inside the key.
    auto keyLength = static_cast<size_t>(Utf16Length(key));
    // Also keeps the divisions and the remainder below from dividing by zero.
    if (length == 0 || keyLength == 0) {
        return MakeValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), length));
    }
    // Rounds up: 10 bytes with a key of 4 give 3 blocks.
    size_t blocks = (length + keyLength - 1) / keyLength;
    // The final byte stays 0: scrambled texts come back with a NUL after them.
    std::string output(length + 1, '\0');
    for (size_t p = 0; p < length; ++p) {
        // In that example bytes 0 to 2 shift by 0, 3 to 5 by 1 and 6 to 8 by 2. Byte 9 would get 3
        // but is held at 2, so it uses key index (9 + 2) % 4 = 3.
        size_t shift = std::min(p / blocks, blocks - 1);
        output[p] =
            static_cast<char>(bytes[p] ^ static_cast<uint8_t>(key[(p + shift) % keyLength]));
    }
    return MakeValidUtf8(output);
}

std::string VerdelHelper::getJsonValue(const JsonValue& json, std::string_view key) {
    if (!json.IsObject()) {
        return {};
    }
    const JsonValue* member = json.Find(key);
    // A number or a boolean gives the empty text too; nothing is converted.
    return member && member->IsString() ? member->AsString() : std::string();
}

} // namespace Vantor
