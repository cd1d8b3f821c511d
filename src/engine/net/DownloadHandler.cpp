/*
 * Takes in the body of a web request and puts it in memory, in a file or in the hands of a
 * callback. The base class keeps the state that a transfer shares with its request: done, busy and
 * the first error. The subclasses prepare in OnResponse, consume pieces in OnData and settle the
 * result in OnComplete, with false meaning failure at each step. The file handler holds an open
 * descriptor between these calls, so its steps depend on that order.
 */
#include "engine/net/DownloadHandler.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

/// A hostile "Content-Length" must not make the buffer reserve gigabytes up front.
constexpr uint64_t MaxReserve = 64 * 1024 * 1024;

// Scripts see the path as a string, so the filesystem path is converted here.
std::string PathText(const DownloadHandlerFile* handler) {
    return handler->path().string();
}

int BufferSizeOf(const DownloadHandlerScript* handler) {
    return static_cast<int>(handler->bufferSize());
}

} // namespace

void DownloadHandler::Describe(TypeBuilder<DownloadHandler>& type) {
    type.Base<Object>()
        .Abstract()
        .Property("rateLimitKB", &DownloadHandler::rateLimitKB, &DownloadHandler::SetRateLimitKB,
                  Script)
        .Property("isDone", &DownloadHandler::isDone, Script)
        .Property("error", &DownloadHandler::error, Script);
}

// Rejects a negative limit before storing it, so the old limit survives the exception. Zero
// passes, as it means no limit.
void DownloadHandler::SetRateLimitKB(int kilobytesPerSecond) {
    if (kilobytesPerSecond < 0) {
        throw ArgumentError(
            Format("A download rate limit cannot be negative: {} KB/s", kilobytesPerSecond));
    }
    m_RateLimitKB = kilobytesPerSecond;
}

bool DownloadHandler::OnResponse(long, std::optional<uint64_t>) {
    return true;
}

bool DownloadHandler::OnComplete(bool) {
    return true;
}

bool DownloadHandler::Fail(std::string message) {
    // The first reason is kept, so a later failure during cleanup does not hide the cause.
    if (m_Error.empty()) {
        m_Error = std::move(message);
    }
    return false;
}

// Clears the outcome of the previous transfer, so a reused handler does not report an old error.
void DownloadHandler::Begin() {
    m_Done = false;
    m_Busy = true;
    m_Error.clear();
}

void DownloadHandler::End() {
    m_Done = true;
    m_Busy = false;
}

void DownloadHandlerBuffer::Describe(TypeBuilder<DownloadHandlerBuffer>& type) {
    type.Base<DownloadHandler>()
        .Constructor()
        .Property("data", &DownloadHandlerBuffer::data, Script)
        .Property("text", &DownloadHandlerBuffer::text, Script);
}

// Copies the bytes as they are, with no check or conversion of the encoding; each call makes a new
// string.
std::string DownloadHandlerBuffer::text() const {
    return std::string(m_Data.data.begin(), m_Data.data.end());
}

bool DownloadHandlerBuffer::OnResponse(long, std::optional<uint64_t> contentLength) {
    // Drops the body of an earlier transfer; otherwise the new one would be appended to it.
    m_Data.data.clear();
    if (contentLength) {
        // The announced length is only a hint: for 200 MiB this reserves 64 MiB and the vector
        // grows as data really arrives.
        m_Data.data.reserve(static_cast<size_t>(std::min(*contentLength, MaxReserve)));
    }
    return true;
}

bool DownloadHandlerBuffer::OnData(std::span<const uint8_t> data) {
    m_Data.data.insert(m_Data.data.end(), data.begin(), data.end());
    return true;
}

void DownloadHandlerFile::Describe(TypeBuilder<DownloadHandlerFile>& type) {
    type.Base<DownloadHandler>()
        .Constructor<std::string>()
        .Property("path", &PathText, Script)
        .Field("removeFileOnAbort", &DownloadHandlerFile::removeFileOnAbort, Script);
}

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path) : m_Path(std::move(path)) {
    if (m_Path.empty()) {
        throw ArgumentError("A file download handler needs a path");
    }
}

// An open descriptor here means that OnComplete never ran, so the partial file is removed,
// whatever `removeFileOnAbort` says. The error code overload keeps the destructor from throwing.
DownloadHandlerFile::~DownloadHandlerFile() {
    if (m_File >= 0) {
        CloseFile();
        std::error_code ignored;
        std::filesystem::remove(TemporaryPath(), ignored);
    }
}

std::filesystem::path DownloadHandlerFile::TemporaryPath() const {
    std::filesystem::path temporary = m_Path;
    // `+=` appends to the file name without a separator: "maps/a.bin" becomes "maps/a.bin.part",
    // in the same directory as the target.
    temporary += ".part";
    return temporary;
}

void DownloadHandlerFile::CloseFile() {
    if (m_File >= 0) {
        close(m_File);
        m_File = -1;
    }
}

bool DownloadHandlerFile::OnResponse(long, std::optional<uint64_t>) {
    // A default-constructed handler gets this far without a path.
    if (m_Path.empty()) {
        return Fail("The file download handler has no path");
    }
    // Releases a descriptor left from an earlier transfer before its number is overwritten.
    CloseFile();
    m_File = open(TemporaryPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_File < 0) {
        return Fail(Format("Cannot write {}: {}", TemporaryPath().string(), std::strerror(errno)));
    }
    return true;
}

bool DownloadHandlerFile::OnData(std::span<const uint8_t> data) {
    const uint8_t* at = data.data();
    size_t left = data.size();
    // One write may take fewer bytes than asked, so the loop moves on by what was written. A call
    // interrupted by a signal is repeated.
    while (left > 0) {
        ssize_t written = write(m_File, at, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Fail(
                Format("Cannot write {}: {}", TemporaryPath().string(), std::strerror(errno)));
        }
        at += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

bool DownloadHandlerFile::OnComplete(bool success) {
    // No file was opened, so there is nothing to move or remove. A supposed success becomes a
    // failure, while a failure gets no further message.
    if (m_File < 0) {
        return success ? Fail("The file download handler received no answer") : false;
    }
    // Flushed before the rename, so the target's name is not given to data that has yet to reach
    // the disk.
    bool flushed = fsync(m_File) == 0;
    int flushError = errno;
    bool closed = close(m_File) == 0;
    m_File = -1;
    std::filesystem::path temporary = TemporaryPath();
    if (success && (!flushed || !closed)) {
        success =
            Fail(Format("Cannot write {}: {}", temporary.string(), std::strerror(flushError)));
    }
    if (success) {
        std::error_code error;
        // The rename replaces an existing target in one step; until then the old file is
        // untouched.
        std::filesystem::rename(temporary, m_Path, error);
        if (!error) {
            return true;
        }
        success = Fail(Format("Cannot move {} to {}: {}", temporary.string(), m_Path.string(),
                              error.message()));
    }
    // Reached by failed transfers and by a failed flush or rename alike.
    if (removeFileOnAbort) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return false;
}

void DownloadHandlerScript::Describe(TypeBuilder<DownloadHandlerScript>& type) {
    type.Base<DownloadHandler>()
        .Constructor()
        .Constructor<int>()
        .Property("bufferSize", &BufferSizeOf, Script)
        .Field("receiveData", &DownloadHandlerScript::receiveData, Script)
        .Field("receiveContentLength", &DownloadHandlerScript::receiveContentLength, Script)
        .Field("completeContent", &DownloadHandlerScript::completeContent, Script);
}

DownloadHandlerScript::DownloadHandlerScript(size_t bufferSize) {
    // The upper bound also keeps the size within an int, the type in which scripts read it and
    // callbacks get their length.
    if (bufferSize == 0 || bufferSize > (1u << 30)) {
        throw ArgumentError(Format("A download buffer holds 1 byte to 1 GiB, not {}", bufferSize));
    }
    m_Buffer.data.resize(bufferSize);
}

DownloadHandlerScript::DownloadHandlerScript(Bytes buffer) : m_Buffer(std::move(buffer)) {
    if (m_Buffer.data.empty()) {
        throw ArgumentError("A download buffer holds at least 1 byte");
    }
}

// Without a callback the piece is dropped and the transfer goes on. A subclass that overrides this
// replaces the callback.
bool DownloadHandlerScript::ReceiveData(const Bytes& buffer, int length) {
    return receiveData ? receiveData(buffer, length) : true;
}

void DownloadHandlerScript::ReceiveContentLength(uint64_t length) {
    receiveContentLength(length);
}

void DownloadHandlerScript::CompleteContent() {
    completeContent();
}

bool DownloadHandlerScript::OnResponse(long, std::optional<uint64_t> contentLength) {
    if (contentLength) {
        ReceiveContentLength(*contentLength);
    }
    return true;
}

bool DownloadHandlerScript::OnData(std::span<const uint8_t> data) {
    size_t capacity = m_Buffer.data.size();
    // TakeBuffer leaves the handler without a buffer. Stopping here also prevents an endless loop,
    // as pieces of 0 bytes would never use up the data.
    if (capacity == 0) {
        return Fail("the download buffer was taken back");
    }
    while (!data.empty()) {
        // With a buffer of 65536 bytes, 150000 bytes arrive as pieces of 65536, 65536 and 18928.
        // After a short piece, the rest of the buffer still holds older bytes, so receivers must
        // go by the length.
        size_t piece = std::min(capacity, data.size());
        std::memcpy(m_Buffer.data.data(), data.data(), piece);
        if (!ReceiveData(m_Buffer, static_cast<int>(piece))) {
            return false;
        }
        data = data.subspan(piece);
    }
    return true;
}

// A failed transfer does not reach CompleteContent. Returning true leaves the request's own result
// as it is.
bool DownloadHandlerScript::OnComplete(bool success) {
    if (success) {
        CompleteContent();
    }
    return true;
}

} // namespace Vantor
