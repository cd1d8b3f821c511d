/*
 * Moves bytes over a connected socket with blocking calls. The general file transfer reads pieces
 * with pread and hands them to the virtual Write, which suits a channel that has to process the
 * bytes; the plain channel overrides it with sendfile. Nothing here closes the socket, so that
 * stays with the caller.
 */
#include "engine/net/server/Channel.h"

#include <cerrno>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Vantor {

bool Channel::SendFile(int file, int64_t offset, int64_t count) {
    std::vector<char> buffer(static_cast<size_t>(std::min<int64_t>(count, 256 * 1024)));
    while (count > 0) {
        size_t want = static_cast<size_t>(std::min<int64_t>(count, buffer.size()));
        ssize_t got = pread(file, buffer.data(), want, offset);
        // A file that ends before `count` bytes fails as well, since the caller was promised the
        // whole stretch.
        if (got <= 0) {
            return false;
        }
        if (!Write(buffer.data(), static_cast<size_t>(got))) {
            return false;
        }
        offset += got;
        count -= got;
    }
    return true;
}

namespace {

class PlainChannel final : public Channel {
public:
    using Channel::Channel;

    size_t Read(char* data, size_t size) override {
        while (true) {
            ssize_t got = recv(Fd(), data, size, 0);
            if (got >= 0) {
                return static_cast<size_t>(got);
            }
            // EINTR only means that a signal arrived, so the call is repeated instead of being
            // taken for the end.
            if (errno != EINTR) {
                return 0;
            }
        }
    }

    bool Write(const char* data, size_t size) override {
        while (size > 0) {
            ssize_t sent = send(Fd(), data, size, MSG_NOSIGNAL);
            if (sent < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }

    bool SendFile(int file, int64_t offset, int64_t count) override {
        off_t position = offset;
        while (count > 0) {
            // The kernel advances `position` itself, so only `count` is lowered below; 0 means the
            // file ended early.
            ssize_t sent = sendfile(Fd(), file, &position, static_cast<size_t>(count));
            if (sent < 0 && errno == EINTR) {
                continue;
            }
            if (sent <= 0) {
                return false;
            }
            count -= sent;
        }
        return true;
    }
};

} // namespace

std::unique_ptr<Channel> MakePlainChannel(int fd) {
    return std::make_unique<PlainChannel>(fd);
}

} // namespace Vantor
