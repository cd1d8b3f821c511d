#pragma once

// Composite formatting for texts that come from content and scripts:
//   "{0}"         argument 0
//   "{1:F2}"      argument 1 with a number format (see Number.h)
//   "{0,5}"       right-aligned in 5 UTF-16 units; "{0,-5}" left-aligned
//   "{0,-5:D3}"   both
//   "{{" and "}}" literal braces
// A bad index, a stray brace or a bad number format raises `FormatError` saying what and where.
// The system's own messages use `Format` (Format.h) instead, checked at compile time.

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantor {

/// One argument of a composite format: null, a boolean, a number, a text or an object that
/// writes itself. A text is borrowed, so build arguments for the call that uses them.
class FormatArg {
public:
    /// Writes an object, given the item's format ("" when there is none).
    using Formatter = std::function<std::string(std::string_view format)>;

    enum class Kind : uint8_t { Null, Bool, Integer, Unsigned, Float, Double, String, Object };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    template <std::same_as<bool> T>
    FormatArg(T value) : m_Kind(Kind::Bool)
                       , m_Bool(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) {
        if constexpr (std::is_unsigned_v<T>) {
            m_Kind = Kind::Unsigned;
            m_Unsigned = value;
        } else {
            m_Kind = Kind::Integer;
            m_Integer = value;
        }
    }
    FormatArg(float value) : m_Kind(Kind::Float), m_Double(value) {}
    FormatArg(double value) : m_Kind(Kind::Double), m_Double(value) {}
    FormatArg(const char* text)
        : m_Kind(text ? Kind::String : Kind::Null)
        , m_Text(text ? text : "") {}
    FormatArg(std::string_view text) : m_Kind(Kind::String), m_Text(text) {}
    FormatArg(const std::string& text) : m_Kind(Kind::String), m_Text(text) {}
    FormatArg(Formatter formatter)
        : m_Kind(formatter ? Kind::Object : Kind::Null)
        , m_Formatter(std::move(formatter)) {}

    Kind kind() const noexcept { return m_Kind; }

    /// The text of the argument: null is "", booleans "True" and "False", numbers through the
    /// number format, texts as they are (a format does not apply to them).
    std::string ToString(std::string_view format = {}) const;

private:
    Kind m_Kind = Kind::Null;
    bool m_Bool = false;
    int64_t m_Integer = 0;
    uint64_t m_Unsigned = 0;
    double m_Double = 0.0;
    std::string_view m_Text;
    Formatter m_Formatter;
};

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
requires(std::is_constructible_v<FormatArg, const Args&>&&...) std::string
    CompositeFormat(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return CompositeFormat(format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return CompositeFormat(format, std::span<const FormatArg>(list));
    }
}

} // namespace Vantor
