#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantor {

enum class JsonType : uint8_t { Null, Bool, Integer, Float, String, Array, Object };

/// How the writer spells characters outside ASCII: as they are, in UTF-8, or each as `\u`
/// escapes of its UTF-16 code units, for files that must stay plain ASCII.
enum class JsonEscape : uint8_t { Utf8, Ascii };

struct JsonMember;

/// A JSON document as a tree that keeps what the text said: integers apart from floats, and an
/// object's keys in the order in which they came. Typed loading, the content code and the script
/// module read and build it.
///
/// Parsing treats the text as hostile: it must be UTF-8, nests at most `MaxDepth` levels and
/// fails with a `ParseError` that names the file, the line and the column. A key that comes twice
/// keeps its first place and its last value.
class JsonValue {
public:
    static constexpr int MaxDepth = 512;

    JsonValue() noexcept {}
    JsonValue(std::nullptr_t) noexcept {}
    JsonValue(bool value) noexcept : m_Type(JsonType::Bool), m_Bool(value) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) JsonValue(T value)
    noexcept {
        if constexpr (std::is_signed_v<T>) {
            SetInteger(static_cast<int64_t>(value));
        } else {
            SetUnsigned(static_cast<uint64_t>(value));
        }
    }
    JsonValue(double value) noexcept : m_Type(JsonType::Float), m_Float(value) {}
    /// Written with the shortest digits that read back as the same 32-bit float.
    JsonValue(float value) noexcept : m_Type(JsonType::Float), m_Single(true), m_Float(value) {}
    JsonValue(std::string_view text);
    JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
    JsonValue(std::string&& text);
    JsonValue(const char* text) : JsonValue(std::string_view(text)) {}

    static JsonValue Array();
    static JsonValue Object();

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    /// Parses a whole text; `fileName` only names it in messages.
    static JsonValue Parse(std::string_view text, std::string_view fileName = {});
    /// The text of this value: compact, or indented by two spaces with short flat containers kept
    /// on one line. Numbers that are not finite are written as null; broken UTF-8 in a string is
    /// written as U+FFFD.
    std::string Write(bool indented = false, JsonEscape escape = JsonEscape::Utf8) const;
    /// A JSON text with each backslash escape replaced by the character that it stands for (a
    /// surrogate pair joined, a lone surrogate as U+FFFD), for people to read. The result is no
    /// longer JSON; it is never parsed.
    static std::string UnescapeText(std::string_view json);

    JsonType Type() const noexcept { return m_Type; }
    bool IsNull() const noexcept { return m_Type == JsonType::Null; }
    bool IsBool() const noexcept { return m_Type == JsonType::Bool; }
    bool IsNumber() const noexcept {
        return m_Type == JsonType::Integer || m_Type == JsonType::Float;
    }
    bool IsInteger() const noexcept { return m_Type == JsonType::Integer; }
    bool IsFloat() const noexcept { return m_Type == JsonType::Float; }
    bool IsString() const noexcept { return m_Type == JsonType::String; }
    bool IsArray() const noexcept { return m_Type == JsonType::Array; }
    bool IsObject() const noexcept { return m_Type == JsonType::Object; }
    /// An integer above the largest `int64_t`, held as an unsigned one.
    bool IsLargeUnsigned() const noexcept { return m_Type == JsonType::Integer && m_Unsigned; }
    /// A float made from a 32-bit float, written with the digits that float needs.
    bool IsSingleFloat() const noexcept { return m_Type == JsonType::Float && m_Single; }

    /// The value as a type, raising `InvalidOperationError` for another kind. An integer reads as
    /// a double; `AsInt64` raises for a large unsigned integer and `AsUInt64` for a negative one.
    bool AsBool() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// Elements of an array, or members of an object; 0 for anything else.
    size_t Size() const noexcept;

    std::span<const JsonValue> Items() const;
    std::span<JsonValue> Items();
    const JsonValue& operator[](size_t index) const;
    JsonValue& operator[](size_t index);
    /// Appends to an array; a null value becomes an empty array first.
    JsonValue& Append(JsonValue value);
    JsonValue& Insert(size_t index, JsonValue value);
    void EraseAt(size_t index);

    std::span<const JsonMember> Members() const;
    std::span<JsonMember> Members();
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member under `key`, appended as null when new; a null value becomes an empty object
    /// first.
    JsonValue& operator[](std::string_view key);
    /// Sets a member: a new key goes last, an existing one keeps its place.
    JsonValue& Set(std::string_view key, JsonValue value);
    bool Erase(std::string_view key);

    /// "null", "a boolean", "an integer", "a number", "a string", "an array", "an object": for
    /// messages such as "expected a number, got a string".
    static const char* KindName(JsonType type) noexcept;
    const char* KindName() const noexcept { return KindName(m_Type); }

    bool operator==(const JsonValue& other) const;

private:
    struct ObjectData;
    friend struct JsonMember;

    void SetInteger(int64_t value) noexcept {
        m_Type = JsonType::Integer;
        m_Int = value;
    }
    void SetUnsigned(uint64_t value) noexcept {
        m_Type = JsonType::Integer;
        m_Unsigned = value > static_cast<uint64_t>(INT64_MAX);
        m_UInt = value;
    }
    void Release() noexcept;
    void Require(JsonType type) const;
    ObjectData& Obj() const;

    JsonType m_Type = JsonType::Null;
    bool m_Unsigned = false; ///< Integer: `m_UInt` holds a value above INT64_MAX.
    bool m_Single = false;   ///< Float: came from a 32-bit float.
    union {
        bool m_Bool;
        int64_t m_Int = 0;
        uint64_t m_UInt;
        double m_Float;
        std::string* m_String;
        std::vector<JsonValue>* m_Array;
        ObjectData* m_Object;
    };
};

/// One key and value of a JSON object.
struct JsonMember {
    std::string key;
    JsonValue value;
};

} // namespace Vantor
