// One patch download: the length probe, the resumable body and the CRC check.
#include "content/update/PatchDownload.h"
#include "content/update/FileLength.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "content/update/CRC32.h"
#include "content/update/UpdateManager.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/FileStream.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

namespace fs = std::filesystem;

// Used for both the download body and the checksum pass: it is the 1 MiB buffer handed to the
// handler, and in GenCrc the most that one read brings in.
constexpr size_t kReceiveBuffer = 1024 * 1024;
/// Seconds without a byte after which a transfer counts as dropped.
constexpr double kStallSeconds = 30.0;
/// Failures in a row of the same bytes after which a patch gives up.
constexpr int kMaxFailures = 5;

} // namespace

// Clamping to 1..7 before the power of two keeps a zero, negative or huge count in range. One
// failure gives 2^0 = 1 second, three give 4, six give 32, and seven or more give 64, which the
// outer minimum cuts to 60.
float RetryDelay(int failures) {
    return static_cast<float>(std::min(60.0, std::ldexp(1.0, std::clamp(failures, 1, 7) - 1)));
}

namespace {

/// The first byte of a "Content-Range: bytes a-b/n" answer, or -1.
int64_t RangeStart(const std::optional<std::string>& header) {
    // rfind with position 0 is a prefix test: it matches at the start of the header or not at all.
    if (!header || header->rfind("bytes ", 0) != 0) {
        return -1;
    }
    std::string rest = header->substr(6);
    auto start = TryParseInt64(rest.substr(0, rest.find('-')));
    return start ? *start : -1;
}

} // namespace

// --- The probe and the body handler --------------------------------------------------------------

void HeadRequestHandler::Describe(TypeBuilder<HeadRequestHandler>& type) {
    type.Base<DownloadHandlerScript>()
        .Property("ContentLength", &HeadRequestHandler::ContentLength, Script)
        .Property("keepWaiting", &HeadRequestHandler::keepWaiting, Script)
        .Field("receiveContentLength", &HeadRequestHandler::receiveContentLength, Script)
        .Field("www", &HeadRequestHandler::www, Script);
}

// The body is not wanted, so a 16-byte buffer is enough. From here the handler holds the request
// through www and the request has this handler set on it, a cycle that Dispose has to break. The
// empty Accept-Encoding matters because Content-Length counts the bytes as sent: a compressed
// answer would announce a length that differs from the listed patch size. All settings come before
// the send.
HeadRequestHandler::HeadRequestHandler(const std::string& url) : DownloadHandlerScript(16) {
    www = WebRequest::Get(url);
    www->SetDownloadHandler(this);
    EngineWebRequestUtil::BasicSetup(*www);
    www->SetRequestHeader("Accept-Encoding", "");
    www->SetTimeout(10);
    www->SendWebRequest();
}

HeadRequestHandler::~HeadRequestHandler() = default;

// Three things end the wait: the first piece of body, the end of the request, which covers an
// answer without a body, and a disposed probe whose www is gone.
bool HeadRequestHandler::keepWaiting() const {
    return !receiveContentLength && www && !www->isDone();
}

void HeadRequestHandler::Dispose() {
    if (www) {
        // The request holds this handler: let go of each other.
        Ref<WebRequest> request = std::move(www);
        // The local reference keeps the request alive until its own Dispose has returned, while
        // www no longer refers to it.
        request->Dispose();
    }
}

// The headers have arrived by the time body bytes do, so the length can be read here. The flag is
// set even when the header is missing, so the wait ends and the caller finds an absent length,
// which it reports as an error. Returning false stops the transfer before the whole patch is
// fetched just for its length.
bool HeadRequestHandler::ReceiveData(const Bytes&, int) {
    receiveContentLength = true;
    contentLength = www ? www->GetResponseHeader("Content-Length") : std::nullopt;
    return false;
}

void PatchDownloadHandler::Describe(TypeBuilder<PatchDownloadHandler>& type) {
    type.Base<DownloadHandlerScript>();
}

// Without an action the transfer is stopped. DownloadPatch relies on this when it clears the
// action after a try: a late piece is then refused.
bool PatchDownloadHandler::ReceiveData(const Bytes& buffer, int length) {
    return ReceiveDataAction ? ReceiveDataAction(buffer, length) : false;
}

// The loop has no exit of its own, so whoever starts it must keep the handle and stop it. The
// action is held by value in the routine, but whatever it captured by reference must outlive the
// routine.
Routine Updater(std::function<void()> action) {
    for (;;) {
        action();
        co_await NextFrame();
    }
}

// --- The download --------------------------------------------------------------------------------

Routine UpdateManagerBehaviour::DownloadPatch(Ref<Patch> patch) {
    // Cleared first, so each early return below leaves the patch not ready. It is set again only
    // at the end, when both the checksum and the digest have passed.
    patch->Ready = false;
    std::string url =
        UpdateManager::GetResUrl() + "/" + patch->Name + "?v=" + UpdateManager::CDNVersion;
    // A false answer from Notify means a stop was asked for; nothing on disk has been touched yet.
    if (!UpdateManager::Notify(
            [&](IUpdateListener& l) { l.OnPatchDownloadStart(patch->Name, url); })) {
        co_return;
    }

    // A file already at the final path skips the whole transfer and goes straight to the check
    // below, which deletes it if it does not match.
    if (!File::Exists(patch->Path)) {
        // Probe the length.
        // The probe and its request hold each other until disposed, also when a stop ends
        // this routine during the wait.
        struct DisposeOnExit {
            Ref<HeadRequestHandler> probe;
            ~DisposeOnExit() { probe->Dispose(); }
        } guard{MakeRef<HeadRequestHandler>(url)};
        const Ref<HeadRequestHandler>& probe = guard.probe;
        // The probe is disposed only when this block is left, so its www can still be asked for
        // the status and the error text after the wait.
        co_await WaitWhile([&] { return probe->keepWaiting(); });
        std::optional<std::string> header = probe->ContentLength();
        if (!header || probe->www->responseCode() >= 400) {
            // Say what the server answered: an error page has a length, but not the patch's.
            std::string answer =
                probe->www->responseCode() != 0
                    ? Format(" (status {})", probe->www->responseCode())
                    : (probe->www->error().empty() ? "" : " (" + probe->www->error() + ")");
            UpdateManager::Notify([&](IUpdateListener& l) {
                l.OnPatchDownloadError(patch->Name, true, UpdateError::NetworkError,
                                       "Failed to get Content-Length " + url + answer);
            });
            co_return;
        }
        // A header that is not a number counts as 0 and so fails the comparison with a non-zero
        // listed size. The comparison is made in 64 bits, so a length above 4 GiB is not cut down
        // to something that might match.
        int64_t contentLength = TryParseInt64(*header).value_or(0);
        if (contentLength != int64_t(patch->Size)) {
            UpdateManager::Notify([&](IUpdateListener& l) {
                l.OnPatchDownloadError(
                    patch->Name, true, UpdateError::NetworkError,
                    Format("Content-Length != patch.Size {} {}", contentLength, url));
            });
            co_return;
        }
        Logger::Log(Format("[UpdateManager] patch size:{} {}", contentLength, patch->Name));

        // The length of this partial file is the only record of progress between runs. The final
        // path is filled by a move once the length is right, so a cut-off download never lies
        // there.
        std::string partial = patch->Path + ".tmp";
        int64_t startBytes = 0;
        int64_t found = FileLength(partial);
        if (found > contentLength) {
            // Longer than the patch: it can never become the patch, so it starts again.
            File::Delete(partial);
        } else if (found >= 0) {
            // With a patch of 1000 bytes, a partial of 400 resumes at byte 400 and one of 1000
            // needs no request at all. One of 1200 was deleted above and starts at 0, as does a
            // missing one, for which the length is negative.
            startBytes = found;
            UpdateManager::Notify([&](IUpdateListener& l) {
                l.OnPatchDownloadFromBreakPoint(patch->Name, startBytes);
            });
        }
        // Append mode continues at the end of what is there. From here on startBytes must equal
        // the length of this file, since it is both the next write position and the next range
        // start.
        m_CurrentStream = std::make_shared<FileStream>(partial, FileStream::Mode::Append);
        int64_t downloadedSize = 0;
        int64_t elapsedMilliseconds = 0;
        // A ring of the last five speed samples in bytes per second. It lives outside the retry
        // loop, so a new try carries on with the old samples.
        int64_t speeds[5] = {};
        int64_t speedIndex = 0;
        int32_t lowSpeedCount = 0;
        Bytes buffer;
        buffer.data.resize(kReceiveBuffer);
        int failures = 0;

        for (;;) {
            // Tested before each request, so a partial that is already complete is moved without
            // asking the server for an empty range.
            if (startBytes >= contentLength) {
                m_CurrentStream->Close();
                m_CurrentStream.reset();
                // The stream is closed before the move, since some platforms refuse to move an
                // open file. If more bytes came than announced, the move is skipped: GenCrc then
                // finds no file and leaves the checksum at 0, and the next run deletes the
                // overlong partial.
                if (startBytes == contentLength) {
                    File::Move(partial, patch->Path, true);
                    UpdateManager::Notify([&](IUpdateListener& l) {
                        l.OnPatchDownloadFinish(patch->Name, patch->Size);
                    });
                }
                break;
            }

            // The buffer is moved into the handler and taken back after the try, so one allocation
            // serves all tries.
            auto handler = MakeRef<PatchDownloadHandler>(std::move(buffer));
            Ref<WebRequest> request = WebRequest::Get(url);
            request->SetDownloadHandler(handler.Get());
            EngineWebRequestUtil::BasicSetup(*request);
            // An open-ended range: with 400 bytes on disk, "bytes=400-" asks for byte 400 to the
            // end.
            request->SetRequestHeader("Range", Format("bytes={}-", startBytes));
            request->SetRequestHeader("Accept-Encoding", "");
            m_CurrentDownload = request;
            bool firstChunk = true;
            WebRequest* raw = request.Get();
            std::shared_ptr<FileStream> stream = m_CurrentStream;
            // The request is captured as a raw pointer because a counted one would close a cycle
            // from request to handler to action and back. The stream is captured as a shared
            // pointer, so it outlives a reset of the member during a piece.
            handler->ReceiveDataAction = [&, raw, stream](const Bytes& bytes, int length) {
                if (firstChunk) {
                    firstChunk = false;
                    // Only a part that starts where the file ends is appended; a whole file
                    // sent despite the range starts the file again.
                    if (raw->responseCode() == 206) {
                        // If byte 400 was asked for and the answer starts at 0, or names no start,
                        // appending it would corrupt the file. Nothing is written or counted, so
                        // the try ends up as an empty one below.
                        if (RangeStart(raw->GetResponseHeader("Content-Range")) != startBytes) {
                            return false;
                        }
                    } else if (startBytes > 0) {
                        stream->Truncate(0);
                        stream->Seek(0);
                        startBytes = 0;
                    }
                }
                try {
                    // The piece is written before it is counted, so startBytes stays equal to the
                    // file length when the write throws. The cut and the seek below restore that
                    // same state, and a retry resumes at the right byte.
                    stream->Write(
                        std::span<const uint8_t>(bytes.data.data(), static_cast<size_t>(length)));
                } catch (const std::exception& error) {
                    UpdateManager::Notify([&](IUpdateListener& l) {
                        l.OnPatchDownloadError(patch->Name, true, UpdateError::FileWriteError,
                                               error.what());
                    });
                    // Whatever part of the chunk reached the disk is cut off again.
                    stream->Truncate(static_cast<uint64_t>(startBytes));
                    stream->Seek(static_cast<uint64_t>(startBytes));
                    return false;
                }
                // A stop asked for by the callback ends the transfer; it takes effect later.
                bool goOn = UpdateManager::Notify(
                    [&](IUpdateListener& l) { l.OnPatchReceiveData(patch->Name, length); });
                // Counted even when a stop was asked for, because these bytes are already in the
                // file.
                startBytes += length;
                downloadedSize += length;
                return goOn;
            };

            RoutineHandle sampler = StartRoutine(Updater([&] {
                elapsedMilliseconds += static_cast<int64_t>(Time::unscaledDeltaTime() * 1000.0f);
                // A sample is taken about every 200 ms, or at once when the body is complete, so
                // that the last progress is reported. At 16 ms a frame the thirteenth frame
                // reaches 208 ms; 300,000 bytes in that time give 1,442,307 bytes per second.
                if (elapsedMilliseconds < 200 && float(startBytes) / float(contentLength) < 1.0f) {
                    return;
                }
                // The closing sample can come with 0 ms elapsed. It then skips the division and
                // reports with the older speeds.
                if (elapsedMilliseconds > 0) {
                    speeds[speedIndex] = downloadedSize * 1000 / elapsedMilliseconds;
                    speedIndex = (speedIndex + 1) % 5;
                }
                downloadedSize = 0;
                elapsedMilliseconds = 0;
                // The sum is divided by five even while slots are still zero: a first sample of
                // 500,000 is reported as 100,000.
                int64_t speed = (speeds[0] + speeds[1] + speeds[2] + speeds[3] + speeds[4]) / 5;
                UpdateManager::Notify([&](IUpdateListener& l) {
                    l.OnPatchDownloadProgress(patch->Name, startBytes, contentLength, speed);
                });
                if (speed < int64_t(UpdateManager::LOW_SPEED_LIMIT)) {
                    // Only low samples in a row count. Reaching the limit reports an error without
                    // telling the user, leaves the transfer running and starts the count again.
                    if (++lowSpeedCount >= int32_t(UpdateManager::LOW_SPEED_COUNT)) {
                        UpdateManager::Notify([&](IUpdateListener& l) {
                            l.OnPatchDownloadError(
                                patch->Name, false, UpdateError::NetworkError,
                                Format("LowSpeedError speed {}K/s url {}",
                                       Vantor::ToString(double(speed) / 1024.0, "F2"), url));
                        });
                        lowSpeedCount = 0;
                    }
                } else {
                    lowSpeedCount = 0;
                }
            }));
            int64_t before = startBytes;
            request->SendWebRequest();
            // A body that stops coming is a network error, not a wait without end.
            double lastBytesAt = Time::realtimeSinceStartupAsDouble();
            int64_t lastBytes = startBytes;
            bool stalled = false;
            while (!request->isDone()) {
                co_await NextFrame();
                double now = Time::realtimeSinceStartupAsDouble();
                // Tested for change and not for growth, because a restarted file sets startBytes
                // back to a lower value, and that is activity too.
                if (startBytes != lastBytes) {
                    lastBytes = startBytes;
                    lastBytesAt = now;
                } else if (now - lastBytesAt >= kStallSeconds && !request->isDone()) {
                    // The request is asked again whether it is done because it may have finished
                    // during the frame just waited for. After the abort the loop keeps turning
                    // until the request reports its end.
                    stalled = true;
                    request->Abort();
                }
            }
            sampler.Stop();
            // The action refers to locals of this loop pass, so it is removed before they go out
            // of scope.
            handler->ReceiveDataAction = nullptr;
            buffer = handler->TakeBuffer();
            m_CurrentDownload = nullptr;

            bool failed = stalled || request->result() == WebRequestResult::ConnectionError ||
                          request->result() == WebRequestResult::ProtocolError ||
                          request->responseCode() >= 400;
            // An answer that brings no bytes (an empty 200, a part that starts elsewhere) is a
            // failure too: asked again at once it would be asked at frame rate for ever.
            bool empty = startBytes == before && startBytes < contentLength;
            if (failed || empty) {
                // Built before Dispose, since it reads the status and the error from the request.
                std::string text =
                    stalled  ? Format("{} {} no bytes for {} s", request->responseCode(), url,
                                      kStallSeconds)
                    : failed ? Format("{} {} {}", request->responseCode(), url, request->error())
                             : Format("{} {} the answer brought no bytes from {}",
                                      request->responseCode(), url, startBytes);
                request->Dispose();
                Logger::LogWarning("[UpdateManager] GET Error " + text);
                // Failures of the same bytes are counted; a few in a row end the run, with the
                // user told. Each retry waits twice as long as the one before.
                bool last = ++failures >= kMaxFailures;
                UpdateManager::Notify([&](IUpdateListener& l) {
                    l.OnPatchDownloadError(patch->Name, last, UpdateError::NetworkError, text);
                });
                // With a limit of five, the first four failures wait 1, 2, 4 and 8 seconds and the
                // fifth ends here. The partial file is kept, so a later run resumes from it.
                if (last) {
                    m_CurrentStream->Close();
                    m_CurrentStream.reset();
                    co_return;
                }
                co_await RealSeconds(RetryDelay(failures));
            } else {
                // Reset only by a try that neither failed nor came back empty, such as one that
                // ended early without an error; the loop then asks for the rest at once.
                failures = 0;
                request->Dispose();
            }
        }
    }

    // Fills in both the CRC and the SHA-256 of the local file, which the two tests below compare.
    co_await GenCrc(patch);
    std::optional<std::string> refused = DigestRefusal(*patch);
    if (refused) {
        Logger::LogError("[UpdateManager] " + *refused);
    }
    // A digest refusal with a matching CRC takes the same path as a wrong CRC. Listeners hear of
    // success before Ready is set.
    if (patch->CurCrc == patch->Crc && !refused) {
        UpdateManager::Notify([&](IUpdateListener& l) { l.OnPatchCrcFinish(patch->Name); });
        patch->Ready = true;
    } else {
        // Left in place, the bad file would make the next run skip the download.
        File::Delete(patch->Path);
        UpdateManager::Notify(
            [&](IUpdateListener& l) { l.OnPatchCrcInvalid(patch->Name, patch->CurCrc); });
    }
}

// Both results are cleared first, so a missing file does not leave those of an earlier pass.
Routine UpdateManagerBehaviour::GenCrc(Ref<Patch> patch) {
    patch->CurCrc = 0;
    patch->CurSha256 = {};
    if (!File::Exists(patch->Path)) {
        co_return;
    }
    // Uses the same member as the download, which has closed and reset its own stream by now.
    m_CurrentStream = std::make_shared<FileStream>(patch->Path, FileStream::Mode::Read);
    Bytes buffer;
    buffer.data.resize(kReceiveBuffer);
    CRC32 crc;
    Sha256Stream sha256;
    auto started = std::chrono::steady_clock::now();
    for (;;) {
        size_t got = m_CurrentStream->Read(std::span(buffer.data));
        if (got == 0) {
            break;
        }
        // Both sums are fed from the same read, so the file is passed over once.
        crc.Update(std::span<const uint8_t>(buffer.data.data(), got));
        sha256.Update(std::span<const uint8_t>(buffer.data.data(), got));
        // Gives the frame back after about 20 ms of work, tested between reads. The clock restarts
        // after the wait, so the time spent waiting is not counted as work.
        if (std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(20)) {
            co_await NextFrame();
            started = std::chrono::steady_clock::now();
        }
    }
    m_CurrentStream->Close();
    m_CurrentStream.reset();
    patch->CurCrc = crc.Final();
    patch->CurSha256 = sha256.Final();
}

// An absent result means the digest is accepted; otherwise the text is the reason, which the
// caller logs.
std::optional<std::string> UpdateManagerBehaviour::DigestRefusal(const Patch& patch) {
    return ContentSignature::CheckDigest(patch.Name, patch.CurSha256, patch.Sha256);
}

} // namespace Vantor
