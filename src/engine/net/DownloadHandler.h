#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

class WebRequest;

/// Where the body of a web request goes. The request calls it on the main thread, inside the
/// frame's network stage: first `OnResponse` when the status and headers of the final answer are
/// known, then `OnData` for each piece of the body as it arrives, then `OnComplete` once.
///
/// A handler may stop the transfer by returning false, or by calling `Fail` with the reason; the
/// request then ends with `WebRequestResult::DataProcessingError`. The body of an error answer
/// (status 400 and above) is not handed to a handler unless it asks for it, so that an error page
/// never ends up in a file.
class DownloadHandler : public Object {
public:
    static void Describe(TypeBuilder<DownloadHandler>& type);

    /// The most bytes per second that the transfer may receive, in KB (1024 bytes) per second;
    /// 0 means no limit. It may change while the download runs and applies from then on.
    int rateLimitKB() const noexcept { return m_RateLimitKB; }
    /// `ArgumentError` when negative.
    void SetRateLimitKB(int kilobytesPerSecond);

    /// True once the transfer that fed this handler has ended.
    bool isDone() const noexcept { return m_Done; }
    /// Why the handler stopped the transfer; empty while it has not.
    const std::string& error() const noexcept { return m_Error; }

protected:
    friend class WebRequest;

    /// The final answer's status (0 for a local file) and announced length are known.
    /// False stops the transfer.
    virtual bool OnResponse(long status, std::optional<uint64_t> contentLength);
    /// A piece of the body. False stops the transfer.
    virtual bool OnData(std::span<const uint8_t> data) = 0;
    /// The transfer ended; `success` tells whether the whole body arrived with a good status.
    /// False turns a success into a failure (a file that could not be put in place).
    virtual bool OnComplete(bool success);
    /// Whether the body of an error answer goes to this handler.
    virtual bool WantsErrorBody() const { return false; }

    /// Records why the handler stops the transfer; returns false for `return Fail(...)`.
    bool Fail(std::string message);

private:
    /// Prepares for a new transfer, which it then belongs to until `End`.
    void Begin();
    void End();
    bool IsBusy() const noexcept { return m_Busy; }

    int m_RateLimitKB = 0;
    bool m_Done = false;
    bool m_Busy = false;
    std::string m_Error;
};

/// Keeps the body in memory.
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    static void Describe(TypeBuilder<DownloadHandlerBuffer>& type);

    /// The bytes received so far.
    const Bytes& data() const noexcept { return m_Data; }
    /// The bytes as text.
    std::string text() const;

protected:
    bool OnResponse(long status, std::optional<uint64_t> contentLength) override;
    bool OnData(std::span<const uint8_t> data) override;
    bool WantsErrorBody() const override { return true; }

private:
    Bytes m_Data;
};

/// Writes the body to a file. It goes to a temporary file beside the target ("<path>.part"),
/// which replaces the target only when the whole body arrived; otherwise the target is left as
/// it was.
class DownloadHandlerFile final : public DownloadHandler {
public:
    static void Describe(TypeBuilder<DownloadHandlerFile>& type);

    DownloadHandlerFile() = default;
    explicit DownloadHandlerFile(std::filesystem::path path);
    ~DownloadHandlerFile() override;

    const std::filesystem::path& path() const noexcept { return m_Path; }
    /// False keeps the temporary file of a failed transfer (for inspection).
    bool removeFileOnAbort = true;

protected:
    bool OnResponse(long status, std::optional<uint64_t> contentLength) override;
    bool OnData(std::span<const uint8_t> data) override;
    bool OnComplete(bool success) override;

private:
    std::filesystem::path TemporaryPath() const;
    void CloseFile();

    std::filesystem::path m_Path;
    int m_File = -1;
};

/// Hands each piece of the body to code: a subclass's `ReceiveData`, or the `receiveData`
/// callback. Pieces are copied into the handler's own buffer first, so a receiver sees at most
/// the buffer's size at a time and the same buffer every time.
class DownloadHandlerScript : public DownloadHandler {
public:
    static void Describe(TypeBuilder<DownloadHandlerScript>& type);

    /// `ArgumentError` for a buffer of 0 bytes.
    explicit DownloadHandlerScript(size_t bufferSize = 64 * 1024);
    /// Receives into a buffer that the caller made (and may take back with `TakeBuffer`), so
    /// that one buffer serves request after request.
    explicit DownloadHandlerScript(Bytes buffer);

    /// Gives the buffer back to its maker; the handler receives nothing more.
    Bytes TakeBuffer() noexcept { return std::move(m_Buffer); }

    size_t bufferSize() const noexcept { return m_Buffer.data.size(); }

    /// Receives (buffer, length): the first `length` bytes of the buffer are the next piece of
    /// the body. False stops the transfer.
    Callback<bool(const Bytes& buffer, int length)> receiveData;
    /// Receives the announced length of the body, when the answer gives one.
    Callback<void(uint64_t length)> receiveContentLength;
    /// Called once the whole body has arrived.
    Callback<void()> completeContent;

protected:
    virtual bool ReceiveData(const Bytes& buffer, int length);
    virtual void ReceiveContentLength(uint64_t length);
    virtual void CompleteContent();

    bool OnResponse(long status, std::optional<uint64_t> contentLength) override;
    bool OnData(std::span<const uint8_t> data) final;
    bool OnComplete(bool success) override;

private:
    Bytes m_Buffer;
};

} // namespace Vantor
