#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/DownloadHandler.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

class BackgroundCopy;
class CRC32;
class FileStream;
class Sha256Stream;
class WebRequest;

/// Fetches one large file from several mirrors at once, in 8 MiB segments that are each checked
/// against their own CRC-32, resumed from what lies on disk after a restart, moved from slow
/// mirrors to the fastest, and appended in order into the final file.
///
/// On disk, for an output path P: P is the finished file; the folder P + ".seg" holds segment i
/// complete and verified as "i", partly fetched as "i.tmp", and "combine", the segments appended
/// so far.
class SegmentedDownloader final : public Component {
public:
    static void Describe(TypeBuilder<SegmentedDownloader>& type);

    static constexpr uint32_t SEGMENT_SIZE = 8 * 1024 * 1024;
    static constexpr uint32_t LOW_SPEED_LIMIT = 10240;
    static constexpr uint32_t LOW_SPEED_COUNT = 5;
    /// Failures in a row of the same bytes after which a download gives up.
    static constexpr int MAX_FAILURES = 5;
    static constexpr float SPEED_TOLERANCE = 0.2f;
    static constexpr double RATE_LIMIT_MIN = 1000;
    static constexpr double RATE_LIMIT_MAX = 100000;
    static constexpr int32_t BUFFER_SIZE = 0x20000;

    /// The values are fixed: scripts compare them.
    enum class ErrorType : int32_t {
        ContentRangeError = 0,
        WriteFileError = 1,
        LowSpeedError = 2, ///< Defined for scripts; a slow segment is retried silently.
        WebRequestError = 3,
        SegmentCRCError = 4,
    };

    /// Of a segment.
    enum class State : int32_t { Wait = 0, Download = 1, Combine = 2, Finished = 3 };

    /// What a download reports, in this order of declaration.
    class IListener {
    public:
        static void Describe(TypeBuilder<IListener>& type);
        virtual ~IListener() = default;
        virtual void OnDownloadStart(const std::string& fileName) = 0;
        virtual void OnDownloadFinish(const std::string& fileName, int64_t size) = 0;
        virtual void OnDownloadError(const std::string& fileName, ErrorType type, int64_t code,
                                     const std::string& error) = 0;
        virtual void OnDownloadProgress(const std::string& fileName, float progress,
                                        int64_t currBytes, int64_t totalBytes, int64_t speed) = 0;
    };

    /// A body handler that passes each chunk to an action; false from it stops the transfer.
    class DownloadHandler final : public DownloadHandlerScript {
    public:
        static void Describe(TypeBuilder<DownloadHandler>& type);
        explicit DownloadHandler(Bytes buffer) : DownloadHandlerScript(std::move(buffer)) {}
        std::function<bool(const Bytes& bytes, int length)> ReceiveDataAction;

    protected:
        bool ReceiveData(const Bytes& buffer, int length) override;
    };

    /// The speed of one mirror: the average of its last five samples.
    struct NodeSpeedTracker {
        int64_t deltaSize = 0;
        int64_t speeds[5] = {};
        int64_t speedIndex = 0;
        int64_t currSpeed = 0;

        void AddSize(int64_t n) noexcept { deltaSize += n; }
        int64_t UpdateSpeed(int64_t deltaTime) noexcept;
    };

    struct Segment {
        int32_t index = 0;
        int64_t currSize = 0; ///< Bytes on disk.
        int64_t totalSize = 0;
        State state = State::Wait;
        Bytes buffer;
        RoutineHandle task;
        int64_t speed = 0;
    };

    ~SegmentedDownloader() override;

    /// Starts (or, from what lies on disk, resumes) a download; false, with `isDone` set, for
    /// arguments that cannot work: no mirror, no checksum, a checksum count that does not fit
    /// the size, no listener, no path, no task, or a folder that cannot be made. The listener
    /// must stay alive while the download runs, or be an object that is destroyed first.
    bool StartDownload(const std::vector<std::string>& urls, const std::vector<uint32_t>& crcs,
                       int64_t fileSize, const std::string& outputPath, IListener* listener,
                       uint32_t concurrencyTaskCount = 10);
    /// The SHA-256 (hexadecimal) that the signed list gives for the whole file, checked before
    /// the file takes its name; set before `StartDownload`.
    void SetSha256(std::string sha256) { m_Sha256 = std::move(sha256); }
    /// Stops everything, keeping the files for a later resume.
    void StopDownload();
    /// The finished file's length, or what its segment folder holds so far; 0 when none.
    static int64_t GetDownloadedSize(const std::string& outputPath);

    float progress() const noexcept { return m_Progress; }
    bool isDone() const noexcept { return m_IsDone; }
    /// Whether the download gave up on bytes that kept failing; its last error said why.
    bool failed() const noexcept { return m_Failed; }
    double currentRateLimit() const noexcept { return m_CurrentRateLimit; }
    void SetCurrentRateLimit(double limit) noexcept { m_CurrentRateLimit = limit; }
    /// Milliseconds of receive work per frame to aim for; 0 (the default) is off. Combining runs
    /// beside the frames and takes none of it.
    int32_t targetTimeSlice() const noexcept { return m_TargetTimeSlice; }
    void SetTargetTimeSlice(int32_t milliseconds) noexcept { m_TargetTimeSlice = milliseconds; }

    const std::string& FileName() const noexcept { return m_FileName; }
    const std::vector<std::unique_ptr<Segment>>& Segments() const noexcept { return m_Segments; }

private:
    void OnDestroy() override;

    /// Ends the transfers, the segment tasks and the watcher, and closes the files.
    void StopWork();
    bool CheckArgs();
    void CheckExistingFilesAndCreateTasks();
    void CreateSegment(int32_t index, int64_t combineFileSize);
    std::string SegmentFolder() const { return m_OutputPath + ".seg"; }
    size_t ChooseBestUrl(size_t mirror) const;
    bool CheckSpeed(size_t mirror, int64_t speed) const;
    void UpdateRateLimit(double speed, int frameCount);
    /// Under a time slice, gives each request in flight an equal share of the current limit: done
    /// as requests start and end as well as at each adjustment, so that together they never take
    /// more than the limit.
    void ShareRateLimit();
    Bytes TakeBuffer();

    Routine DoStart();
    Routine Scheduler();
    Routine SegmentTask(Segment& segment);
    /// Whether the whole file, whose digest is `digest`, is what the signed list gives; otherwise
    /// the segments are dropped and why is kept in `m_DigestProblem` for the next try to report.
    bool HoldsSignedBytes(const std::array<uint8_t, 32>& digest);
    /// Copies `length` bytes of `from` from its position onto `to` (when given), folding them into
    /// `digest` (when given), beside the frames; `buffer` goes with the copy and comes back.
    Routine CopyAside(std::shared_ptr<FileStream> from, uint64_t length,
                      std::shared_ptr<FileStream> to, std::shared_ptr<Sha256Stream> digest,
                      Bytes& buffer);
    Routine CombineFiles();
    Routine WatchSpeed();

    // Events to the listener, dropped once a listener object has been destroyed.
    void ReportStart();
    void ReportFinish();
    void ReportError(ErrorType type, int64_t code, const std::string& error);
    /// Stops the download for good and reports the error that ended it.
    void GiveUp(ErrorType type, int64_t code, const std::string& error);
    void ReportProgress(float progress, int64_t speed);

    std::string m_FileName;
    std::vector<std::string> m_Urls;
    std::vector<uint32_t> m_Crcs;
    int64_t m_FileSize = 0;
    std::string m_OutputPath;
    std::string m_Sha256;
    std::string m_DigestProblem; ///< Why the last whole file was refused; empty when it was not.
    IListener* m_Listener = nullptr;
    Handle<Object> m_ListenerObject; ///< Set when the listener is an object: tells when it goes.
    bool m_ListenerIsObject = false;
    uint32_t m_ConcurrencyTaskCount = 10;
    int64_t m_CurrentSize = 0;
    int32_t m_Counter = 0;
    double m_TimeCost = 0;
    std::vector<Segment*> m_DownloadSegments;
    size_t m_DownloadSegmentIndex = 0;
    std::vector<Ref<WebRequest>> m_WebRequests;
    std::vector<RoutineHandle> m_Workers; ///< The speed watcher and the segment schedulers.
    std::vector<std::unique_ptr<Segment>> m_Segments;
    std::vector<Bytes> m_Buffers;
    std::vector<std::shared_ptr<FileStream>> m_FileStreams;
    std::shared_ptr<FileStream> m_OutFileStream;
    std::shared_ptr<BackgroundCopy> m_Copy; ///< The combiner's copy under way, if any.
    std::vector<NodeSpeedTracker> m_SpeedTrackers;
    float m_Progress = 0;
    bool m_IsDone = false;
    bool m_Failed = false;
    double m_CurrentRateLimit = 0;
    int32_t m_TargetTimeSlice = 0;
};

void Describe(TypeBuilder<SegmentedDownloader::ErrorType>& type);
void Describe(TypeBuilder<SegmentedDownloader::State>& type);

} // namespace Vantor
