/*
 * Reads and writes an open file at a position that the stream keeps itself. That position goes
 * into each pread and pwrite, so seeking needs no system call and cannot fail. A stream that is
 * deleted hands its descriptor to one process-wide worker thread, while an ordinary close happens
 * on the caller's thread. The position has no lock, so threads that share a stream must take
 * turns.
 */
#include "engine/os/FileStream.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

// Takes the reason from errno, so nothing that may change errno should come between the failed
// call and this one.
[[noreturn]] void Fail(const std::string& path, std::string_view action) {
    throw IOError(Format("cannot {} {}: {}", action, path, std::strerror(errno)));
}

/// Closes descriptors away from the caller's thread, in the order given; the process waits for
/// the last of them at exit.
class BackgroundCloser {
public:
    static BackgroundCloser& Instance() {
        static BackgroundCloser closer;
        return closer;
    }

    void Close(int fd) {
        {
            std::lock_guard lock(m_Mutex);
            m_Queue.push_back(fd);
        }
        m_Wake.notify_one();
    }

    ~BackgroundCloser() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_one();
        m_Thread.join();
    }

private:
    BackgroundCloser() : m_Thread([this] { Run(); }) {}

    void Run() {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            // Stopping alone does not end the loop: descriptors queued before the destructor ran
            // are still closed, and the thread returns when none are left.
            if (m_Queue.empty()) {
                return;
            }
            int fd = m_Queue.front();
            m_Queue.pop_front();
            // The lock is released during the slow close, so that a caller of Close() can queue
            // its descriptor without waiting.
            lock.unlock();
            ::close(fd);
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<int> m_Queue;
    bool m_Stopping = false;
    // Declared last, because members are built in this order and the thread uses all the others as
    // soon as it starts.
    std::thread m_Thread;
};

} // namespace

FileStream::FileStream(std::string_view path, Mode mode) : m_Path(path) {
    int flags = mode == Mode::Read ? O_RDONLY : O_RDWR | O_CREAT;
    m_Fd = ::open(m_Path.c_str(), flags | O_CLOEXEC, 0644);
    if (m_Fd < 0) {
        Fail(m_Path, "open");
    }
    if (mode == Mode::Append) {
        m_Position = Length();
    }
}

FileStream::~FileStream() {
    Close();
}

uint64_t FileStream::Length() const {
    struct stat info {};
    if (m_Fd < 0 || ::fstat(m_Fd, &info) != 0) {
        Fail(m_Path, "measure");
    }
    return static_cast<uint64_t>(info.st_size);
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
    if (m_Fd < 0) {
        throw IOError(Format("cannot read {}: it is closed", m_Path));
    }
    for (;;) {
        ssize_t got = ::pread(m_Fd, buffer.data(), buffer.size(), static_cast<off_t>(m_Position));
        if (got >= 0) {
            m_Position += static_cast<uint64_t>(got);
            return static_cast<size_t>(got);
        }
        if (errno != EINTR) {
            Fail(m_Path, "read");
        }
    }
}

void FileStream::Write(std::span<const uint8_t> bytes) {
    if (m_Fd < 0) {
        throw IOError(Format("cannot write {}: it is closed", m_Path));
    }
    while (!bytes.empty()) {
        ssize_t put = ::pwrite(m_Fd, bytes.data(), bytes.size(), static_cast<off_t>(m_Position));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(m_Path, "write");
        }
        // Advances after each partial write, so after a failure the position shows how far the
        // bytes got.
        m_Position += static_cast<uint64_t>(put);
        bytes = bytes.subspan(static_cast<size_t>(put));
    }
}

void FileStream::Truncate(uint64_t length) {
    if (m_Fd < 0 || ::ftruncate(m_Fd, static_cast<off_t>(length)) != 0) {
        Fail(m_Path, "truncate");
    }
    // With the position at 100, cutting to 60 moves it to 60; a position of 40 stays.
    if (m_Position > length) {
        m_Position = length;
    }
}

void FileStream::DeleteAndClose() {
    // A name that is already gone counts as deleted. On another error the stream stays open.
    if (::unlink(m_Path.c_str()) != 0 && errno != ENOENT) {
        Fail(m_Path, "delete");
    }
    if (m_Fd >= 0) {
        BackgroundCloser::Instance().Close(m_Fd);
        m_Fd = -1;
    }
}

void FileStream::Close() noexcept {
    if (m_Fd >= 0) {
        ::close(m_Fd);
        m_Fd = -1;
    }
}

} // namespace Vantor
