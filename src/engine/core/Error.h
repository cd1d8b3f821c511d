#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Vantor {

/// The one base of every failure that the system raises. It carries the name of its kind, a
/// message and a trace: the native frames where it was made, and any frames added on its way out
/// (a Lua traceback, the hook that caught it).
class Error : public std::exception {
public:
    explicit Error(std::string message);
    Error(std::string_view typeName, std::string message);

    const std::string& TypeName() const noexcept { return m_TypeName; }
    const std::string& Message() const noexcept { return m_Message; }
    /// "TypeName: message".
    const char* what() const noexcept override { return m_What.c_str(); }

    /// The native frames, symbolised on demand, followed by the added lines.
    std::string Trace() const;
    void AddTrace(std::string_view line);

private:
    std::string m_TypeName;
    std::string m_Message;
    std::string m_What;
    std::string m_Added;
    void* m_Frames[24];
    int m_FrameCount = 0;
};

/// The error kinds, each a plain subclass that only names itself.
#define VANTOR_ERROR_KIND(Name)                                                                    \
    class Name : public Error {                                                                    \
    public:                                                                                        \
        explicit Name(std::string message) : Error(#Name, std::move(message)) {}                   \
    }

VANTOR_ERROR_KIND(ArgumentError);
VANTOR_ERROR_KIND(ArgumentNullError);
VANTOR_ERROR_KIND(IndexError);
VANTOR_ERROR_KIND(KeyError);
VANTOR_ERROR_KIND(NullReferenceError);
VANTOR_ERROR_KIND(InvalidOperationError);
VANTOR_ERROR_KIND(NotSupportedError);
VANTOR_ERROR_KIND(FormatError);
VANTOR_ERROR_KIND(IOError);
VANTOR_ERROR_KIND(ParseError);
VANTOR_ERROR_KIND(ScriptError);
VANTOR_ERROR_KIND(NetworkError);

#undef VANTOR_ERROR_KIND

/// Describes any exception for a log line: an `Error`'s what() and trace, or a foreign one's text.
std::string DescribeException(const std::exception_ptr& exception);

} // namespace Vantor
