/*
 * Fetches one file in fixed-size segments from several mirrors, checks each segment against its
 * CRC32 and joins them in order. Where content signatures are enabled, the whole file's digest is
 * checked before it is moved to the output path. StartDownload starts DoStart, which plans from
 * what is on disk, starts the workers and waits for CombineFiles, trying again when the result is
 * not whole. Scheduler workers take segments from one shared list and run SegmentTask on each.
 * Segment state is the hand-over: SegmentTask sets Combine once a verified file is in place, and
 * CombineFiles waits for that. StopWork releases everything a try holds, so it must run before a
 * new one begins.
 */
#include "content/update/SegmentedDownloader.h"
#include "content/update/FileLength.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "content/update/CRC32.h"
#include "content/update/PatchDownload.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/os/BackgroundCopy.h"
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

// A steady clock, so the difference of two readings cannot turn negative when the system time is
// changed. ReceiveDataAction uses it to measure its own cost.
double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The last element of an address's path, without its query.
std::string FileNameOf(const std::string& url) {
    // The query and fragment go first, as either may hold a slash: "/a/pkg.bin?from=b/c" gives
    // "pkg.bin". An address that ends in a slash gives an empty name.
    std::string path = url.substr(0, url.find_first_of("?#"));
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Rounds up, so a shorter tail gets a segment of its own. With segments of 8 MiB, 20 MiB gives 3
// (the last holds 4 MiB) and exactly 16 MiB gives 2.
int64_t SegmentCount(int64_t fileSize) {
    return (fileSize + SegmentedDownloader::SEGMENT_SIZE - 1) / SegmentedDownloader::SEGMENT_SIZE;
}

/// The checksum of the first `length` bytes of a stream from `offset`, read in `buffer`-sized
/// blocks; false when the file ends first.
bool ChecksumOf(FileStream& stream, uint64_t offset, uint64_t length, Bytes& buffer,
                uint32_t& crc) {
    // `crc` is written only on success. `buffer` must already have a size: with an empty one the
    // first read asks for 0 bytes and the result is false.
    CRC32 sum;
    stream.Seek(offset);
    while (length > 0) {
        size_t want = static_cast<size_t>(std::min<uint64_t>(length, buffer.data.size()));
        size_t got = stream.Read(std::span(buffer.data.data(), want));
        if (got == 0) {
            return false;
        }
        sum.Update(std::span<const uint8_t>(buffer.data.data(), got));
        length -= got;
    }
    crc = sum.Final();
    return true;
}

} // namespace

void Describe(TypeBuilder<SegmentedDownloader::ErrorType>& type) {
    using E = SegmentedDownloader::ErrorType;
    type.Value("ContentRangeError", E::ContentRangeError)
        .Value("WriteFileError", E::WriteFileError)
        .Value("LowSpeedError", E::LowSpeedError)
        .Value("WebRequestError", E::WebRequestError)
        .Value("SegmentCRCError", E::SegmentCRCError);
}

void Describe(TypeBuilder<SegmentedDownloader::State>& type) {
    using S = SegmentedDownloader::State;
    type.Value("Wait", S::Wait)
        .Value("Download", S::Download)
        .Value("Combine", S::Combine)
        .Value("Finished", S::Finished);
}

void SegmentedDownloader::IListener::Describe(TypeBuilder<IListener>& type) {
    type.Method("OnDownloadStart", &IListener::OnDownloadStart, Script)
        .Method("OnDownloadFinish", &IListener::OnDownloadFinish, Script)
        .Method("OnDownloadError", &IListener::OnDownloadError, Script)
        .Method("OnDownloadProgress", &IListener::OnDownloadProgress, Script);
}

void SegmentedDownloader::DownloadHandler::Describe(TypeBuilder<DownloadHandler>& type) {
    type.Base<DownloadHandlerScript>();
}

// Without an action the bytes are refused. StopWork and SegmentTask both clear the action when
// they are done with a request, so a late chunk cannot reach a routine that has ended.
bool SegmentedDownloader::DownloadHandler::ReceiveData(const Bytes& buffer, int length) {
    return ReceiveDataAction ? ReceiveDataAction(buffer, length) : false;
}

// Turns the bytes counted since the last call into a rate and averages the last five. 300000 bytes
// in 200 ms give a sample of 1500000 bytes per second; with the other four slots still 0 the
// average is 300000. An interval of 0 ms adds no sample, which also avoids a division by zero.
int64_t SegmentedDownloader::NodeSpeedTracker::UpdateSpeed(int64_t deltaTime) noexcept {
    if (deltaTime > 0) {
        speeds[speedIndex] = deltaSize * 1000 / deltaTime;
        speedIndex = (speedIndex + 1) % 5;
    }
    deltaSize = 0;
    int64_t sum = 0;
    for (int64_t speed : speeds) {
        sum += speed;
    }
    currSpeed = sum / 5;
    return currSpeed;
}

void SegmentedDownloader::Describe(TypeBuilder<SegmentedDownloader>& type) {
    type.Base<Component>()
        .Method("StopDownload", &SegmentedDownloader::StopDownload, Script)
        .Method("GetDownloadedSize", &SegmentedDownloader::GetDownloadedSize, Script)
        .Property("progress", &SegmentedDownloader::progress, Script)
        .Property("isDone", &SegmentedDownloader::isDone, Script)
        .Property("currentRateLimit", &SegmentedDownloader::currentRateLimit,
                  &SegmentedDownloader::SetCurrentRateLimit, Script)
        .Property("targetTimeSlice", &SegmentedDownloader::targetTimeSlice,
                  &SegmentedDownloader::SetTargetTimeSlice, Stored | Script)
        .Property("FileName", &SegmentedDownloader::FileName, Script);
}

SegmentedDownloader::~SegmentedDownloader() = default;

// The listener is dropped after the stop, so no report can go out from a destroyed component.
void SegmentedDownloader::OnDestroy() {
    StopDownload();
    m_Listener = nullptr;
}

// Replaces any download still in flight. The old one is stopped before the members change, because
// its routines index m_Urls, m_Crcs and m_SpeedTrackers. On false nothing was started, the
// listener hears nothing, and isDone is already true.
bool SegmentedDownloader::StartDownload(const std::vector<std::string>& urls,
                                        const std::vector<uint32_t>& crcs, int64_t fileSize,
                                        const std::string& outputPath, IListener* listener,
                                        uint32_t concurrencyTaskCount) {
    m_IsDone = false;
    m_Failed = false;
    StopDownload();
    m_Urls = urls;
    m_Crcs = crcs;
    m_FileSize = fileSize;
    m_OutputPath = outputPath;
    m_Listener = listener;
    // A listener that is also an Object is held a second time through m_ListenerObject, and the
    // Report functions call it only while that reference still holds. Any other listener is known
    // by its bare pointer alone and must outlive the download.
    auto* object = dynamic_cast<Object*>(listener);
    m_ListenerIsObject = object != nullptr;
    m_ListenerObject = object;
    m_ConcurrencyTaskCount = concurrencyTaskCount;
    m_FileName = urls.empty() ? std::string() : FileNameOf(urls.front());
    m_SpeedTrackers.clear();
    m_Progress = 0;
    if (!CheckArgs()) {
        m_IsDone = true;
        return false;
    }
    // One tracker for each address: the same index serves m_Urls and m_SpeedTrackers throughout.
    m_SpeedTrackers.resize(m_Urls.size());
    StartRoutine(DoStart());
    return true;
}

// There must be exactly one checksum per segment, since m_Crcs is later indexed by segment number
// without a further check. The output folder is created here too, so a path that cannot be made
// fails the start and not the first write.
bool SegmentedDownloader::CheckArgs() {
    if (m_Urls.empty() || m_Crcs.empty() || m_FileSize <= 0 ||
        static_cast<int64_t>(m_Crcs.size()) != SegmentCount(m_FileSize) || m_Listener == nullptr ||
        m_OutputPath.empty() || m_ConcurrencyTaskCount == 0) {
        return false;
    }
    try {
        fs::path folder = fs::path(m_OutputPath).parent_path();
        if (!folder.empty()) {
            fs::create_directories(folder);
        }
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return false;
    }
    return true;
}

// Ends DoStart as well, which StopWork leaves running: DoStart is not in m_Workers, and calls
// StopWork itself between two tries.
void SegmentedDownloader::StopDownload() {
    StopWork();
    StopAllRoutines();
}

void SegmentedDownloader::StopWork() {
    // The copy beside the frames first: it writes to the streams that are closed below.
    if (std::shared_ptr<BackgroundCopy> copy = std::exchange(m_Copy, nullptr)) {
        copy->Cancel();
    }
    // Requests first: their receive functions refer to the routines that are stopped next.
    std::vector<Ref<WebRequest>> requests = std::move(m_WebRequests);
    // A moved-from vector may hold anything the language allows, so it is cleared explicitly. With
    // the member empty before the loop, nothing that Dispose sets off can find a request that is
    // being torn down.
    m_WebRequests.clear();
    for (const Ref<WebRequest>& request : requests) {
        if (auto* handler = dynamic_cast<DownloadHandler*>(request->downloadHandler())) {
            handler->ReceiveDataAction = nullptr;
        }
        request->Dispose();
    }
    std::vector<RoutineHandle> workers = std::move(m_Workers);
    m_Workers.clear();
    for (const RoutineHandle& worker : workers) {
        worker.Stop();
    }
    m_DownloadSegmentIndex = 0;
    // These are plain pointers into m_Segments, which keeps its segments until the next planning
    // rebuilds both lists.
    m_DownloadSegments.clear();
    for (const auto& stream : m_FileStreams) {
        stream->Close();
    }
    m_FileStreams.clear();
    if (m_OutFileStream) {
        m_OutFileStream->Close();
        m_OutFileStream.reset();
    }
    m_Buffers.clear();
}

// A finished file answers with its own length. Otherwise the pieces in the segment folder are
// added up, whatever their state; a folder that is missing sets `error`, the loop does not run,
// and the result is 0.
int64_t SegmentedDownloader::GetDownloadedSize(const std::string& outputPath) {
    int64_t finished = FileLength(outputPath);
    if (finished >= 0) {
        return finished;
    }
    std::error_code error;
    int64_t total = 0;
    for (const auto& entry : fs::directory_iterator(outputPath + ".seg", error)) {
        std::error_code sizeError;
        auto size = entry.file_size(sizeError);
        if (!sizeError) {
            total += static_cast<int64_t>(size);
        }
    }
    return total;
}

// --- Planning ------------------------------------------------------------------------------------

void SegmentedDownloader::CheckExistingFilesAndCreateTasks() {
    // Planned anew on each try: the files on disk decide where every segment stands, not what the
    // try before had in memory.
    m_Segments.clear();
    m_DownloadSegments.clear();
    m_DownloadSegmentIndex = 0;
    // With the output already at full length m_Segments stays empty, which tells DoStart to start
    // no workers.
    if (FileLength(m_OutputPath) == m_FileSize) {
        return;
    }
    File::Delete(m_OutputPath);
    Directory::Create(SegmentFolder());
    std::string combinePath = SegmentFolder() + "/combine";
    int64_t combineFileSize = FileLength(combinePath);
    if (combineFileSize > m_FileSize) {
        File::Delete(combinePath);
        combineFileSize = 0;
    }
    if (combineFileSize > 0) {
        // A package republished under the same name would otherwise be finished from two
        // versions: keep only the whole segments of "combine" that match today's checksums.
        FileStream combine(combinePath, FileStream::Mode::ReadWrite);
        Bytes buffer;
        buffer.data.resize(BUFFER_SIZE);
        int64_t good = 0;
        for (int64_t i = 0; i < SegmentCount(m_FileSize); ++i) {
            int64_t start = i * SEGMENT_SIZE;
            int64_t length = std::min<int64_t>(SEGMENT_SIZE, m_FileSize - start);
            uint32_t crc = 0;
            // "combine" is a plain run of bytes from the start of the file, so the first segment
            // that is cut short or does not match ends what can be kept. For a 40 MiB file with 20
            // MiB in "combine" and 8 MiB segments, segments 0 and 1 can match, segment 2 would
            // need 24 MiB, and the file is cut to 16 MiB.
            if (start + length > combineFileSize ||
                !ChecksumOf(combine, start, length, buffer, crc) || crc != m_Crcs[i]) {
                break;
            }
            good = start + length;
        }
        if (good != combineFileSize) {
            combine.Truncate(good);
            combineFileSize = good;
        }
    } else {
        // A missing file has a negative length; from here on that counts as nothing combined.
        combineFileSize = std::max<int64_t>(combineFileSize, 0);
    }
    // Bytes kept from an earlier run count from the start, so progress resumes where it stood.
    m_CurrentSize = 0;
    for (int32_t i = 0; i < SegmentCount(m_FileSize); ++i) {
        CreateSegment(i, combineFileSize);
        m_CurrentSize += m_Segments.back()->currSize;
    }
}

// Finds how far one segment has come, looking at the most finished form first: inside "combine",
// then a complete file of its own, then a ".tmp" part. In a 20 MiB file with 8 MiB segments,
// segment 2 starts at 16 MiB, holds 4 MiB and ends at 20 MiB.
void SegmentedDownloader::CreateSegment(int32_t index, int64_t combineFileSize) {
    auto segment = std::make_unique<Segment>();
    segment->index = index;
    int64_t start = int64_t(index) * SEGMENT_SIZE;
    bool last = index == SegmentCount(m_FileSize) - 1;
    segment->totalSize = last ? m_FileSize - start : SEGMENT_SIZE;
    int64_t end = last ? m_FileSize : start + SEGMENT_SIZE;
    std::string path = SegmentFolder() + "/" + Vantor::ToString(index);
    std::string partial = path + ".tmp";
    // Planning has cut "combine" to whole, verified segments, so comparing lengths is enough here.
    if (combineFileSize >= end) {
        segment->currSize = segment->totalSize;
        segment->state = State::Finished;
    } else if (FileLength(path) == segment->totalSize && [&] {
                   // A complete segment file is kept only when it still matches its checksum.
                   FileStream stream(path, FileStream::Mode::Read);
                   Bytes buffer;
                   buffer.data.resize(BUFFER_SIZE);
                   uint32_t crc = 0;
                   return ChecksumOf(stream, 0, segment->totalSize, buffer, crc) &&
                          crc == m_Crcs[index];
               }()) {
        segment->currSize = segment->totalSize;
        segment->state = State::Combine;
    } else {
        File::Delete(path);
        int64_t partialSize = FileLength(partial);
        // A part that already has its full length is kept as well. SegmentTask then finds nothing
        // left to request and goes straight to the checksum. A longer part cannot belong to this
        // segment and is deleted.
        if (partialSize >= 0 && partialSize <= segment->totalSize) {
            segment->currSize = partialSize;
        } else {
            File::Delete(partial);
            segment->currSize = 0;
        }
        segment->state = State::Wait;
        // The pointer stays good when m_Segments grows, because the vector moves the unique_ptr
        // and not the segment behind it.
        m_DownloadSegments.push_back(segment.get());
    }
    m_Segments.push_back(std::move(segment));
}

// --- The download --------------------------------------------------------------------------------

Routine SegmentedDownloader::DoStart() {
    // The start is reported once, after the first planning, even when that planning failed or
    // found nothing to fetch. Later tries stay silent about it.
    bool started = false;
    // Whole files that matched every segment checksum and still not the signed digest: the
    // same bytes failing, retried as a segment is and given up on after as many tries.
    int digestFailures = 0;
    m_DigestProblem.clear();
    for (;;) {
        std::string failure;
        try {
            CheckExistingFilesAndCreateTasks();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!started) {
            started = true;
            ReportStart();
        }
        if (failure.empty() && !m_Segments.empty()) {
            // All of these go into m_Workers so that StopWork can end them between tries while
            // this routine lives on. CombineFiles is awaited directly, since its end is what
            // decides the try.
            m_Workers.push_back(StartRoutine(WatchSpeed()));
            for (uint32_t i = 0; i < m_ConcurrencyTaskCount; ++i) {
                m_Workers.push_back(StartRoutine(Scheduler()));
            }
            co_await CombineFiles();
        }
        // The length of the output file is the test of success, and it covers the case where
        // planning found the file already there.
        if (failure.empty() && FileLength(m_OutputPath) == m_FileSize) {
            break;
        }
        if (!m_DigestProblem.empty()) {
            // Taken and cleared in one step, so that a disk failure in the next try is not
            // mistaken for another wrong digest.
            std::string problem = std::exchange(m_DigestProblem, std::string());
            if (++digestFailures >= MAX_FAILURES) {
                GiveUp(ErrorType::SegmentCRCError, 0, problem);
                co_return;
            }
            ReportError(ErrorType::SegmentCRCError, 0, problem);
            StopWork();
            co_await RealSeconds(RetryDelay(digestFailures));
            continue;
        }
        // The disk failed somewhere (full, or a folder that cannot be made), so the file is not
        // whole: it is not reported finished, and goes on from what is on disk.
        ReportError(ErrorType::WriteFileError, 0,
                    Format("[SegmentedDownloader] {} is not whole{}{}", m_OutputPath,
                           failure.empty() ? "" : ": ", failure));
        // The segment files stay on disk, so the next planning picks them up. These tries are not
        // counted; each waits the same second.
        StopWork();
        co_await RealSeconds(1.0f);
    }
    StopDownload();
    // Both are set before the report, because the listener may start the next download from inside
    // it: set afterwards, they would overwrite what StartDownload has just reset.
    m_IsDone = true;
    m_Progress = 1;
    ReportFinish();
}

// Buffers go round between the tasks and CombineFiles instead of being allocated for each segment.
// A returned one must still have its full size, as the readers take their block length from it.
Bytes SegmentedDownloader::TakeBuffer() {
    if (!m_Buffers.empty()) {
        Bytes buffer = std::move(m_Buffers.back());
        m_Buffers.pop_back();
        return buffer;
    }
    Bytes buffer;
    buffer.data.resize(BUFFER_SIZE);
    return buffer;
}

// Each scheduler works on one segment at a time, so their number is the number of segments
// downloaded at once. The test and the increment have no wait between them, so two schedulers
// cannot take the same segment.
Routine SegmentedDownloader::Scheduler() {
    while (m_DownloadSegmentIndex < m_DownloadSegments.size()) {
        Segment& segment = *m_DownloadSegments[m_DownloadSegmentIndex++];
        segment.buffer = TakeBuffer();
        co_await SegmentTask(segment);
        m_Buffers.push_back(std::move(segment.buffer));
    }
}

// Brings one segment to a verified file. The outer loop opens the part and checksums what it
// holds; the inner loop sends one request per round for the bytes still missing. A broken transfer
// stays in the inner loop and resumes, while a wrong checksum goes back to the outer one and
// starts from byte 0.
Routine SegmentedDownloader::SegmentTask(Segment& segment) {
    co_await NextFrame();
    std::string resultPath = SegmentFolder() + "/" + Vantor::ToString(segment.index);
    std::string partialPath = resultPath + ".tmp";
    uint32_t expected = m_Crcs[static_cast<size_t>(segment.index)];
    // Segments are spread over the mirrors in turn: with three mirrors they begin at 0, 1, 2, 0
    // and so on. This is only the preferred one, as ChooseBestUrl may pick a faster one for each
    // request.
    size_t mirror = static_cast<size_t>(m_Counter) % m_Urls.size();
    ++m_Counter;
    int64_t base = int64_t(segment.index) * SEGMENT_SIZE;
    // Failures of the same bytes: a segment whose checksum keeps failing, or answers that keep
    // bringing nothing. Each retry waits twice as long as the one before; a few end the download.
    int crcFailures = 0;
    int emptyFailures = 0;

    for (;;) {
        // Open: the checksum covers what is on disk, and new bytes are appended to it.
        segment.state = State::Download;
        // Both ends are offsets in the whole file, and the end is inclusive as HTTP ranges are.
        // Segment 1 with 1 MiB on disk and 8 MiB segments asks for bytes 9437184 to 16777215. Once
        // all bytes are there, rangeStart is one past rangeEnd.
        int64_t rangeStart = base + segment.currSize;
        int64_t rangeEnd = base + segment.totalSize - 1;
        CRC32 crc;
        auto stream = std::make_shared<FileStream>(partialPath, FileStream::Mode::ReadWrite);
        // Listed so that StopWork can close the stream when this routine is stopped in the middle
        // of a wait.
        m_FileStreams.push_back(stream);
        {
            stream->Seek(0);
            uint64_t remaining = static_cast<uint64_t>(segment.currSize);
            while (remaining > 0) {
                size_t want =
                    static_cast<size_t>(std::min<uint64_t>(remaining, segment.buffer.data.size()));
                size_t got = stream->Read(std::span(segment.buffer.data.data(), want));
                if (got == 0) {
                    break;
                }
                crc.Update(std::span<const uint8_t>(segment.buffer.data.data(), got));
                remaining -= got;
            }
        }

        for (;;) {
            if (rangeStart > rangeEnd) {
                std::erase(m_FileStreams, stream);
                stream->Close();
                if (crc.Final() == expected) {
                    // The file gets its final name before the state changes, because CombineFiles
                    // opens that name as soon as it sees Combine. The name without ".tmp" thus
                    // stands for a segment that passed its checksum.
                    File::Move(partialPath, resultPath, true);
                    segment.state = State::Combine;
                    co_return;
                }
                std::string text = Format("segment:{} crc:{}", segment.index, crc.Final());
                File::Delete(partialPath);
                segment.currSize = 0;
                // All bytes of the segment had been counted, so all are taken back, and the
                // reported progress drops with them.
                m_CurrentSize -= segment.totalSize;
                if (++crcFailures >= MAX_FAILURES) {
                    GiveUp(ErrorType::SegmentCRCError, 0, text);
                    co_return;
                }
                ReportError(ErrorType::SegmentCRCError, 0, text);
                co_await RealSeconds(RetryDelay(crcFailures));
                break; // Back to the opening, from byte 0.
            }

            // A failed write may have left part of a chunk behind the last good byte. Cut only
            // then: the system writes out a file that was cut when it is closed.
            if (stream->Length() > static_cast<uint64_t>(segment.currSize)) {
                stream->Truncate(static_cast<uint64_t>(segment.currSize));
            }
            stream->Seek(static_cast<uint64_t>(segment.currSize));

            size_t url = ChooseBestUrl(mirror);
            std::string address = m_Urls[url];
            std::string expectedRange = Format("bytes {}-{}/{}", rangeStart, rangeEnd, m_FileSize);
            // The buffer belongs to the handler while the request runs, and segment.buffer is
            // empty until TakeBuffer brings it back below.
            auto handler = MakeRef<DownloadHandler>(std::move(segment.buffer));
            auto request = MakeRef<WebRequest>(address, "GET");
            request->SetDownloadHandler(handler.Get());
            EngineWebRequestUtil::BasicSetup(*request);
            request->SetRequestHeader("Range", Format("bytes={}-{}", rangeStart, rangeEnd));
            request->SetRequestHeader("Accept-Encoding", "");
            bool firstChunk = true;
            WebRequest* raw = request.Get();
            // Captures this routine's locals by reference, so it must not be called once they are
            // gone. It is cleared after the request here, and by StopWork when the routine is
            // stopped from outside.
            handler->ReceiveDataAction = [&, raw](const Bytes& bytes, int length) {
                double began = SecondsNow();
                if (firstChunk) {
                    firstChunk = false;
                    // A server that ignores the Range header answers with the file from byte 0.
                    // Comparing Content-Range before the first write keeps those bytes from
                    // landing at this segment's offset.
                    std::string header = raw->GetResponseHeader("Content-Range").value_or("");
                    if (header != expectedRange) {
                        ReportError(ErrorType::ContentRangeError, 0,
                                    Format("[SegmentedDownloader] code:{} url:{}\nsegment:{}\n"
                                           "Content-Range:{}\nExpectedRange:{}",
                                           raw->responseCode(), address, segment.index, header,
                                           expectedRange));
                        return false;
                    }
                }
                auto chunk =
                    std::span<const uint8_t>(bytes.data.data(), static_cast<size_t>(length));
                try {
                    stream->Write(chunk);
                } catch (const std::exception& error) {
                    ReportError(ErrorType::WriteFileError, 0,
                                Format("[SegmentedDownloader] url:{}\nsegment:{}\nException:{}",
                                       address, segment.index, error.what()));
                    return false;
                }
                // Only after the write has succeeded do the checksum, the range and the sizes move
                // on, so they agree on the last good byte. After a failed write they stay put, and
                // the next round cuts off what lies beyond them.
                crc.Update(chunk);
                rangeStart += length;
                segment.currSize += length;
                // Credited to the address really used, which need not be `mirror`.
                m_SpeedTrackers[url].AddSize(length);
                m_CurrentSize += length;
                m_TimeCost += SecondsNow() - began;
                return true;
            };
            m_WebRequests.push_back(request);
            // Called after the request joins the list and before it is sent, so the new request
            // starts with its share and the others give some up.
            ShareRateLimit();
            request->SendWebRequest();
            int64_t sizeBefore = segment.currSize;

            double checkedAt = Time::realtimeSinceStartupAsDouble();
            int64_t checkedSize = segment.currSize;
            uint32_t slow = 0;
            bool aborted = false;
            while (!request->isDone()) {
                co_await NextFrame();
                double now = Time::realtimeSinceStartupAsDouble();
                // Speed is measured about once a second, and once more when the request ends. The
                // lower bound on `elapsed` keeps that last, possibly very short, interval from
                // dividing by zero.
                if (now - checkedAt > 1.0 || request->isDone()) {
                    double elapsed = std::max(now - checkedAt, 1e-3);
                    segment.speed =
                        static_cast<int64_t>(double(segment.currSize - checkedSize) / elapsed);
                    checkedAt = now;
                    checkedSize = segment.currSize;
                    // Only slow readings in a row count; a single good one sets the count back to
                    // 0.
                    if (CheckSpeed(url, segment.speed)) {
                        slow = 0;
                    } else if (++slow >= LOW_SPEED_COUNT && !request->isDone()) {
                        aborted = true;
                        request->Abort();
                        break;
                    }
                }
            }
            std::erase(m_WebRequests, request);
            ShareRateLimit();
            handler->ReceiveDataAction = nullptr;
            // Must come before the handler is let go, or the next round would have no buffer to
            // pass on.
            segment.buffer = handler->TakeBuffer();
            std::string error = aborted ? std::string() : request->error();
            long code = request->responseCode();
            request->Dispose();
            bool delivered = segment.currSize != sizeBefore;
            // Any new byte resets the count, so a poor connection that keeps moving is not given
            // up on. Only rounds in a row that bring nothing lead to GiveUp.
            emptyFailures = delivered ? 0 : emptyFailures + 1;
            std::string text =
                error.empty() ? Format("code:{} url:{}\nsegment:{}\nerror:the answer brought no "
                                       "bytes",
                                       code, address, segment.index)
                              : Format("code:{} url:{}\nsegment:{}\nerror:{}", code, address,
                                       segment.index, error);
            if (emptyFailures >= MAX_FAILURES) {
                GiveUp(ErrorType::WebRequestError, code, text);
                co_return;
            }
            // A request dropped for its speed is not reported as an error; it waits and then asks
            // for the rest. The count may just have been reset to 0 by delivered bytes, hence at
            // least 1 for the delay.
            if (aborted) {
                co_await RealSeconds(RetryDelay(std::max(emptyFailures, 1)));
            } else if (!error.empty()) {
                ReportError(ErrorType::WebRequestError, code, text);
                co_await RealSeconds(RetryDelay(std::max(emptyFailures, 1)));
            } else if (!delivered) {
                ReportError(ErrorType::WebRequestError, code, text);
                co_await RealSeconds(RetryDelay(emptyFailures));
            }
        }
    }
}

// Keeps the segment's own mirror unless the fastest one beats it even after the tolerance is
// applied. Before anything is measured all speeds are 0, 0 > 0 is false, and the turn-by-turn
// spread stands.
size_t SegmentedDownloader::ChooseBestUrl(size_t mirror) const {
    size_t best = 0;
    for (size_t i = 1; i < m_SpeedTrackers.size(); ++i) {
        if (m_SpeedTrackers[i].currSpeed > m_SpeedTrackers[best].currSpeed) {
            best = i;
        }
    }
    if (double(SPEED_TOLERANCE) * double(m_SpeedTrackers[best].currSpeed) >
        double(m_SpeedTrackers[mirror].currSpeed)) {
        return best;
    }
    return mirror;
}

// Tells whether a request is fast enough to keep. Below the fixed limit it never is; above it,
// matching the address's own average is enough, and otherwise it is held against the fastest
// address, with the tolerance applied.
bool SegmentedDownloader::CheckSpeed(size_t mirror, int64_t speed) const {
    if (speed < LOW_SPEED_LIMIT) {
        return false;
    }
    if (speed >= m_SpeedTrackers[mirror].currSpeed) {
        return true;
    }
    int64_t best = 0;
    for (const NodeSpeedTracker& tracker : m_SpeedTrackers) {
        best = std::max(best, tracker.currSpeed);
    }
    return !(double(speed) < double(SPEED_TOLERANCE) * double(best));
}

// --- Combining -----------------------------------------------------------------------------------

Routine SegmentedDownloader::CopyAside(std::shared_ptr<FileStream> from, uint64_t length,
                                       std::shared_ptr<FileStream> to,
                                       std::shared_ptr<Sha256Stream> digest, Bytes& buffer) {
    // The copy takes over the memory of `buffer`, so the caller must leave it alone until this
    // routine ends. Without a `to` stream the bytes only go into the digest.
    std::shared_ptr<BackgroundCopy> copy = BackgroundCopy::Start(
        std::move(from), length, std::move(to), std::move(digest), std::move(buffer.data));
    m_Copy = copy;
    co_await WaitUntil([&] { return copy->isDone(); });
    // StopWork may have taken the copy out already, or another may have followed; only this
    // routine's own is cleared.
    if (m_Copy == copy) {
        m_Copy.reset();
    }
    // The buffer is handed back before a failure is raised, so the caller has it in both cases.
    buffer.data = copy->TakeBuffer();
    copy->RethrowFailure();
}

// Callers close their streams first, because a mismatch deletes the folder those files are in. The
// text left in m_DigestProblem is how DoStart tells a wrong digest from a disk failure; both leave
// the output path without a whole file.
bool SegmentedDownloader::HoldsSignedBytes(const Digest::Sha256Value& digest) {
    std::optional<std::string> problem =
        ContentSignature::CheckDigest(m_FileName, digest, m_Sha256);
    if (!problem) {
        return true;
    }
    // The segments each matched their checksums, so none of them can be told from the others:
    // all go, and the next try fetches the file anew.
    Logger::LogError("[SegmentedDownloader] " + *problem);
    Directory::Delete(SegmentFolder(), true);
    m_DigestProblem = *problem;
    return false;
}

Routine SegmentedDownloader::CombineFiles() {
    // Segments may be finished in any order but are appended strictly by index. "combine"
    // therefore always is the beginning of the file, and its length alone tells a later run where
    // to go on.
    std::string folder = SegmentFolder();
    // The bytes are copied and folded into the whole file's digest beside the frames, a segment
    // at a time: a frame only starts each copy and looks in on it, and a segment is finished
    // once all of its bytes are in "combine".
    const bool signedBytes = ContentSignature::Enabled();
    // With a single segment there is nothing to join: its file is moved to the output path as it
    // is, and read through only when a digest is wanted.
    if (m_FileSize <= SEGMENT_SIZE) {
        Segment& only = *m_Segments.front();
        // A whole "combine" from an earlier run, or the one segment once it is verified.
        const bool fromEarlierRun = only.state == State::Finished;
        std::string path = folder + (fromEarlierRun ? "/combine" : "/0");
        if (!fromEarlierRun) {
            co_await WaitUntil([&] { return only.state == State::Combine; });
        }
        if (signedBytes) {
            Bytes buffer = TakeBuffer();
            auto stream = std::make_shared<FileStream>(path, FileStream::Mode::Read);
            m_FileStreams.push_back(stream);
            auto sha = std::make_shared<Sha256Stream>();
            co_await CopyAside(stream, static_cast<uint64_t>(m_FileSize), nullptr, sha, buffer);
            std::erase(m_FileStreams, stream);
            stream->Close();
            m_Buffers.push_back(std::move(buffer));
            if (!HoldsSignedBytes(sha->Final())) {
                co_return;
            }
        }
        // Comes after the digest check, so a file that fails it never appears under the output
        // path.
        File::Move(path, m_OutputPath, true);
        only.state = State::Finished;
        Directory::Delete(folder, true);
        co_return;
    }
    Bytes buffer = TakeBuffer();
    m_OutFileStream = std::make_shared<FileStream>(folder + "/combine", FileStream::Mode::Append);
    auto startBytes = static_cast<int64_t>(m_OutFileStream->Position());
    std::shared_ptr<Sha256Stream> sha;
    if (signedBytes) {
        // The digest covers the whole file and its state is not kept between runs, so bytes from
        // an earlier run have to be read again.
        sha = std::make_shared<Sha256Stream>();
        if (startBytes > 0) {
            // What an earlier run appended goes into the digest first.
            auto earlier =
                std::make_shared<FileStream>(folder + "/combine", FileStream::Mode::Read);
            m_FileStreams.push_back(earlier);
            co_await CopyAside(earlier, static_cast<uint64_t>(startBytes), nullptr, sha, buffer);
            std::erase(m_FileStreams, earlier);
            earlier->Close();
        }
    }
    // Starts at the first segment not yet in "combine": with 16 MiB there and 8 MiB segments that
    // is 2. If a 20 MiB file is already whole, the division also gives 2, but that last segment
    // was planned as finished and is skipped, which leaves only the check and the move.
    for (size_t i = static_cast<size_t>(startBytes / SEGMENT_SIZE); i < m_Segments.size(); ++i) {
        Segment& segment = *m_Segments[i];
        // Segments already in "combine" as a whole were planned as finished.
        if (segment.state == State::Finished) {
            continue;
        }
        co_await WaitUntil([&] { return segment.state == State::Combine; });
        std::string path = folder + "/" + Vantor::ToString(segment.index);
        auto part = std::make_shared<FileStream>(path, FileStream::Mode::Read);
        m_FileStreams.push_back(part);
        int64_t base = int64_t(segment.index) * SEGMENT_SIZE;
        if (base < startBytes) {
            part->Seek(static_cast<uint64_t>(startBytes - base));
        }
        co_await CopyAside(part, BackgroundCopy::Rest, m_OutFileStream, sha, buffer);
        std::erase(m_FileStreams, part);
        // Freeing 8 MiB of blocks can stall for a long while: that happens off the frame.
        part->DeleteAndClose();
        segment.state = State::Finished;
    }
    // Closed before the check and the move: a system that locks open files would refuse to delete
    // or rename "combine" otherwise.
    m_OutFileStream->Close();
    m_OutFileStream.reset();
    m_Buffers.push_back(std::move(buffer));
    if (sha && !HoldsSignedBytes(sha->Final())) {
        co_return;
    }
    File::Move(folder + "/combine", m_OutputPath, true);
    Directory::Delete(folder, true);
}

// --- Speed ---------------------------------------------------------------------------------------

Routine SegmentedDownloader::WatchSpeed() {
    // Runs beside the tasks until StopWork ends it. It is the one place that updates the trackers'
    // averages, on which ChooseBestUrl and CheckSpeed rely.
    double reportedAt = Time::realtimeSinceStartupAsDouble();
    int frames = 0;
    for (;;) {
        ++frames;
        m_Progress = float(double(m_CurrentSize) / double(m_FileSize));
        double now = Time::realtimeSinceStartupAsDouble();
        auto elapsedMs = static_cast<int64_t>((now - reportedAt) * 1000.0);
        // Reports at most about five times a second while bytes are missing, but on each frame
        // once all are there and combining goes on. The interval can then be 0 ms, which
        // UpdateSpeed allows for.
        if (m_Progress >= 1.0f || elapsedMs >= 200) {
            int64_t sum = 0;
            for (NodeSpeedTracker& tracker : m_SpeedTrackers) {
                sum += tracker.UpdateSpeed(elapsedMs);
            }
            reportedAt = now;
            ReportProgress(m_Progress, sum);
            // Bytes per second become thousands of bytes here, the unit the rate limit is kept in.
            UpdateRateLimit(double(sum) / 1000.0, frames);
            frames = 0;
        }
        co_await NextFrame();
    }
}

// Steers the limit by the time the receive functions take per frame. 0.12 s over 20 frames is 6
// ms: with a slice of 5 the limit drops to 0.8 of itself. With a slice of 10 it may rise, but only
// if the speed is close to it: at a limit of 1000, a speed of 950 (ratio 1.05) raises it to 1200
// before clamping, while 500 (ratio 2) changes nothing, as the limit is not what holds the
// download back.
void SegmentedDownloader::UpdateRateLimit(double speed, int frameCount) {
    if (m_TargetTimeSlice < 1) {
        return;
    }
    if (m_CurrentRateLimit <= 0) {
        m_CurrentRateLimit = RATE_LIMIT_MAX;
    }
    if (frameCount >= 1 && m_TimeCost > 0 && !m_WebRequests.empty()) {
        auto cost = static_cast<int64_t>(m_TimeCost * 1000.0 / frameCount);
        if (speed > 0 && m_CurrentRateLimit / speed < 1.1 && cost < m_TargetTimeSlice) {
            m_CurrentRateLimit *= 1.2;
        }
        if (cost > m_TargetTimeSlice) {
            m_CurrentRateLimit *= 0.8;
        }
        m_CurrentRateLimit = std::clamp(m_CurrentRateLimit, RATE_LIMIT_MIN, RATE_LIMIT_MAX);
        ShareRateLimit();
    }
    // The cost is gathered anew for each interval, matching the frame count that WatchSpeed
    // resets.
    m_TimeCost = 0;
}

// Splits the limit evenly over the running requests, so it has to be called whenever their number
// changes. A limit of 1000 over three requests gives 333 each; the lower bound keeps a share from
// being cut down to 0.
void SegmentedDownloader::ShareRateLimit() {
    if (m_TargetTimeSlice < 1 || m_WebRequests.empty()) {
        return;
    }
    // Before the first adjustment the limit is the top one: a request is never unbounded under
    // a time slice, or a fast mirror would hand over tens of megabytes in the first frames.
    double limit = m_CurrentRateLimit > 0 ? m_CurrentRateLimit : RATE_LIMIT_MAX;
    int share = std::max(static_cast<int>(limit / double(m_WebRequests.size())), 1);
    for (const Ref<WebRequest>& request : m_WebRequests) {
        if (auto* handler = request->downloadHandler()) {
            handler->SetRateLimitKB(share);
        }
    }
}

// --- Reports -------------------------------------------------------------------------------------

void SegmentedDownloader::ReportStart() {
    if (m_Listener && (!m_ListenerIsObject || m_ListenerObject)) {
        m_Listener->OnDownloadStart(m_FileName);
    }
}

void SegmentedDownloader::ReportFinish() {
    if (m_Listener && (!m_ListenerIsObject || m_ListenerObject)) {
        m_Listener->OnDownloadFinish(m_FileName, m_FileSize);
    }
}

void SegmentedDownloader::GiveUp(ErrorType type, int64_t code, const std::string& error) {
    Logger::LogError("[SegmentedDownloader] " + m_FileName + " gives up: " + error);
    // Stopped from inside a task, which ends at once: the listener may start it again.
    StopDownload();
    // Set before the report for the same reason as in DoStart: a listener that starts again at
    // once has StartDownload clear it, and that must not be undone. Callers return straight after
    // GiveUp, since their streams and requests are already closed.
    m_Failed = true;
    ReportError(type, code, error);
}

void SegmentedDownloader::ReportError(ErrorType type, int64_t code, const std::string& error) {
    if (m_Listener && (!m_ListenerIsObject || m_ListenerObject)) {
        m_Listener->OnDownloadError(m_FileName, type, code, error);
    }
}

void SegmentedDownloader::ReportProgress(float progress, int64_t speed) {
    if (m_Listener && (!m_ListenerIsObject || m_ListenerObject)) {
        m_Listener->OnDownloadProgress(m_FileName, progress, m_CurrentSize, m_FileSize, speed);
    }
}

} // namespace Vantor
