/*
 * Holds a JSON document as a tree of tagged values and converts it to and from text. A value owns
 * its string, array or object through a pointer that shares storage with the plain numbers, so
 * copying clones whole subtrees, moving hands the pointer over, and Release frees it. Parsing runs
 * the RapidJSON reader over the text; its events go to a builder that grows the tree from a stack
 * of open containers, and failures become a ParseError with line and column. Writing walks the
 * tree recursively into one string, compact or indented. Typed accessors check the tag first and
 * throw InvalidOperationError when the kind is wrong.
 */
#include "engine/reflect/JsonValue.h"

#include <charconv>
#include <limits>
#include <optional>

#include <cmath>
#include <cstring>
#include <unordered_map>

#include <rapidjson/reader.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"

namespace Vantor {

/// An object's members in order, with a hash index once it is large enough for one to pay.
struct JsonValue::ObjectData {
    // The index exists from the 16th member on; smaller objects are searched linearly. An empty
    // index is the sign for "scan the members", so it must either cover all the members or be
    // empty.
    static constexpr size_t IndexFrom = 16;

    std::vector<JsonMember> members;
    std::unordered_map<std::string, uint32_t> index;

    // Gives the member's position, or -1 when the key is absent. Positions rather than pointers
    // are indexed because the member vector moves its elements as it grows.
    ptrdiff_t IndexOf(std::string_view key) const {
        if (!index.empty()) {
            auto found = index.find(std::string(key));
            return found == index.end() ? -1 : static_cast<ptrdiff_t>(found->second);
        }
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i].key == key) {
                return static_cast<ptrdiff_t>(i);
            }
        }
        return -1;
    }

    // The key must not be present yet, as no check is made here; operator[] looks it up first. The
    // returned reference lasts until the member vector next changes.
    JsonValue& Add(std::string_view key, JsonValue value) {
        members.push_back({std::string(key), std::move(value)});
        if (!index.empty()) {
            index.emplace(members.back().key, static_cast<uint32_t>(members.size() - 1));
        } else if (members.size() >= IndexFrom) {
            // Reached when the 16th member arrives: the first 15 were never indexed, so the whole
            // index is built at once.
            Reindex();
        }
        return members.back().value;
    }

    // Needed after an erase, which shifts the positions of the later members. Going from 16
    // members to 15 leaves the index empty, and lookups return to the linear scan.
    void Reindex() {
        index.clear();
        if (members.size() >= IndexFrom) {
            for (size_t i = 0; i < members.size(); ++i) {
                index.emplace(members[i].key, static_cast<uint32_t>(i));
            }
        }
    }
};

JsonValue::JsonValue(std::string_view text) : m_Type(JsonType::String) {
    m_String = new std::string(text);
}

JsonValue::JsonValue(std::string&& text) : m_Type(JsonType::String) {
    m_String = new std::string(std::move(text));
}

// The vector is allocated even for an empty array, so code that has checked the tag can follow the
// pointer without a null test.
JsonValue JsonValue::Array() {
    JsonValue value;
    value.m_Type = JsonType::Array;
    value.m_Array = new std::vector<JsonValue>();
    return value;
}

JsonValue JsonValue::Object() {
    JsonValue value;
    value.m_Type = JsonType::Object;
    value.m_Object = new ObjectData();
    return value;
}

// Deep copy: the vector and object copies come back through this constructor for each child, so
// the recursion goes as deep as the tree.
JsonValue::JsonValue(const JsonValue& other)
    : m_Type(other.m_Type)
    , m_Unsigned(other.m_Unsigned)
    , m_Single(other.m_Single) {
    switch (m_Type) {
    case JsonType::String:
        m_String = new std::string(*other.m_String);
        break;
    case JsonType::Array:
        m_Array = new std::vector<JsonValue>(*other.m_Array);
        break;
    case JsonType::Object:
        m_Object = new ObjectData(*other.m_Object);
        break;
    default:
        m_UInt = other.m_UInt;
        break;
    }
}

JsonValue::JsonValue(JsonValue&& other) noexcept
    : m_Type(other.m_Type)
    , m_Unsigned(other.m_Unsigned)
    , m_Single(other.m_Single) {
    // Copying the 64-bit field carries over whatever the shared storage holds, a number or an
    // owning pointer. The source must then become null, or both destructors would free the same
    // block.
    m_UInt = other.m_UInt;
    other.m_Type = JsonType::Null;
    other.m_UInt = 0;
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) {
        // The copy is finished before the old content goes. An allocation failure therefore leaves
        // this value as it was, and assigning a value from one of its own children works.
        JsonValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    if (this != &other) {
        // The other value may live inside this one: take it before releasing.
        JsonValue taken;
        taken.m_Type = other.m_Type;
        taken.m_Unsigned = other.m_Unsigned;
        taken.m_Single = other.m_Single;
        taken.m_UInt = other.m_UInt;
        // The source is emptied before Release, which may destroy it: in `v = std::move(v[0])` the
        // source sits in the array being deleted, and its destructor must find nothing to free.
        other.m_Type = JsonType::Null;
        other.m_UInt = 0;
        Release();
        m_Type = taken.m_Type;
        m_Unsigned = taken.m_Unsigned;
        m_Single = taken.m_Single;
        m_UInt = taken.m_UInt;
        // The pointer now belongs to this value, so the temporary has to drop it before its own
        // destructor runs.
        taken.m_Type = JsonType::Null;
    }
    return *this;
}

JsonValue::~JsonValue() {
    Release();
}

// Deleting a container runs the destructors of its children, which come back here. The value ends
// as a plain null, so a second call frees nothing.
void JsonValue::Release() noexcept {
    switch (m_Type) {
    case JsonType::String:
        delete m_String;
        break;
    case JsonType::Array:
        delete m_Array;
        break;
    case JsonType::Object:
        delete m_Object;
        break;
    default:
        break;
    }
    m_Type = JsonType::Null;
    m_Unsigned = false;
    m_Single = false;
    m_UInt = 0;
}

// The names carry their article because they are put straight into messages such as "expected a
// string, got an array".
const char* JsonValue::KindName(JsonType type) noexcept {
    switch (type) {
    case JsonType::Null:
        return "null";
    case JsonType::Bool:
        return "a boolean";
    case JsonType::Integer:
        return "an integer";
    case JsonType::Float:
        return "a number";
    case JsonType::String:
        return "a string";
    case JsonType::Array:
        return "an array";
    case JsonType::Object:
        return "an object";
    }
    return "?";
}

void JsonValue::Require(JsonType type) const {
    if (m_Type != type) {
        throw InvalidOperationError(
            Format("expected {}, got {}", KindName(type), KindName(m_Type)));
    }
}

// Hands out a mutable reference even from a const value; the const overload of Members() puts the
// const back in its return type.
JsonValue::ObjectData& JsonValue::Obj() const {
    Require(JsonType::Object);
    return *m_Object;
}

bool JsonValue::AsBool() const {
    Require(JsonType::Bool);
    return m_Bool;
}

int64_t JsonValue::AsInt64() const {
    Require(JsonType::Integer);
    // The flag marks an integer held in the unsigned field. Reading it as signed would turn
    // 18446744073709551615 into -1, so it is refused.
    if (m_Unsigned) {
        throw InvalidOperationError(Format("{} does not fit a 64-bit integer", m_UInt));
    }
    return m_Int;
}

uint64_t JsonValue::AsUInt64() const {
    Require(JsonType::Integer);
    // A signed integer that is not negative has the same bits in both fields, so after this test
    // the unsigned field can be returned in either case.
    if (!m_Unsigned && m_Int < 0) {
        throw InvalidOperationError(Format("{} is negative", m_Int));
    }
    return m_UInt;
}

// Accepts integers too, so a caller that wants a number need not care whether the text said 2 or
// 2.0. Integers beyond 2^53 may be rounded: 9007199254740993 comes back as 9007199254740992.
double JsonValue::AsDouble() const {
    if (m_Type == JsonType::Integer) {
        return m_Unsigned ? static_cast<double>(m_UInt) : static_cast<double>(m_Int);
    }
    Require(JsonType::Float);
    return m_Float;
}

const std::string& JsonValue::AsString() const {
    Require(JsonType::String);
    return *m_String;
}

// Scalars and null report 0 instead of throwing, unlike the other container accessors.
size_t JsonValue::Size() const noexcept {
    if (m_Type == JsonType::Array) {
        return m_Array->size();
    }
    if (m_Type == JsonType::Object) {
        return m_Object->members.size();
    }
    return 0;
}

std::span<const JsonValue> JsonValue::Items() const {
    Require(JsonType::Array);
    return *m_Array;
}

std::span<JsonValue> JsonValue::Items() {
    Require(JsonType::Array);
    return *m_Array;
}

const JsonValue& JsonValue::operator[](size_t index) const {
    Require(JsonType::Array);
    if (index >= m_Array->size()) {
        throw IndexError(Format("index {} is out of range ({} items)", index, m_Array->size()));
    }
    return (*m_Array)[index];
}

JsonValue& JsonValue::operator[](size_t index) {
    // Goes through the const overload to share its type and range checks; removing the const is
    // valid because this value is not const here.
    return const_cast<JsonValue&>(std::as_const(*this)[index]);
}

// A null value turns into an array on first use. The item is taken by value, so appending a copy
// of one of the array's own items survives a reallocation. The returned reference lasts until the
// array next changes.
JsonValue& JsonValue::Append(JsonValue value) {
    if (m_Type == JsonType::Null) {
        *this = Array();
    }
    Require(JsonType::Array);
    m_Array->push_back(std::move(value));
    return m_Array->back();
}

JsonValue& JsonValue::Insert(size_t index, JsonValue value) {
    if (m_Type == JsonType::Null) {
        *this = Array();
    }
    Require(JsonType::Array);
    // An index equal to the size is allowed and appends; EraseAt refuses it, as there is no item
    // there.
    if (index > m_Array->size()) {
        throw IndexError(Format("index {} is out of range ({} items)", index, m_Array->size()));
    }
    return *m_Array->insert(m_Array->begin() + static_cast<ptrdiff_t>(index), std::move(value));
}

void JsonValue::EraseAt(size_t index) {
    Require(JsonType::Array);
    if (index >= m_Array->size()) {
        throw IndexError(Format("index {} is out of range ({} items)", index, m_Array->size()));
    }
    m_Array->erase(m_Array->begin() + static_cast<ptrdiff_t>(index));
}

std::span<const JsonMember> JsonValue::Members() const {
    return Obj().members;
}

std::span<JsonMember> JsonValue::Members() {
    return Obj().members;
}

// Does not throw: null means that the key is absent or that this is not an object. A member whose
// value is JSON null still gives a pointer, so the two cases can be told apart.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (m_Type != JsonType::Object) {
        return nullptr;
    }
    ptrdiff_t index = m_Object->IndexOf(key);
    return index < 0 ? nullptr : &m_Object->members[static_cast<size_t>(index)].value;
}

JsonValue* JsonValue::Find(std::string_view key) {
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

// Inserts a null member at the end when the key is missing, so even reading through this overload
// can change the object. Find looks without adding.
JsonValue& JsonValue::operator[](std::string_view key) {
    if (m_Type == JsonType::Null) {
        *this = Object();
    }
    ObjectData& data = Obj();
    ptrdiff_t index = data.IndexOf(key);
    return index < 0 ? data.Add(key, JsonValue()) : data.members[static_cast<size_t>(index)].value;
}

// An existing member keeps its position and gets the new value. As the parser stores members
// through here, {"a":1,"b":2,"a":3} becomes a = 3 followed by b = 2.
JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    JsonValue& slot = (*this)[key];
    slot = std::move(value);
    return slot;
}

bool JsonValue::Erase(std::string_view key) {
    ObjectData& data = Obj();
    ptrdiff_t index = data.IndexOf(key);
    if (index < 0) {
        return false;
    }
    // Erasing keeps the order of the remaining members, at the cost of moving the later ones and
    // rebuilding the index.
    data.members.erase(data.members.begin() + index);
    data.Reindex();
    return true;
}

// Compares representation rather than numeric meaning: the integer 1 and the float 1.0 differ by
// type. The single-precision mark is not compared, and a NaN is unequal even to itself.
bool JsonValue::operator==(const JsonValue& other) const {
    if (m_Type != other.m_Type) {
        return false;
    }
    switch (m_Type) {
    case JsonType::Null:
        return true;
    case JsonType::Bool:
        return m_Bool == other.m_Bool;
    case JsonType::Integer:
        // Comparing the unsigned field covers signed values as well, since both share the same
        // bits. The flag keeps -1 apart from 18446744073709551615.
        return m_Unsigned == other.m_Unsigned && m_UInt == other.m_UInt;
    case JsonType::Float:
        return m_Float == other.m_Float;
    case JsonType::String:
        return *m_String == *other.m_String;
    case JsonType::Array:
        return *m_Array == *other.m_Array;
    case JsonType::Object: {
        const auto& a = m_Object->members;
        const auto& b = other.m_Object->members;
        if (a.size() != b.size()) {
            return false;
        }
        // Members are compared pairwise in order, so objects with the same members in another
        // order are not equal.
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].key != b[i].key || !(a[i].value == b[i].value)) {
                return false;
            }
        }
        return true;
    }
    }
    return false;
}

// Parsing ------------------------------------------------------------------------------------

namespace {

/// The parser's view of the text: it ends at the text's length, not at a NUL.
struct TextStream {
    using Ch = char;
    const char* begin;
    const char* at;
    const char* end;

    // Past the end this yields NUL, which the parser takes as the end of the input.
    Ch Peek() const { return at < end ? *at : '\0'; }
    Ch Take() { return at < end ? *at++ : '\0'; }
    // Counted from the start of the text, including a skipped byte order mark, so the parser's
    // error offsets index the original text directly.
    size_t Tell() const { return static_cast<size_t>(at - begin); }
    // The parser writes back into a stream only when it parses in place, which Parse does not
    // request; these stubs complete the stream interface.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch*) { return 0; }
};

/// Builds the tree from the parser's events.
class TreeBuilder {
public:
    JsonValue root;
    bool tooDeep = false;

    bool Null() { return Add(JsonValue()); }
    bool Bool(bool value) { return Add(JsonValue(value)); }
    bool Int(int value) { return Add(JsonValue(value)); }
    bool Uint(unsigned value) { return Add(JsonValue(value)); }
    bool Int64(int64_t value) { return Add(JsonValue(value)); }
    bool Uint64(uint64_t value) { return Add(JsonValue(value)); }
    bool Double(double value) { return Add(JsonValue(value)); }
    /// Numbers arrive as their text, checked against the grammar: integers become integers while
    /// they fit, everything else goes through the one number parser. (The library's own
    /// full-precision conversion turns a number just above the largest double into NaN.)
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        std::string_view number(text, length);
        // These characters mark a fraction, an exponent or a NaN or infinity. So 1e3 becomes a
        // float although its value is whole.
        if (number.find_first_of(".eEIiNn") == std::string_view::npos) {
            if (std::optional<int64_t> value = TryParseInt64(number)) {
                return Add(JsonValue(*value));
            }
            // Takes what is too large for int64 but fits uint64, such as 18446744073709551615. One
            // more, 18446744073709551616, overflows here and falls through to the double parser,
            // as does a negative number below the int64 range.
            if (!number.starts_with('-')) {
                uint64_t value = 0;
                auto [end, error] =
                    std::from_chars(number.data(), number.data() + number.size(), value);
                if (error == std::errc() && end == number.data() + number.size()) {
                    return Add(JsonValue(value));
                }
            }
        }
        if (number == "Inf" || number == "-Inf") {
            double infinity = std::numeric_limits<double>::infinity();
            return Add(JsonValue(number.front() == '-' ? -infinity : infinity));
        }
        std::optional<double> value = TryParseDouble(number);
        // Text that the number parser refuses returns false, which ends the parse and is reported
        // as a syntax error.
        return value && Add(JsonValue(*value));
    }
    // The parser lets a lone low surrogate escape ("\\udc00") through as broken UTF-8; the tree
    // holds only valid text, with U+FFFD in its place.
    bool String(const char* text, rapidjson::SizeType length, bool) {
        std::string_view value(text, length);
        return Add(JsonValue(IsValidUtf8(value) ? std::string(value) : MakeValidUtf8(value)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        // The parser's buffer is reused after this call, so the key is copied and kept until its
        // value arrives.
        std::string_view key(text, length);
        if (IsValidUtf8(key)) {
            m_Key.assign(key);
        } else {
            m_Key = MakeValidUtf8(key);
        }
        return true;
    }
    bool StartObject() { return Open(JsonValue::Object()); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(JsonValue::Array()); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    // Puts a value in the innermost open container, or at the root when none is open, and returns
    // its final address. A container is placed while still empty, when it opens, so m_Key has been
    // used before keys inside it overwrite it.
    JsonValue* Place(JsonValue value) {
        if (m_Open.empty()) {
            root = std::move(value);
            return &root;
        }
        JsonValue& container = *m_Open.back();
        // A container on the stack is filled only after its children are closed, so the
        // pointers on the stack stay valid.
        if (container.IsArray()) {
            return &container.Append(std::move(value));
        }
        return &container.Set(m_Key, std::move(value));
    }
    bool Add(JsonValue value) {
        Place(std::move(value));
        return true;
    }
    bool Open(JsonValue container) {
        // Checked before placing: MaxDepth containers may be open at once and the next one stops
        // the parse. The limit also bounds the recursion when a parsed tree is copied, compared,
        // written or released. The flag lets Parse tell this stop from a syntax error.
        if (m_Open.size() >= static_cast<size_t>(JsonValue::MaxDepth)) {
            tooDeep = true;
            return false;
        }
        m_Open.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        m_Open.pop_back();
        return true;
    }

    std::vector<JsonValue*> m_Open;
    std::string m_Key;
};

const char* DescribeParseError(rapidjson::ParseErrorCode code) {
    using namespace rapidjson;
    switch (code) {
    case kParseErrorDocumentEmpty:
        return "the text is empty";
    case kParseErrorDocumentRootNotSingular:
        return "unexpected text after the value";
    case kParseErrorValueInvalid:
        return "invalid value";
    case kParseErrorObjectMissName:
        return "expected a key in double quotes";
    case kParseErrorObjectMissColon:
        return "expected ':' after a key";
    case kParseErrorObjectMissCommaOrCurlyBracket:
        return "expected ',' or '}' after a member";
    case kParseErrorArrayMissCommaOrSquareBracket:
        return "expected ',' or ']' after an item";
    case kParseErrorStringUnicodeEscapeInvalidHex:
        return "invalid \\u escape";
    case kParseErrorStringUnicodeSurrogateInvalid:
        return "invalid surrogate pair in a \\u escape";
    case kParseErrorStringEscapeInvalid:
        return "invalid escape in a string";
    case kParseErrorStringMissQuotationMark:
        return "unterminated string";
    case kParseErrorStringInvalidEncoding:
        return "invalid UTF-8 or an unescaped control character in a string";
    case kParseErrorNumberTooBig:
        return "number too big";
    case kParseErrorNumberMissFraction:
        return "expected digits after the decimal point";
    case kParseErrorNumberMissExponent:
        return "expected digits in the exponent";
    default:
        return "syntax error";
    }
}

/// "door.json: line 3, column 7: message"; the column counts characters, not bytes.
[[noreturn]] void ThrowAt(std::string_view text, size_t offset, std::string_view fileName,
                          std::string_view message) {
    offset = std::min(offset, text.size());
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    std::string where = fileName.empty() ? std::string() : std::string(fileName) + ": ";
    throw ParseError(Format("{}line {}, column {}: {}", where, line, column, message));
}

} // namespace

JsonValue JsonValue::Parse(std::string_view text, std::string_view fileName) {
    size_t start = 0;
    if (text.starts_with("\xEF\xBB\xBF")) {
        start = 3; // Some editors mark UTF-8 files so.
    }
    // The parser takes a NUL for the end of the text; JSON has no raw NUL anywhere.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        ThrowAt(text, static_cast<size_t>(static_cast<const char*>(nul) - text.data()), fileName,
                "unexpected NUL byte");
    }
    // The parser counts string lengths in 32 bits, and ObjectData keeps member positions in 32
    // bits too.
    if (text.size() > UINT32_MAX) {
        throw ParseError(
            Format("{}{}the text is too large", fileName, fileName.empty() ? "" : ": "));
    }
    TextStream stream{text.data(), text.data() + start, text.data() + text.size()};
    TreeBuilder builder;
    rapidjson::Reader reader;
    // The iterative mode keeps nesting on the parser's own heap stack instead of the call stack.
    // Numbers go to RawNumber as text, broken UTF-8 inside strings is an error, and bare NaN and
    // infinities are accepted.
    constexpr unsigned flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
        rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNanAndInfFlag;
    rapidjson::ParseResult result = reader.Parse<flags>(stream, builder);
    if (result.IsError()) {
        std::string message = builder.tooDeep ? Format("nested deeper than {} levels", MaxDepth)
                                              : std::string(DescribeParseError(result.Code()));
        ThrowAt(text, result.Offset(), fileName, message);
    }
    // The explicit move matters: a member of a local is not moved implicitly, so the whole tree
    // would be copied.
    return std::move(builder.root);
}

// Writing ------------------------------------------------------------------------------------

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnitEscape(std::string& out, uint32_t unit) {
    out += "\\u";
    out += kHex[(unit >> 12) & 15];
    out += kHex[(unit >> 8) & 15];
    out += kHex[(unit >> 4) & 15];
    out += kHex[unit & 15];
}

/// Appends `text` as a JSON string, replacing each broken UTF-8 sequence with U+FFFD.
void WriteString(std::string& out, std::string_view text, JsonEscape escape) {
    const char* hex = kHex;
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || (c == 0x7F && escape == JsonEscape::Ascii)) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        // A multi-byte sequence: its length from the lead byte, then the continuation bytes,
        // refusing overlong forms, surrogates and values above U+10FFFF.
        size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        uint32_t point = length == 4 ? c & 0x07u : length == 3 ? c & 0x0Fu : c & 0x1Fu;
        bool valid = length != 0 && c <= 0xF4 && i + length <= text.size();
        // Each continuation byte adds six bits. For E2 82 AC the lead gives 2, then 0x82, then
        // 0x20AC, the euro sign. The first bad byte ends the loop.
        for (size_t k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3Fu);
        }
        if (valid) {
            valid = !(length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) &&
                    !(length == 4 && (point < 0x10000 || point > 0x10FFFF));
        }
        if (!valid) {
            point = 0xFFFD;
        }
        if (escape == JsonEscape::Ascii) {
            if (point >= 0x10000) {
                // Splits a point above U+FFFF into two units: U+1F600 less 0x10000 is 0xF600,
                // whose upper ten bits give D83D and lower ten DE00.
                AppendUnitEscape(out, 0xD800 + ((point - 0x10000) >> 10));
                AppendUnitEscape(out, 0xDC00 + ((point - 0x10000) & 0x3FF));
            } else {
                AppendUnitEscape(out, point);
            }
        } else if (valid) {
            out.append(text.substr(i, length));
        } else {
            out += "\xEF\xBF\xBD";
        }
        // After a broken sequence only one byte is skipped, so valid text right behind it is kept:
        // E2 82 41 gives two replacement characters and then "A".
        i += valid ? length : 1;
    }
    out += '"';
}

void WriteFloat(std::string& out, double number, bool single) {
    // JSON has no number for these (a bare NaN or Infinity read, or a number too large for a
    // double): they are written as the strings that records use for them, which read back as
    // the same floats into a float field, rather than as a null that loses them.
    if (std::isnan(number)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(number)) {
        out += number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    // A value marked single is narrowed first to get the digits of a float. The float 0.1 held as
    // a double would otherwise need 0.10000000149011612.
    std::string digits = single ? ToString(static_cast<float>(number)) : ToString(number);
    out += digits;
    // A float stays a float when read back.
    if (digits.find_first_of(".eE") == std::string::npos) {
        out += ".0";
    }
}

class TextWriter {
public:
    TextWriter(bool indented, JsonEscape escape) : m_Indented(indented), m_Escape(escape) {}

    void Write(std::string& out, const JsonValue& value, int level) {
        switch (value.Type()) {
        case JsonType::Null:
            out += "null";
            return;
        case JsonType::Bool:
            out += value.AsBool() ? "true" : "false";
            return;
        case JsonType::Integer:
            // AsInt64 throws for an integer flagged unsigned, so the flag picks the accessor.
            out += value.IsLargeUnsigned() ? ToString(value.AsUInt64()) : ToString(value.AsInt64());
            return;
        case JsonType::Float:
            WriteFloat(out, value.AsDouble(), value.IsSingleFloat());
            return;
        case JsonType::String:
            WriteString(out, value.AsString(), m_Escape);
            return;
        case JsonType::Array:
        case JsonType::Object:
            WriteContainer(out, value, level);
            return;
        }
    }

private:
    // Expects an array or an object, as Members() throws for anything else. Even an empty nested
    // container makes the value not flat.
    static bool IsFlat(const JsonValue& value) {
        if (value.IsArray()) {
            for (const JsonValue& item : value.Items()) {
                if (item.IsArray() || item.IsObject()) {
                    return false;
                }
            }
        } else {
            for (const JsonMember& member : value.Members()) {
                if (member.value.IsArray() || member.value.IsObject()) {
                    return false;
                }
            }
        }
        return true;
    }

    void WriteContainer(std::string& out, const JsonValue& value, int level) {
        bool array = value.IsArray();
        size_t count = value.Size();
        if (count == 0) {
            out += array ? "[]" : "{}";
            return;
        }
        // In indented text a short container of plain values stays on one line.
        bool multiline = m_Indented;
        if (m_Indented && IsFlat(value)) {
            // Tries the one-line form in place and keeps it up to 72 bytes, brackets included but
            // without the indentation or key before it. A longer attempt is cut off at the mark
            // and written again over several lines. Only flat containers are tried, so nested ones
            // are not rewritten at every level.
            size_t mark = out.size();
            WriteItems(out, value, level, false);
            if (out.size() - mark <= 72) {
                return;
            }
            out.resize(mark);
        }
        WriteItems(out, value, level, multiline);
    }

    void WriteItems(std::string& out, const JsonValue& value, int level, bool multiline) {
        bool array = value.IsArray();
        out += array ? '[' : '{';
        size_t count = value.Size();
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) {
                // A space follows the comma only in one-line items of indented text; in multiline
                // form the newline separates them, and compact text has no spaces.
                out += multiline || !m_Indented ? "," : ", ";
            }
            if (multiline) {
                out += '\n';
                // Two spaces per level: items of the root, at level 0, are indented by two, and
                // the closing bracket returns to the container's own level.
                out.append(static_cast<size_t>(level + 1) * 2, ' ');
            }
            if (array) {
                Write(out, value[i], level + 1);
            } else {
                const JsonMember& member = value.Members()[i];
                WriteString(out, member.key, m_Escape);
                out += m_Indented ? ": " : ":";
                Write(out, member.value, level + 1);
            }
        }
        if (multiline) {
            out += '\n';
            out.append(static_cast<size_t>(level) * 2, ' ');
        }
        out += array ? ']' : '}';
    }

    bool m_Indented;
    JsonEscape m_Escape;
};

} // namespace

std::string JsonValue::Write(bool indented, JsonEscape escape) const {
    std::string out;
    TextWriter writer(indented, escape);
    writer.Write(out, *this, 0);
    return out;
}

namespace {

/// The code unit of the four hexadecimal digits at `at`, or none.
std::optional<uint32_t> ReadUnit(std::string_view json, size_t at) {
    if (at + 4 > json.size()) {
        return std::nullopt;
    }
    uint32_t unit = 0;
    for (char digit : json.substr(at, 4)) {
        int value = HexDigitValue(digit);
        if (value < 0) {
            return std::nullopt;
        }
        unit = unit * 16 + static_cast<uint32_t>(value);
    }
    return unit;
}

} // namespace

// Takes the inside of a JSON string, without its quotes, and is lenient: malformed escapes are
// kept or simplified and do not raise an error.
std::string JsonValue::UnescapeText(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it stands.
        if (json[i] != '\\' || i + 1 >= json.size()) {
            out += json[i];
            continue;
        }
        char next = json[++i];
        switch (next) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'u': {
            std::optional<uint32_t> unit = ReadUnit(json, i + 1);
            if (!unit) {
                out += "\\u";
                break;
            }
            // Moves from the "u" to the last digit; the loop's own increment then steps past it.
            i += 4;
            char32_t point = *unit;
            if (*unit >= 0xD800 && *unit <= 0xDBFF && i + 2 < json.size() && json[i + 1] == '\\' &&
                json[i + 2] == 'u') {
                std::optional<uint32_t> low = ReadUnit(json, i + 3);
                if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                    // Joins a high and a low surrogate: D83D and DE00 give 0x10000 + 0xF400 +
                    // 0x200 = 0x1F600. If the second escape is not a low surrogate, it is not
                    // consumed, and the next pass decodes it by itself.
                    point = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
                    i += 6;
                }
            }
            AppendUtf8(out, point); // A lone surrogate becomes U+FFFD.
            break;
        }
        default:
            // Covers the escaped quote, backslash and slash, which stand for themselves; an
            // unknown escape such as \q also just loses its backslash.
            out += next;
        }
    }
    return out;
}

} // namespace Vantor
