// The Lua table, text, colour and gzip helpers of `CommonUtil`.
#include <chrono>
#include <exception>
#include <filesystem>

#include "content/lua/LuaManager.h"
#include "engine/canvas/Dropdown.h"
#include "engine/core/Error.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/os/File.h"
#include "engine/os/Gzip.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor {

namespace {

// Moves data between Lua tables and host values, and reshapes strings, colours and gzip data for
// scripts. Incoming tables pass one type check and are read from index 1 to their length; outgoing
// ones are created in a single Lua state, which is either the host's or one installed here as an
// override. Text is handled largely in UTF-16 units, with conversion from and to UTF-8 at the
// edges, so lengths and indexes count units rather than bytes. The file helpers are built on the
// in-memory compression pair.
LuaState* s_LuaState = nullptr;

// The argument name goes into the error, so a script author can tell which parameter was not a
// table.
LuaTable TableOf(const ScriptValue& value, const char* argument) {
    LuaTable table(value);
    if (!table) {
        throw ArgumentError(std::string(argument) + ": a table is expected");
    }
    return table;
}

/// New tables go into the host's one environment, or the state installed in its place.
LuaTable NewTable() {
    // An installed state takes precedence even when it is closed: the call then throws and does
    // not fall back to the host's environment.
    LuaState* state = s_LuaState != nullptr ? s_LuaState : LuaManager::LuaEnv();
    if (state == nullptr || !state->IsOpen()) {
        throw InvalidOperationError("the Lua environment has not been started");
    }
    return state->NewTable();
}

template <class T>
std::vector<T> ReadSequence(const ScriptValue& value) {
    LuaTable table = TableOf(value, "tggo");
    const size_t length = table.Length();
    std::vector<T> result;
    result.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        // Lua sequences start at 1 while the vector starts at 0, hence the shift; element 0 of the
        // result comes from index 1 of the table.
        result.push_back(table.Get<T>(static_cast<int64_t>(i) + 1));
    }
    return result;
}

ScriptValue MakeSequence(const std::vector<ScriptValue>& values) {
    LuaTable table = NewTable();
    for (size_t i = 0; i < values.size(); ++i) {
        table.Set(static_cast<int64_t>(i) + 1, values[i]);
    }
    return table.Value();
}

bool IsHexDigit(char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that IsHexDigit accepts. Setting bit 0x20 folds upper case to lower, so 'F'
// (0x46) becomes 'f' (0x66) and yields 15.
uint32_t HexValue(char c) noexcept {
    if (c <= '9') {
        return static_cast<uint32_t>(c - '0');
    }
    return static_cast<uint32_t>((c | 0x20) - 'a' + 10);
}

} // namespace

// Stores the bare pointer without taking ownership, so the state must outlive its use here.
// Passing null returns to the host's environment.
void CommonUtil::SetLuaState(LuaState* state) noexcept {
    s_LuaState = state;
}

LuaTable CommonUtil::NewLuaTable() {
    return NewTable();
}

std::vector<Vector3> CommonUtil::ChangeLuatableIntoVector3Array(const ScriptValue& tggo) {
    return ReadSequence<Vector3>(tggo);
}

std::vector<float> CommonUtil::ChangeLuatableIntoFloat(const ScriptValue& tggo) {
    return ReadSequence<float>(tggo);
}

std::vector<float> CommonUtil::ChangeLuatableIntoFloat2(const ScriptValue& tggo) {
    return ReadSequence<float>(tggo);
}

void CommonUtil::ChangeLuatableIntoStringList(Dropdown* drop, const ScriptValue& tggo) {
    LuaTable table = TableOf(tggo, "tggo");
    if (!drop || !drop->IsAlive()) {
        throw ArgumentError("drop: a dropdown is expected");
    }
    const size_t length = table.Length();
    // All labels are built before the dropdown is touched, so an error while reading the table
    // leaves its old options in place.
    std::vector<Dropdown::OptionData> options;
    options.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        options.emplace_back(table.Get(static_cast<int64_t>(i) + 1).ToString());
    }
    drop->SetOptions(options);
}

Ref<WebForm> CommonUtil::ParseLuaTable(const ScriptValue& luatable) {
    LuaTable table = TableOf(luatable, "luatable");
    // Keys are gathered in a first pass and the values fetched in a second, so no lookup happens
    // while the table is being walked.
    std::vector<std::string> names;
    table.ForEach(
        [&](const ScriptValue& key, const ScriptValue&) { names.push_back(key.ToString()); });
    Ref<WebForm> form = MakeRef<WebForm>();
    for (const std::string& name : names) {
        ScriptValue value = table.Get(name);
        // A value that reads back as nil still produces a field, with empty text.
        form->AddField(name, value.IsNil() ? std::string() : value.ToString());
    }
    return form;
}

ScriptValue CommonUtil::HostList2LuaTable(const std::vector<ScriptValue>& list) {
    return MakeSequence(list);
}

ScriptValue CommonUtil::HostArray2LuaTable(const std::vector<ScriptValue>& array) {
    return MakeSequence(array);
}

// Returns a sequence of UTF-16 code units, not of characters. "A" gives {65}, while a character
// beyond U+FFFF such as U+1F600 fills two entries, 55357 and 56832.
ScriptValue CommonUtil::GetCharUnicode(std::string_view str) {
    LuaTable table = NewTable();
    const std::u16string units = ToUtf16(str);
    for (size_t i = 0; i < units.size(); ++i) {
        table.Set(static_cast<int64_t>(i) + 1, static_cast<int64_t>(units[i]));
    }
    return table.Value();
}

Color CommonUtil::IntToColor(int32_t colorInt) {
    // The unsigned copy keeps the shifts free of sign extension for negative input. Bits 24 to 31
    // are ignored and alpha is fixed at 1: 0xFF8000 gives red 1, green 128/255 and blue 0.
    const auto bits = static_cast<uint32_t>(colorInt);
    return Color(static_cast<float>((bits >> 16) & 255) / 255.0f,
                 static_cast<float>((bits >> 8) & 255) / 255.0f,
                 static_cast<float>(bits & 255) / 255.0f, 1.0f);
}

// Accepts bare hexadecimal digits in either case; a leading '#' is rejected. Empty text gives
// fully transparent black, the one result whose alpha is not 1. With eight digits the first two
// are dropped by IntToColor, so "80FF0000" is opaque red.
Color CommonUtil::HexToColor(std::string_view colorStr) {
    if (colorStr.empty()) {
        return Color(0, 0, 0, 0);
    }
    uint64_t value = 0;
    for (char c : colorStr) {
        if (!IsHexDigit(c)) {
            throw FormatError("HexToColor: '" + std::string(colorStr) + "' is not hexadecimal");
        }
        value = value * 16 + HexValue(c);
        // Testing after each digit keeps the 64-bit accumulator from ever wrapping. The limit is
        // on the value, not the digit count, so extra leading zeros pass.
        if (value > 0xFFFFFFFFu) {
            throw FormatError("HexToColor: '" + std::string(colorStr) + "' is too long");
        }
    }
    return IntToColor(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

std::string CommonUtil::GetNoBreakSpace() {
    return "\u00A0";
}

// Replaces each "//u" followed by four lower-case hexadecimal digits with that UTF-16 unit, so
// "//u0041" becomes "A". Anything else, including escapes with upper-case digits, is copied
// through unchanged.
std::string CommonUtil::UnicodeToString(std::string_view unicode) {
    const std::u16string units = ToUtf16(unicode);
    std::u16string out;
    out.reserve(units.size());
    auto lowerHex = [](char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    for (size_t i = 0; i < units.size();) {
        // The length test comes first, so the reads up to i + 6 stay inside the text.
        if (i + 7 <= units.size() && units[i] == '/' && units[i + 1] == '/' &&
            units[i + 2] == 'u' && lowerHex(units[i + 3]) && lowerHex(units[i + 4]) &&
            lowerHex(units[i + 5]) && lowerHex(units[i + 6])) {
            uint32_t code = 0;
            for (size_t d = 3; d < 7; ++d) {
                code = code * 16 + HexValue(static_cast<char>(units[i + d]));
            }
            // Units are collected in UTF-16 and converted once at the end, so two escapes that
            // form a surrogate pair end up side by side before the conversion.
            out += static_cast<char16_t>(code);
            i += 7;
        } else {
            out += units[i++];
        }
    }
    return ToUtf8(out);
}

// Swaps units in place and returns the same list. A count of 0 stands for the size minus one, so
// four units draw with 3. An empty list is returned untouched, but a single unit with count 0
// reaches the loop with count 0 and throws, a case StringShuffle catches beforehand.
std::u16string& CommonUtil::ListRandom(std::u16string& myList, int count) {
    const auto seed = static_cast<int32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() & 0x7FFFFFFF);
    Random random(seed);
    if (count == 0) {
        count = static_cast<int>(myList.size()) - 1;
    }
    if (myList.empty()) {
        return myList;
    }
    for (size_t i = 0; i < myList.size(); ++i) {
        if (count <= 0) {
            throw IndexError("ListRandom: the count must be positive");
        }
        const auto j = static_cast<size_t>(random.Range(0, count));
        // An oversized count is noticed only when a draw lands past the end, so swaps made before
        // that remain in the list.
        if (j >= myList.size()) {
            throw IndexError("ListRandom: the count exceeds the list");
        }
        if (j != i) {
            std::swap(myList[i], myList[j]);
        }
    }
    return myList;
}

std::string CommonUtil::StringShuffle(std::string_view str, int count) {
    std::u16string units = ToUtf16(str);
    if (units.size() == 1 && count == 0) {
        return std::string(str); // Nothing to draw from: the only unit stays.
    }
    return ToUtf8(ListRandom(units, count));
}

int64_t CommonUtil::GetNumber(float number) {
    return Mathf::FloatToInt64(number);
}

int CommonUtil::GetStrLength(std::string_view str) {
    return static_cast<int>(Utf16Length(str));
}

std::string CommonUtil::GetStrBtLength(std::string_view str, int length) {
    // Empty text returns before the length is checked, so a negative length raises an error only
    // for non-empty text.
    if (str.empty()) {
        return std::string(str);
    }
    if (length < 0) {
        throw IndexError("GetStrBtLength: the length is negative");
    }
    if (length >= Utf16Length(str)) {
        return std::string(str);
    }
    return Utf16Substring(str, 0, length);
}

// Removes white space everywhere, not just at the ends: " a b " becomes "ab". DecodeUtf8 moves
// `offset` past each character, which drives the loop, and kept characters are copied as their
// original bytes.
std::string CommonUtil::StrTrim(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (size_t offset = 0; offset < str.size();) {
        const size_t start = offset;
        const char32_t code = DecodeUtf8(str, offset);
        if (!IsWhiteSpace(code)) {
            out.append(str.substr(start, offset - start));
        }
    }
    return out;
}

// Returns the second-to-last piece between forward slashes: "Assets/UI/icon.png" gives "UI". A
// trailing slash adds an empty last piece, so "a/b/" gives "b". Backslashes do not split here,
// though they do in GetDirectoryName.
std::string CommonUtil::GetDirectoryFolderName(std::string_view assetPath) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t slash; (slash = assetPath.find('/', start)) != std::string_view::npos;
         start = slash + 1) {
        pieces.push_back(assetPath.substr(start, slash - start));
    }
    pieces.push_back(assetPath.substr(start));
    if (pieces.size() < 2) {
        throw IndexError("GetDirectoryFolderName: '" + std::string(assetPath) + "' has no folder");
    }
    return std::string(pieces[pieces.size() - 2]);
}

// Keeps everything before the last separator of either kind, so "Assets/UI/icon.png" gives
// "Assets/UI".
std::string CommonUtil::GetDirectoryName(std::string_view assetPath) {
    const size_t last = assetPath.find_last_of("/\\");
    if (last == std::string_view::npos) {
        throw IndexError("GetDirectoryName: '" + std::string(assetPath) + "' has no folder");
    }
    return std::string(assetPath.substr(0, last));
}

Bytes CommonUtil::Compress(const Bytes& data) {
    try {
        return Bytes{Gzip::Compress(std::span<const uint8_t>(data.data))};
    } catch (const Error& error) {
        // Whatever was thrown leaves as a plain Error carrying only the message, so callers need a
        // single handler and cannot tell the cause by its type.
        throw Error(error.Message());
    } catch (const std::exception& error) {
        throw Error(error.what());
    }
}

Bytes CommonUtil::Decompress(const Bytes& data) {
    try {
        return Bytes{Gzip::Decompress(std::span<const uint8_t>(data.data))};
    } catch (const Error& error) {
        throw Error(error.Message());
    } catch (const std::exception& error) {
        throw Error(error.what());
    }
}

void CommonUtil::WriteGZip(std::string_view path, std::string_view data) {
    // Compression finishes before the file is opened, so a failure there leaves an existing file
    // as it was.
    Bytes packed = Compress(Bytes{std::vector<uint8_t>(data.begin(), data.end())});
    File::WriteAllBytesAtomic(path, packed.data);
}

// A missing file reads as empty text, whereas a file that is not valid gzip throws from
// Decompress. The bytes go through MakeValidUtf8, so this suits text; binary content may not come
// back byte for byte.
std::string CommonUtil::ReadGZip(std::string_view path) {
    if (!File::Exists(path)) {
        return std::string();
    }
    Bytes plain = Decompress(Bytes{File::ReadAllBytes(path)});
    return MakeValidUtf8(
        std::string_view(reinterpret_cast<const char*>(plain.data.data()), plain.data.size()));
}

} // namespace Vantor
