/*
 * Runs queued copies one after another on a single lazily started thread. `Start` fills in a
 * `BackgroundCopy` and queues it, the worker takes it off the queue and calls its `Run`, and
 * `Finish` publishes the result to `isDone` and to a waiting `Cancel`. The worker's mutex guards
 * the queue and the stop flag, while each copy has its own mutex for the end of its work.
 */
#include "engine/os/BackgroundCopy.h"

#include <algorithm>
#include <deque>
#include <span>
#include <thread>

#include "engine/core/Error.h"
#include "engine/os/Digest.h"
#include "engine/os/FileStream.h"

namespace Vantor {

/// The one thread that runs every copy, in the order started. At exit it finishes the block in
/// hand, lets the copies still waiting go uncopied, and is waited for.
class BackgroundCopyWorker {
public:
    static BackgroundCopyWorker& Instance() {
        static BackgroundCopyWorker worker;
        return worker;
    }

    void Add(std::shared_ptr<BackgroundCopy> copy) {
        {
            std::lock_guard lock(m_Mutex);
            m_Queue.push_back(std::move(copy));
        }
        m_Wake.notify_one();
    }

    /// Takes a copy off the queue before the worker reaches it; false once it has.
    bool Withdraw(const BackgroundCopy* copy) {
        // The lock makes this exclusive with the worker's taking of an entry, so a copy is either
        // withdrawn or run, never both.
        std::lock_guard lock(m_Mutex);
        auto queued = std::find_if(m_Queue.begin(), m_Queue.end(),
                                   [copy](const auto& entry) { return entry.get() == copy; });
        if (queued == m_Queue.end()) {
            return false;
        }
        m_Queue.erase(queued);
        return true;
    }

    ~BackgroundCopyWorker() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_one();
        m_Thread.join();
    }

    BackgroundCopyWorker(const BackgroundCopyWorker&) = delete;
    BackgroundCopyWorker& operator=(const BackgroundCopyWorker&) = delete;

private:
    BackgroundCopyWorker() : m_Thread([this] { Run(); }) {}

    void Run() {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            // Waking to an empty queue can only mean stopping, so the thread ends only after every
            // waiting copy has been taken off.
            if (m_Queue.empty()) {
                return;
            }
            std::shared_ptr<BackgroundCopy> copy = std::move(m_Queue.front());
            m_Queue.pop_front();
            bool stopping = m_Stopping;
            lock.unlock();
            if (stopping) {
                // A copy dropped at exit still goes through `Run`, which skips its loop and marks
                // it done, so nobody is left waiting for it.
                copy->m_Cancelled.store(true, std::memory_order_relaxed);
            }
            copy->Run();
            // Let go before the lock is taken again, so that a last reference does not destroy the
            // copy and its streams while the queue is locked.
            copy.reset();
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::shared_ptr<BackgroundCopy>> m_Queue;
    bool m_Stopping = false;
    // Declared last because the thread starts in the constructor and uses the members above at
    // once.
    std::thread m_Thread;
};

std::shared_ptr<BackgroundCopy> BackgroundCopy::Start(std::shared_ptr<FileStream> from,
                                                      uint64_t length,
                                                      std::shared_ptr<FileStream> to,
                                                      std::shared_ptr<Sha256Stream> digest,
                                                      std::vector<uint8_t> buffer) {
    if (!from || buffer.empty()) {
        throw ArgumentError("A background copy needs a file to read and a buffer");
    }
    std::shared_ptr<BackgroundCopy> copy(new BackgroundCopy());
    copy->m_From = std::move(from);
    copy->m_To = std::move(to);
    copy->m_Digest = std::move(digest);
    copy->m_Buffer = std::move(buffer);
    copy->m_Length = length;
    BackgroundCopyWorker::Instance().Add(copy);
    return copy;
}

void BackgroundCopy::Run() noexcept {
    try {
        while (m_Copied < m_Length && !m_Cancelled.load(std::memory_order_relaxed)) {
            // With a length of 10 and a buffer of 4 the blocks are 4, 4 and 2. The minimum is
            // taken in 64 bits, so `Rest` is not cut short by the cast.
            size_t want = static_cast<size_t>(
                std::min<uint64_t>(m_Length - m_Copied, static_cast<uint64_t>(m_Buffer.size())));
            size_t got = m_From->Read(std::span(m_Buffer.data(), want));
            if (got == 0) {
                break;
            }
            auto block = std::span<const uint8_t>(m_Buffer.data(), got);
            if (m_To) {
                m_To->Write(block);
            }
            if (m_Digest) {
                m_Digest->Update(block);
            }
            // Counted only after the write and the digest succeed, so a block that threw is not
            // included.
            m_Copied += got;
        }
    } catch (...) {
        m_Failure = std::current_exception();
    }
    Finish();
}

void BackgroundCopy::Finish() noexcept {
    {
        std::lock_guard lock(m_Mutex);
        // The release store makes the count, failure and buffer visible to whoever sees `isDone`
        // true. Holding the mutex keeps `Cancel` from missing the notification between its check
        // and its wait.
        m_Done.store(true, std::memory_order_release);
    }
    m_Finished.notify_all();
}

void BackgroundCopy::RethrowFailure() const {
    if (isDone() && m_Failure) {
        std::rethrow_exception(m_Failure);
    }
}

void BackgroundCopy::Cancel() noexcept {
    // Set before trying to withdraw, so that a copy the worker already holds stops at its next
    // block.
    m_Cancelled.store(true, std::memory_order_relaxed);
    // One still waiting behind other copies need not wait for them.
    if (!isDone() && BackgroundCopyWorker::Instance().Withdraw(this)) {
        Finish();
        return;
    }
    std::unique_lock lock(m_Mutex);
    m_Finished.wait(lock, [this] { return m_Done.load(std::memory_order_relaxed); });
}

} // namespace Vantor
