#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Vantor {

/// One accepted connection of the local server, plain or encrypted, read and written blocking.
class Channel {
public:
    explicit Channel(int fd) : m_Fd(fd) {}
    virtual ~Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Up to `size` bytes; 0 at the end of the stream or on a failure.
    virtual size_t Read(char* data, size_t size) = 0;
    /// The whole of `data`, or false.
    virtual bool Write(const char* data, size_t size) = 0;
    /// `count` bytes of a file from `offset`.
    virtual bool SendFile(int file, int64_t offset, int64_t count);
    /// Ends the conversation politely; a connection that is cut is simply closed instead.
    virtual void Finish() {}

    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    int Fd() const noexcept { return m_Fd; }

private:
    int m_Fd;
};

/// A channel over the bare socket; sends files without copying them through user space.
std::unique_ptr<Channel> MakePlainChannel(int fd);

} // namespace Vantor
