#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace Vantor {

class FileStream;
class Sha256Stream;

/// Appends bytes of one file to the end of another on a worker thread, folding each block into
/// a digest as it goes, so that a frame starts the work and looks in on it later instead of
/// spending its own time on the bytes. Copies run one at a time, in the order started, on one
/// worker shared by all of them.
///
/// From `Start` until `isDone` the copy owns its streams, its digest and its buffer: the caller
/// touches none of them. Each block is written whole before the next is read, and `to` is
/// written at its own position, so a copy cancelled or failed part way leaves `to` ending after
/// the last block it took.
class BackgroundCopy {
public:
    /// Everything that is left.
    static constexpr uint64_t Rest = std::numeric_limits<uint64_t>::max();

    /// Starts copying up to `length` bytes of `from`, from its position, in blocks of the
    /// buffer's size. Without `to` the bytes only go into `digest`; without `digest` they are
    /// only copied. The copy ends early, without an error, where `from` ends.
    static std::shared_ptr<BackgroundCopy> Start(std::shared_ptr<FileStream> from, uint64_t length,
                                                 std::shared_ptr<FileStream> to,
                                                 std::shared_ptr<Sha256Stream> digest,
                                                 std::vector<uint8_t> buffer);

    BackgroundCopy(const BackgroundCopy&) = delete;
    BackgroundCopy& operator=(const BackgroundCopy&) = delete;
    /// The worker holds the copy while it runs: letting go of it does not stop it, `Cancel` does.
    ~BackgroundCopy() = default;

    /// Whether the worker is finished with it: all copied, cancelled or failed.
    bool isDone() const noexcept { return m_Done.load(std::memory_order_acquire); }
    /// Bytes taken from `from`; once done.
    uint64_t copied() const noexcept { return m_Copied; }
    /// Rethrows what stopped the copy (a read, write or digest failure), if anything; once done.
    void RethrowFailure() const;
    /// The buffer, given back once done.
    std::vector<uint8_t> TakeBuffer() noexcept { return std::move(m_Buffer); }

    /// Stops after the block being copied, or before the first when the copy still waits its
    /// turn, and returns once the worker has let go of it.
    void Cancel() noexcept;

private:
    BackgroundCopy() = default;
    /// On the worker.
    void Run() noexcept;
    void Finish() noexcept;
    friend class BackgroundCopyWorker;

    std::shared_ptr<FileStream> m_From;
    std::shared_ptr<FileStream> m_To;
    std::shared_ptr<Sha256Stream> m_Digest;
    std::vector<uint8_t> m_Buffer;
    uint64_t m_Length = 0;
    uint64_t m_Copied = 0;
    std::exception_ptr m_Failure;
    std::atomic<bool> m_Cancelled{false};
    std::atomic<bool> m_Done{false};
    std::mutex m_Mutex;
    std::condition_variable m_Finished;
};

} // namespace Vantor
