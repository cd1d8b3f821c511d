#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/net/WebForm.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ScriptFunction.h"

namespace Vantor {

class LuaState;

/// The scripts' everyday helpers: conversions between Lua tables and native lists, colours and
/// texts in the forms that the interface needs, and text kept in gzip files. Lengths and
/// indices of text count UTF-16 units.
class CommonUtil {
public:
    static void Describe(TypeBuilder<CommonUtil>& type);

    /// The Lua host installs its state at start, so that the helpers can make tables in it; null
    /// removes it.
    static void SetLuaState(LuaState* state) noexcept;

    // Lua tables. Element i of a result is the table's value at key i + 1.

    static std::vector<Vector3> ChangeLuatableIntoVector3Array(const ScriptValue& tggo);
    static std::vector<float> ChangeLuatableIntoFloat(const ScriptValue& tggo);
    static std::vector<float> ChangeLuatableIntoFloat2(const ScriptValue& tggo);
    /// A form with one text field per key, named by the key's text and valued by the entry
    /// under that text key. Keys are expected to be strings: a numeric key's text finds nothing.
    static Ref<WebForm> ParseLuaTable(const ScriptValue& luatable);
    static ScriptValue HostList2LuaTable(const std::vector<ScriptValue>& list);
    static ScriptValue HostArray2LuaTable(const std::vector<ScriptValue>& array);
    /// The UTF-16 units of `str` as numbers.
    static ScriptValue GetCharUnicode(std::string_view str);

    // Colours and texts.

    /// Opaque: the bits above 23 are ignored.
    static Color IntToColor(int32_t colorInt);
    /// Hex digits without "#" or "0x"; an alpha byte in front is ignored. The empty text gives
    /// transparent black, anything else that is not hex a `FormatError`.
    static Color HexToColor(std::string_view colorStr);
    static std::string GetNoBreakSpace();
    /// Replaces each "//u" and four lower-case hex digits by that UTF-16 unit. Stored texts
    /// use this form, upper-case digits included, which stay as they are.
    static std::string UnicodeToString(std::string_view unicode);
    /// The units of `str` in an order of `ListRandom`.
    static std::string StringShuffle(std::string_view str, int count = 0);
    /// Toward zero.
    static int64_t GetNumber(float number);
    static int GetStrLength(std::string_view str);
    /// The first `length` units of `str`, or `str` when it is no longer.
    static std::string GetStrBtLength(std::string_view str, int length);
    /// Removes every white space character, also those inside the text.
    static std::string StrTrim(std::string_view str);
    /// The name of the folder that holds the path's last element: "a/b/c.png" gives "b".
    static std::string GetDirectoryFolderName(std::string_view assetPath);
    /// The path before its last "/" or "\\".
    static std::string GetDirectoryName(std::string_view assetPath);

    // Gzip: a standard one-member stream of the UTF-8 text.

    static void WriteGZip(std::string_view path, std::string_view data);
    /// The empty text when there is no file.
    static std::string ReadGZip(std::string_view path);
    static Bytes Compress(const Bytes& data);
    static Bytes Decompress(const Bytes& data);
    /// Swaps each position with one drawn from [0, `count`), `count` 0 meaning the length less
    /// one; so only positions below the last are ever drawn as partners. Changes `myList`.
    static std::u16string& ListRandom(std::u16string& myList, int count);
};

} // namespace Vantor
