/*
 * Wraps PhysicsFS and keeps its own record of the mounts beside the library's, so that a caller
 * can learn where a file's bytes lie on disk and read them directly. PHYSFS_addToSearchPath mounts
 * folders by path and archives through a PHYSFS_Io over a byte range of a shared descriptor, then
 * stores a Mount at the matching place in the search order. PHYSFS_getDirectFile asks the library
 * which mount answers for a name, then takes the offset from that mount's ZIP index. Adding and
 * removing change the record only after the library call has succeeded, which keeps the two in
 * step.
 */
#include "content/vfs/PhysFS_DLL.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <physfs.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/core/Error.h"
#include "engine/os/ZipArchive.h"

namespace Vantor {

namespace {

/// A read-only file descriptor shared by the readers of one mounted file.
class SharedFile {
public:
    /// Opens for reading; null when the file cannot be opened.
    static std::shared_ptr<SharedFile> Open(const std::string& path) {
        int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            return nullptr;
        }
        struct stat info {};
        // Only regular files pass: a folder can be opened read-only too, but has no bytes to
        // serve. The size is taken once here, and later range checks rest on it.
        if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(descriptor);
            return nullptr;
        }
        return std::shared_ptr<SharedFile>(
            new SharedFile(descriptor, static_cast<uint64_t>(info.st_size)));
    }
    ~SharedFile() { ::close(m_Descriptor); }
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    /// Reads up to `size` bytes at `position`; the count read, or -1.
    int64_t ReadAt(uint64_t position, void* buffer, uint64_t size) const {
        // pread takes its position as an argument and leaves the descriptor's own untouched, so
        // several readers can share one descriptor. It may return less than asked, hence the loop.
        // Only the end of the file makes a successful count short: 100 bytes asked at position 950
        // of a 1000-byte file give 50.
        auto* out = static_cast<uint8_t*>(buffer);
        uint64_t done = 0;
        while (done < size) {
            ssize_t got =
                ::pread(m_Descriptor, out + done, size - done, static_cast<off_t>(position + done));
            if (got < 0) {
                // A signal interrupted the call before any byte arrived, so the same read is tried
                // again.
                if (errno == EINTR) {
                    continue;
                }
                return -1;
            }
            if (got == 0) {
                break;
            }
            done += static_cast<uint64_t>(got);
        }
        return static_cast<int64_t>(done);
    }
    uint64_t Size() const noexcept { return m_Size; }

private:
    SharedFile(int descriptor, uint64_t size) : m_Descriptor(descriptor), m_Size(size) {}
    int m_Descriptor;
    uint64_t m_Size;
};

/// The central directory of the archive in `length` bytes of `file` from `base`; none for one
/// that is not a readable ZIP archive, whose files PhysicsFS alone then reads.
std::optional<ZipDirectory> ReadDirectory(std::shared_ptr<SharedFile> file, uint64_t base,
                                          uint64_t length) {
    try {
        return ZipDirectory::Read(
            [file = std::move(file), base](uint64_t position, std::span<uint8_t> into) {
                // Positions count from the start of the archive, so base shifts them into the
                // file. A short read counts as failure, because the caller would otherwise parse
                // bytes that were never filled in.
                return file->ReadAt(base + position, into.data(), into.size()) ==
                       static_cast<int64_t>(into.size());
            },
            length);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// Where the data of an entry begins in its archive; none when its local header is damaged.
std::optional<uint64_t> DataOffset(const ZipDirectory& zip, const ZipEntry& entry) {
    try {
        return zip.DataOffset(entry);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// One mount as this layer knows it, beside PhysicsFS's own record of it.
struct Mount {
    std::string path;
    std::string alias;
    std::string name; ///< What PhysicsFS knows the mount by.
    bool folder = false;
    uint64_t offset = 0;
    std::shared_ptr<SharedFile> file;
    // Empty for a folder, and for an archive that ReadDirectory could not index. Such an archive
    // is still mounted, but its files get no direct access.
    std::optional<ZipDirectory> zip;
};

// Kept in search order, front mount first. Adding or removing a mount can move the elements, so a
// pointer from FindMountByName must not be held across such a change.
std::vector<Mount>& Mounts() {
    static std::vector<Mount> mounts;
    return mounts;
}

Mount* FindMountByName(std::string_view name) {
    for (Mount& mount : Mounts()) {
        if (mount.name == name) {
            return &mount;
        }
    }
    return nullptr;
}

// The alias lets one file be mounted several times, for example with different byte ranges:
// "data.pak" with alias "b" becomes "data.pak#b", and without an alias it stays "data.pak".
std::string MountName(const std::string& path, const std::string& alias) {
    return alias.empty() ? path : path + "#" + alias;
}

/// The stream PhysicsFS reads an archive through: a byte range of a shared file.
struct RangeIo {
    std::shared_ptr<SharedFile> file;
    uint64_t base = 0;
    uint64_t length = 0;
    uint64_t position = 0;
};

// Declared ahead because RangeDuplicate calls it, while its body needs the address of
// RangeDuplicate.
PHYSFS_Io* MakeRangeIo(RangeIo range);

PHYSFS_sint64 RangeRead(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
    auto* range = static_cast<RangeIo*>(io->opaque);
    // RangeSeek and the clamp on the next line keep position at or below length, so this
    // subtraction cannot wrap. With length 100 and position 90, a request for 20 bytes reads 10;
    // at position 100 it reads 0.
    uint64_t left = range->length - range->position;
    uint64_t want = length < left ? length : left;
    int64_t got = range->file->ReadAt(range->base + range->position, buffer, want);
    if (got < 0) {
        PHYSFS_setErrorCode(PHYSFS_ERR_IO);
        return -1;
    }
    range->position += static_cast<uint64_t>(got);
    return got;
}

PHYSFS_sint64 RangeWrite(PHYSFS_Io*, const void*, PHYSFS_uint64) {
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return -1;
}

int RangeSeek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
    auto* range = static_cast<RangeIo*>(io->opaque);
    // An offset equal to the length is allowed and stands at the end. A refused seek leaves the
    // position as it was.
    if (offset > range->length) {
        PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
        return 0;
    }
    range->position = offset;
    return 1;
}

PHYSFS_sint64 RangeTell(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(static_cast<RangeIo*>(io->opaque)->position);
}

PHYSFS_sint64 RangeLength(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(static_cast<RangeIo*>(io->opaque)->length);
}

// The copy shares the open file but has its own position, starting at 0, so the library can read
// several entries of one archive independently.
PHYSFS_Io* RangeDuplicate(PHYSFS_Io* io) {
    RangeIo copy = *static_cast<RangeIo*>(io->opaque);
    copy.position = 0;
    return MakeRangeIo(std::move(copy));
}

int RangeFlush(PHYSFS_Io*) {
    return 1;
}

// Runs when the library is done with a stream, or from PHYSFS_addToSearchPath after a failed
// mount. Deleting the RangeIo drops its share of the file; the descriptor closes when the last
// share goes.
void RangeDestroy(PHYSFS_Io* io) {
    delete static_cast<RangeIo*>(io->opaque);
    delete io;
}

PHYSFS_Io* MakeRangeIo(RangeIo range) {
    auto* io = new PHYSFS_Io{};
    io->version = 0;
    io->opaque = new RangeIo(std::move(range));
    io->read = RangeRead;
    io->write = RangeWrite;
    io->seek = RangeSeek;
    io->tell = RangeTell;
    io->length = RangeLength;
    io->duplicate = RangeDuplicate;
    io->flush = RangeFlush;
    io->destroy = RangeDestroy;
    return io;
}

/// Copies strings into a list that `PHYSFS_freeList` gives back, as the library's own lists are.
char** MakeList(const std::vector<std::string>& items) {
    // The extra slot stays null from calloc and ends the list for PHYSFS_freeList. No items
    // therefore give a list with one null slot, not a null pointer.
    auto** list = static_cast<char**>(std::calloc(items.size() + 1, sizeof(char*)));
    for (size_t i = 0; i < items.size(); ++i) {
        list[i] = static_cast<char*>(std::malloc(items[i].size() + 1));
        std::memcpy(list[i], items[i].c_str(), items[i].size() + 1);
    }
    return list;
}

// Owns the text behind the pointer that PHYSFS_getLastError returns; the next error reported there
// overwrites it.
std::string& LastOwnError() {
    static std::string text;
    return text;
}

} // namespace

int PhysFS_DLL::PHYSFS_init(const char* argv0) {
    Mounts().clear();
    return ::PHYSFS_init(argv0 != nullptr && *argv0 != '\0' ? argv0 : nullptr);
}

int PhysFS_DLL::PHYSFS_deinit() {
    int done = ::PHYSFS_deinit();
    // After a failed shutdown the library may still hold its mounts, so the records stay.
    if (done != 0) {
        Mounts().clear();
    }
    return done;
}

int PhysFS_DLL::PHYSFS_isInit() {
    return ::PHYSFS_isInit();
}

int PhysFS_DLL::PHYSFS_addToSearchPath(const char* newDir, int appendToPath, uint64_t offset,
                                       uint64_t length, const char* alias) {
    if (newDir == nullptr || *newDir == '\0') {
        PHYSFS_setErrorCode(PHYSFS_ERR_INVALID_ARGUMENT);
        return 0;
    }
    Mount mount;
    mount.path = newDir;
    mount.alias = alias != nullptr ? alias : "";
    mount.name = MountName(mount.path, mount.alias);
    if (FindMountByName(mount.name) != nullptr) {
        return 1; // As PhysicsFS does: mounting what is mounted changes nothing.
    }
    std::error_code error;
    // A byte range rules out a folder, so only a call without one asks the disk. The error_code
    // overload makes a path that cannot be examined fall through to the file branch instead of
    // throwing.
    if (length == 0 && offset == 0 && std::filesystem::is_directory(mount.path, error)) {
        mount.folder = true;
        // PhysicsFS knows a folder by its plain path, so the alias is left out of the name;
        // lookups and unmounting must use the same text.
        mount.name = mount.path;
        if (::PHYSFS_mount(mount.path.c_str(), nullptr, appendToPath) == 0) {
            return 0;
        }
    } else {
        mount.file = SharedFile::Open(mount.path);
        if (mount.file == nullptr) {
            PHYSFS_setErrorCode(PHYSFS_ERR_NOT_FOUND);
            return 0;
        }
        uint64_t size = mount.file->Size();
        // Length 0 means the rest of the file: offset 200 in a file of 1000 bytes gives 800. An
        // offset past the end gives 0 here and is refused by the next check.
        uint64_t rangeLength = length != 0 ? length : (offset <= size ? size - offset : 0);
        // Compared by subtraction because offset + length could overflow. The first test must come
        // first, as it keeps size - offset from wrapping. For size 1000 and offset 200, a length
        // of 900 exceeds 800 and fails.
        if (offset > size || rangeLength > size - offset) {
            PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
            return 0;
        }
        mount.offset = offset;
        mount.zip = ReadDirectory(mount.file, offset, rangeLength);
        PHYSFS_Io* io = MakeRangeIo({mount.file, offset, rangeLength, 0});
        // The name passed here is what PHYSFS_getRealDir later reports, and so the key that leads
        // back to this Mount. On failure the stream still belongs to this function, which must
        // destroy it.
        if (::PHYSFS_mountIo(io, mount.name.c_str(), nullptr, appendToPath) == 0) {
            io->destroy(io);
            return 0;
        }
    }
    auto& mounts = Mounts();
    if (appendToPath != 0) {
        mounts.push_back(std::move(mount));
    } else {
        mounts.insert(mounts.begin(), std::move(mount));
    }
    return 1;
}

int PhysFS_DLL::PHYSFS_removeFromSearchPath(const char* oldDir, const char* alias) {
    if (oldDir == nullptr) {
        PHYSFS_setErrorCode(PHYSFS_ERR_INVALID_ARGUMENT);
        return 0;
    }
    std::string path = oldDir;
    std::string aliasText = alias != nullptr ? alias : "";
    auto& mounts = Mounts();
    for (auto it = mounts.begin(); it != mounts.end(); ++it) {
        // A folder matches whatever alias is given, since its alias never became part of its name.
        // An archive must match in both path and alias.
        if (it->path == path && (it->folder || it->alias == aliasText)) {
            // The library goes first: if it refuses, for example because a file from the mount is
            // still open, the record must stay.
            if (::PHYSFS_unmount(it->name.c_str()) == 0) {
                return 0;
            }
            mounts.erase(it);
            return 1;
        }
    }
    PHYSFS_setErrorCode(PHYSFS_ERR_NOT_MOUNTED);
    return 0;
}

char** PhysFS_DLL::PHYSFS_getSearchPath() {
    std::vector<std::string> paths;
    for (const Mount& mount : Mounts()) {
        paths.push_back(mount.path);
    }
    return MakeList(paths);
}

void PhysFS_DLL::PHYSFS_freeList(void* list) {
    if (list == nullptr) {
        return;
    }
    for (char** item = static_cast<char**>(list); *item != nullptr; ++item) {
        std::free(*item);
    }
    std::free(list);
}

int PhysFS_DLL::PHYSFS_getDirectFile(const char* filename, uint8_t* realFile, int pathLength,
                                     uint64_t* offset, uint64_t* length) {
    *offset = 0;
    *length = 0;
    if (filename == nullptr || ::PHYSFS_exists(filename) == 0) {
        return -1;
    }
    PHYSFS_Stat stat{};
    if (::PHYSFS_stat(filename, &stat) == 0 || stat.filetype == PHYSFS_FILETYPE_DIRECTORY) {
        return -1;
    }
    const char* where = ::PHYSFS_getRealDir(filename);
    Mount* mount = where != nullptr ? FindMountByName(where) : nullptr;
    // A mount that did not come through PHYSFS_addToSearchPath has no record here, so its files
    // can only be read through the library.
    if (mount == nullptr) {
        return -2;
    }
    std::string real;
    if (mount->folder) {
        real = (std::filesystem::path(mount->path) / filename).string();
        *length = static_cast<uint64_t>(stat.filesize);
    } else {
        const ZipEntry* entry = mount->zip ? mount->zip->Find(filename) : nullptr;
        // Direct access needs the bytes on disk to be the file's own content, which holds only for
        // a stored, unencrypted entry.
        if (entry == nullptr || entry->compression != ZipCompression::Stored ||
            entry->isEncrypted) {
            // The compressed size tells a reader how much a declared size may be believed.
            *length = entry ? entry->compressedSize : 0;
            return -2;
        }
        // The offset comes through the entry's local header; if that is damaged, the file is left
        // to the library.
        std::optional<uint64_t> data = DataOffset(*mount->zip, *entry);
        if (!data) {
            return -2;
        }
        // The entry's offset counts from the start of the archive, so the mount's offset is added:
        // an archive at 4096 with data at 130 gives 4226 in the real file.
        real = mount->path;
        *offset = mount->offset + *data;
        *length = entry->size;
    }
    // The terminating zero counts as well: a path of 300 bytes needs 301, so a buffer of 256
    // returns 301 and the caller can retry with that size. The range is zeroed again so that no
    // offset goes out without its path.
    if (pathLength < 0 || real.size() + 1 > static_cast<size_t>(pathLength)) {
        *offset = 0;
        *length = 0;
        return static_cast<int>(real.size() + 1);
    }
    std::memcpy(realFile, real.c_str(), real.size() + 1);
    return 0;
}

void PhysFS_DLL::PHYSFS_setDirectFileType(int /*type*/) {
    // Lookups read the archive's own index, which answers at once: both types behave alike.
}

int PhysFS_DLL::ZIP_get_file_offset_length(const char* zipPath, const char* fileName,
                                           uint64_t* offset, uint64_t* length) {
    if (zipPath == nullptr || fileName == nullptr) {
        return -1;
    }
    std::shared_ptr<SharedFile> file = SharedFile::Open(zipPath);
    if (file == nullptr) {
        return -1;
    }
    // Must be read before the next line moves the pointer away.
    uint64_t size = file->Size();
    std::optional<ZipDirectory> zip = ReadDirectory(std::move(file), 0, size);
    const ZipEntry* entry = zip ? zip->Find(fileName) : nullptr;
    // Works on the file directly, with no mount needed. Unlike PHYSFS_getDirectFile it accepts
    // compressed entries too, so the length handed out is the size as stored in the archive, not
    // the unpacked size.
    std::optional<uint64_t> data = entry ? DataOffset(*zip, *entry) : std::nullopt;
    if (!data) {
        return -1;
    }
    *offset = *data;
    *length = entry->compressedSize;
    return 0;
}

int PhysFS_DLL::PHYSFS_exists(const char* fname) {
    return ::PHYSFS_exists(fname);
}

int PhysFS_DLL::PHYSFS_isDirectory(const char* fname) {
    PHYSFS_Stat stat{};
    return ::PHYSFS_stat(fname, &stat) != 0 && stat.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

int PhysFS_DLL::PHYSFS_isSymbolicLink(const char* fname) {
    PHYSFS_Stat stat{};
    return ::PHYSFS_stat(fname, &stat) != 0 && stat.filetype == PHYSFS_FILETYPE_SYMLINK;
}

const char* PhysFS_DLL::PHYSFS_getRealDir(const char* filename) {
    const char* where = ::PHYSFS_getRealDir(filename);
    if (where == nullptr) {
        return nullptr;
    }
    // Mounts are known to the library by path and alias; callers want the path.
    const Mount* mount = FindMountByName(where);
    // The pointer refers to text inside the mount record, so it is good only until the mounts
    // change.
    return mount != nullptr ? mount->path.c_str() : where;
}

char** PhysFS_DLL::PHYSFS_enumerateFiles(const char* dir) {
    return ::PHYSFS_enumerateFiles(dir);
}

const char* PhysFS_DLL::PHYSFS_getLastError() {
    // Reading the code also resets it in PhysicsFS, so a second call without a new error in
    // between returns null.
    PHYSFS_ErrorCode code = ::PHYSFS_getLastErrorCode();
    if (code == PHYSFS_ERR_OK) {
        return nullptr;
    }
    LastOwnError() = ::PHYSFS_getErrorByCode(code);
    return LastOwnError().c_str();
}

// The handle is a PHYSFS_File passed as a void pointer, null on failure. The calls below cast it
// back unchecked, so they must get only handles from the three open calls.
void* PhysFS_DLL::PHYSFS_openRead(const char* filename) {
    return ::PHYSFS_openRead(filename);
}

void* PhysFS_DLL::PHYSFS_openWrite(const char* filename) {
    return ::PHYSFS_openWrite(filename);
}

void* PhysFS_DLL::PHYSFS_openAppend(const char* filename) {
    return ::PHYSFS_openAppend(filename);
}

int PhysFS_DLL::PHYSFS_setBuffer(void* handle, uint64_t bufsize) {
    return ::PHYSFS_setBuffer(static_cast<PHYSFS_File*>(handle), bufsize);
}

int64_t PhysFS_DLL::PHYSFS_read(void* handle, void* buffer, uint32_t objSize, uint32_t objCount) {
    if (objSize == 0) {
        return 0;
    }
    // Widening before the multiplication keeps large requests from wrapping at 32 bits. The result
    // counts whole objects: if 10 of 40 bytes arrive for objects of 4, it is 2.
    int64_t got = ::PHYSFS_readBytes(static_cast<PHYSFS_File*>(handle), buffer,
                                     static_cast<uint64_t>(objSize) * objCount);
    return got < 0 ? -1 : got / objSize;
}

int64_t PhysFS_DLL::PHYSFS_write(void* handle, const void* buffer, uint32_t objSize,
                                 uint32_t objCount) {
    if (objSize == 0) {
        return 0;
    }
    int64_t put = ::PHYSFS_writeBytes(static_cast<PHYSFS_File*>(handle), buffer,
                                      static_cast<uint64_t>(objSize) * objCount);
    return put < 0 ? -1 : put / objSize;
}

int PhysFS_DLL::PHYSFS_seek(void* handle, uint64_t pos) {
    return ::PHYSFS_seek(static_cast<PHYSFS_File*>(handle), pos);
}

int64_t PhysFS_DLL::PHYSFS_tell(void* handle) {
    return ::PHYSFS_tell(static_cast<PHYSFS_File*>(handle));
}

int64_t PhysFS_DLL::PHYSFS_fileLength(void* handle) {
    return ::PHYSFS_fileLength(static_cast<PHYSFS_File*>(handle));
}

int PhysFS_DLL::PHYSFS_flush(void* handle) {
    return ::PHYSFS_flush(static_cast<PHYSFS_File*>(handle));
}

int PhysFS_DLL::PHYSFS_close(void* handle) {
    return ::PHYSFS_close(static_cast<PHYSFS_File*>(handle));
}

int PhysFS_DLL::PHYSFS_eof(void* handle) {
    return ::PHYSFS_eof(static_cast<PHYSFS_File*>(handle));
}

const char* PhysFS_DLL::PHYSFS_getDirSeparator() {
    return ::PHYSFS_getDirSeparator();
}

void PhysFS_DLL::PHYSFS_permitSymbolicLinks(int allow) {
    ::PHYSFS_permitSymbolicLinks(allow);
}

char** PhysFS_DLL::PHYSFS_getCdRomDirs() {
    return ::PHYSFS_getCdRomDirs();
}

const char* PhysFS_DLL::PHYSFS_getBaseDir() {
    return ::PHYSFS_getBaseDir();
}

const char* PhysFS_DLL::PHYSFS_getUserDir() {
    // The library's own call is deprecated; the home folder is what it gave.
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

const char* PhysFS_DLL::PHYSFS_getWriteDir() {
    return ::PHYSFS_getWriteDir();
}

int PhysFS_DLL::PHYSFS_setWriteDir(const char* newDir) {
    return ::PHYSFS_setWriteDir(newDir);
}

int PhysFS_DLL::PHYSFS_setSaneConfig(const char* organization, const char* appName,
                                     const char* archiveExt, int includeCdRoms, int archivesFirst) {
    return ::PHYSFS_setSaneConfig(organization, appName, archiveExt, includeCdRoms, archivesFirst);
}

int PhysFS_DLL::PHYSFS_mkdir(const char* dirName) {
    return ::PHYSFS_mkdir(dirName);
}

int PhysFS_DLL::PHYSFS_delete(const char* filename) {
    return ::PHYSFS_delete(filename);
}

int64_t PhysFS_DLL::PHYSFS_getLastModTime(const char* filename) {
    // A time of -1 stands for a failed lookup, such as a missing file.
    PHYSFS_Stat stat{};
    return ::PHYSFS_stat(filename, &stat) != 0 ? stat.modtime : -1;
}

} // namespace Vantor
