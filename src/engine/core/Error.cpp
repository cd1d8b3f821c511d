/*
 * Records raw return addresses when an error is made and turns them into text only when a trace is
 * asked for, so that raising an error stays cheaper than describing it.
 */
#include "engine/core/Error.h"

#include <execinfo.h>
#include <iterator>

#include "engine/core/StackTrace.h"

namespace Vantor {

Error::Error(std::string message) : Error("Error", std::move(message)) {}

Error::Error(std::string_view typeName, std::string message)
    : m_TypeName(typeName)
    , m_Message(std::move(message))
    , m_What(m_TypeName + ": " + m_Message) {
    m_FrameCount = backtrace(m_Frames, static_cast<int>(std::size(m_Frames)));
}

std::string Error::Trace() const {
    // The first frame is this constructor's; it says nothing to the reader.
    return SymbolisedFrames(m_Frames + 1, m_FrameCount - 1) + m_Added;
}

void Error::AddTrace(std::string_view line) {
    m_Added += line;
    if (!line.empty() && line.back() != '\n') {
        m_Added += '\n';
    }
}

// Rethrowing is the only way to reach the object behind the pointer, which must not be null.
// `Error` is caught before its base `std::exception`; in the other order its trace would be lost.
std::string DescribeException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Error& error) {
        return std::string(error.what()) + '\n' + error.Trace();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Vantor
