/*
 * Gives read-only bytes one reference-counted owner, whether they come from a file mapping or a
 * heap container. Each factory ends in a private subclass that holds the backing memory and
 * reports its range through `Set`, so readers deal only with the base class's pointer and size.
 * The memory goes with the last reference, so a span from `Bytes()` is good only while a reference
 * is held.
 */
#include "engine/asset/SharedBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

/// A range of a file mapped read-only. The mapping starts at the page that holds the range's
/// first byte.
class MappedRange final : public SharedBytes {
public:
    MappedRange(void* mapping, size_t mappingSize, size_t lead, size_t size)
        : m_Mapping(mapping)
        , m_MappingSize(mappingSize) {
        Set(static_cast<const uint8_t*>(mapping) + lead, size);
    }
    ~MappedRange() override { munmap(m_Mapping, m_MappingSize); }

private:
    void* m_Mapping;
    size_t m_MappingSize;
};

template <class Container>
class HeapBytes final : public SharedBytes {
public:
    // The range is taken from the member after the move: a short `std::string` keeps its
    // characters inside the object, so their address changes when it moves.
    explicit HeapBytes(Container bytes) : m_Bytes(std::move(bytes)) {
        Set(reinterpret_cast<const uint8_t*>(m_Bytes.data()), m_Bytes.size());
    }

private:
    Container m_Bytes;
};

/// Closes a descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

} // namespace

Ref<SharedBytes> SharedBytes::MapFile(const std::string& path, uint64_t offset, uint64_t length) {
    FileDescriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        throw IOError(Format("cannot open {}: {}", path, std::strerror(errno)));
    }
    struct stat info {};
    if (fstat(file.fd, &info) != 0) {
        throw IOError(Format("cannot read {}: {}", path, std::strerror(errno)));
    }
    if (!S_ISREG(info.st_mode)) {
        throw IOError(Format("{} is not a regular file", path));
    }
    auto fileSize = static_cast<uint64_t>(info.st_size);
    // Tested first because the unsigned subtractions below would wrap round for an offset past the
    // end.
    if (offset > fileSize) {
        throw IOError(
            Format("{} has {} bytes; offset {} lies past its end", path, fileSize, offset));
    }
    if (length == 0) {
        length = fileSize - offset;
    } else if (length > fileSize - offset) {
        throw IOError(Format("{} has {} bytes; the range of {} bytes at {} runs past its end", path,
                             fileSize, length, offset));
    }
    // `mmap` refuses a length of zero, so an empty file, or an offset exactly at the end, gives an
    // empty heap block.
    if (length == 0) {
        return Adopt(std::vector<uint8_t>());
    }
    // `mmap` takes only page-aligned offsets. With 4096-byte pages, 100 bytes at offset 5000 map
    // from 4096 with a lead of 904, 1004 bytes in all.
    auto page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    uint64_t start = offset - offset % page;
    auto lead = static_cast<size_t>(offset - start);
    auto mappingSize = static_cast<size_t>(length + lead);
    void* mapping =
        mmap(nullptr, mappingSize, PROT_READ, MAP_PRIVATE, file.fd, static_cast<off_t>(start));
    if (mapping == MAP_FAILED) {
        throw IOError(Format("cannot map {}: {}", path, std::strerror(errno)));
    }
    // The mapping stays valid after the descriptor closes on return.
    return Ref<SharedBytes>(
        new MappedRange(mapping, mappingSize, lead, static_cast<size_t>(length)));
}

Ref<SharedBytes> SharedBytes::Adopt(std::vector<uint8_t> bytes) {
    return Ref<SharedBytes>(new HeapBytes<std::vector<uint8_t>>(std::move(bytes)));
}

Ref<SharedBytes> SharedBytes::Adopt(std::string bytes) {
    return Ref<SharedBytes>(new HeapBytes<std::string>(std::move(bytes)));
}

Ref<SharedBytes> SharedBytes::Copy(std::span<const uint8_t> bytes) {
    return Adopt(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

} // namespace Vantor
