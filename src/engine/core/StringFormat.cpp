#include "engine/core/StringFormat.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"

namespace Vantor {
namespace {

// Large enough for any real text, small enough that a typo cannot ask for gigabytes.
constexpr int64_t kMaxIndex = 1000000;
constexpr int64_t kMaxAlignment = 1000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads one format item from just after its '{' and appends its text.
class ItemReader {
public:
    ItemReader(std::string_view format, size_t open, std::span<const FormatArg> args)
        : m_Format(format)
        , m_Open(open)
        , m_Position(open + 1)
        , m_Args(args) {}

    /// Returns the position just past the item's '}'.
    size_t AppendTo(std::string& out) {
        int64_t index = ReadNumber("an argument index");
        SkipSpaces();
        int64_t alignment = 0;
        if (Peek() == ',') {
            ++m_Position;
            SkipSpaces();
            bool left = Peek() == '-';
            if (left) {
                ++m_Position;
            }
            alignment = ReadNumber("an alignment");
            if (alignment >= kMaxAlignment) {
                Fail(Format("asks for an alignment of {}, above the limit of {}", alignment,
                            kMaxAlignment - 1));
            }
            alignment = left ? -alignment : alignment;
            SkipSpaces();
        }
        std::string_view itemFormat;
        if (Peek() == ':') {
            size_t start = ++m_Position;
            while (m_Position < m_Format.size() && m_Format[m_Position] != '}') {
                if (m_Format[m_Position] == '{') {
                    Fail("has a '{' inside its format");
                }
                ++m_Position;
            }
            itemFormat = m_Format.substr(start, m_Position - start);
        }
        if (Peek() != '}') {
            Fail(m_Position >= m_Format.size() ? "is not closed with '}'"
                                               : "has an unexpected character; expected '}'");
        }
        ++m_Position;
        if (index >= static_cast<int64_t>(m_Args.size())) {
            Fail(Format("refers to argument {}, but {} given", index,
                        m_Args.size() == 1 ? std::string("only 1 was")
                                           : Format("{} were", m_Args.size())));
        }

        std::string text;
        try {
            text = m_Args[index].ToString(itemFormat);
        } catch (const FormatError& error) {
            Fail(error.Message());
        }
        int64_t padding = std::abs(alignment) - Utf16Length(text);
        if (padding > 0 && alignment > 0) {
            out.append(static_cast<size_t>(padding), ' ');
        }
        out += text;
        if (padding > 0 && alignment < 0) {
            out.append(static_cast<size_t>(padding), ' ');
        }
        return m_Position;
    }

private:
    char Peek() const { return m_Position < m_Format.size() ? m_Format[m_Position] : '\0'; }

    void SkipSpaces() {
        while (Peek() == ' ') {
            ++m_Position;
        }
    }

    int64_t ReadNumber(const char* what) {
        if (!IsDigit(Peek())) {
            Fail(Format("needs {} here", what));
        }
        int64_t value = 0;
        while (IsDigit(Peek())) {
            value = std::min<int64_t>(value * 10 + (Peek() - '0'), kMaxIndex * 10);
            ++m_Position;
        }
        return value;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        size_t end = m_Format.find('}', m_Open);
        std::string_view item = m_Format.substr(
            m_Open, end == std::string_view::npos ? std::string_view::npos : end - m_Open + 1);
        throw FormatError(Format("the format item \"{}\" at position {} {}", item,
                                 Utf16Length(m_Format.substr(0, m_Open)), problem));
    }

    std::string_view m_Format;
    size_t m_Open;
    size_t m_Position;
    std::span<const FormatArg> m_Args;
};

} // namespace

std::string FormatArg::ToString(std::string_view format) const {
    switch (m_Kind) {
    case Kind::Null:
        return {};
    case Kind::Bool:
        return m_Bool ? "True" : "False";
    case Kind::Integer:
        return Vantor::ToString(m_Integer, format);
    case Kind::Unsigned:
        return Vantor::ToString(m_Unsigned, format);
    case Kind::Float:
        return Vantor::ToString(static_cast<float>(m_Double), format);
    case Kind::Double:
        return Vantor::ToString(m_Double, format);
    case Kind::String:
        return std::string(m_Text);
    case Kind::Object:
        return m_Formatter(format);
    }
    return {};
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t position = 0;
    while (position < format.size()) {
        size_t brace = format.find_first_of("{}", position);
        if (brace == std::string_view::npos) {
            out.append(format.substr(position));
            break;
        }
        out.append(format.substr(position, brace - position));
        bool doubled = brace + 1 < format.size() && format[brace + 1] == format[brace];
        if (doubled) {
            out += format[brace];
            position = brace + 2;
        } else if (format[brace] == '{') {
            position = ItemReader(format, brace, args).AppendTo(out);
        } else {
            throw FormatError(Format("the format has a '}}' at position {} that closes nothing; "
                                     "write '}}}}' for a brace",
                                     Utf16Length(format.substr(0, brace))));
        }
    }
    return out;
}

} // namespace Vantor
