#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/DownloadHandler.h"
#include "engine/scene/Routine.h"

namespace Vantor {

class WebRequest;

/// The length probe of a patch download: a GET whose first piece of body ends the transfer once
/// the response's "Content-Length" is read. Starts at once.
class HeadRequestHandler final : public DownloadHandlerScript {
public:
    static void Describe(TypeBuilder<HeadRequestHandler>& type);

    explicit HeadRequestHandler(const std::string& url);
    ~HeadRequestHandler() override;

    /// The announced length, absent until read.
    const std::optional<std::string>& ContentLength() const noexcept { return contentLength; }
    /// Whether the probe is still waiting: neither a length nor the request's end yet.
    bool keepWaiting() const;
    /// Ends the probe's request.
    void Dispose();

    bool receiveContentLength = false;
    std::optional<std::string> contentLength;
    Ref<WebRequest> www;

protected:
    bool ReceiveData(const Bytes& buffer, int length) override;
};

/// The body of a patch download, over the caller's buffer: each piece goes to an action, whose
/// false stops the transfer.
class PatchDownloadHandler final : public DownloadHandlerScript {
public:
    static void Describe(TypeBuilder<PatchDownloadHandler>& type);

    explicit PatchDownloadHandler(Bytes buffer) : DownloadHandlerScript(std::move(buffer)) {}

    std::function<bool(const Bytes& bytes, int length)> ReceiveDataAction;

protected:
    bool ReceiveData(const Bytes& buffer, int length) override;
};

/// Calls an action at once and then once a frame until the routine is stopped.
Routine Updater(std::function<void()> action);

/// Seconds to wait before the next try after `failures` failures in a row of the same bytes:
/// 1, 2, 4 and so on, at most 60.
float RetryDelay(int failures);

} // namespace Vantor
