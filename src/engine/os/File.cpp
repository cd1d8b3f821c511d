/*
 * Reads, writes, copies, moves, deletes and lists files and folders through POSIX calls and
 * std::filesystem. Reading, writing, atomic replacement and listing go through shared helpers in
 * the unnamed namespace, and the public methods pass their arguments on to them. System failures
 * end in ThrowIO, which must get its error code before another call overwrites errno. Nothing is
 * remembered between calls, so what a check finds may have changed when the next system call runs;
 * several methods allow for that.
 */
#include "engine/os/File.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <stdio.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace fs = std::filesystem;

namespace {

/// Names beyond this length get a shortened temporary name, so that the suffix still fits in
/// the file system's limit of 255 bytes.
constexpr size_t MaxTemporaryStem = 200;

// An empty path throws here, so a method that answers false for one has to test for it before
// calling.
fs::path ToPath(std::string_view path) {
    if (path.empty()) {
        throw ArgumentError("the path is empty");
    }
    return fs::path(std::string(path));
}

// The code comes in as an argument, so errno is read at the call, before the message is built and
// before a Descriptor closes during the throw.
[[noreturn]] void ThrowIO(std::string_view action, std::string_view path, int error) {
    throw IOError(
        Format("cannot {} '{}': {}", action, path, std::generic_category().message(error)));
}

[[noreturn]] void ThrowIO(std::string_view action, std::string_view path,
                          const std::error_code& error) {
    throw IOError(Format("cannot {} '{}': {}", action, path, error.message()));
}

/// Closes on scope exit unless already closed.
class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : m_Fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // Close() leaves -1 behind even when it reports an error. Closing the old number again
        // could hit a descriptor that another thread has just been given.
        if (m_Fd >= 0) {
            ::close(m_Fd);
        }
    }
    int Get() const noexcept { return m_Fd; }
    /// Closes now; false when the close reports an error (a delayed write failure).
    bool Close() noexcept { return ::close(std::exchange(m_Fd, -1)) == 0; }

private:
    int m_Fd;
};

// One write may take fewer bytes than asked: with 10 bytes and a first result of 4, the loop goes
// on with the remaining 6. On false, errno still holds the reason and must be used at once. Size 0
// succeeds without touching the pointer.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

template <class Container>
Container ReadWhole(std::string_view path) {
    fs::path file = ToPath(path);
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowIO("read", path, errno);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        ThrowIO("read", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        ThrowIO("read", path, EISDIR);
    }
    Container data;
    // The size is only a hint: the file may grow or shrink while it is read.
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        data.reserve(static_cast<size_t>(info.st_size));
    }
    size_t filled = 0;
    while (true) {
        // The container is kept larger than its content, and `filled` counts the real bytes. For a
        // 100000-byte file with exactly that capacity, the first pass resizes to 100000 and can
        // read it all; the next grows to 165536, reads 0 and stops. The resize after the loop cuts
        // off the unused room.
        if (data.size() - filled < 65536) {
            data.resize(std::max<size_t>(data.capacity(), filled + 65536));
        }
        ssize_t count = ::read(fd.Get(), data.data() + filled, data.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowIO("read", path, errno);
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<size_t>(count);
    }
    data.resize(filled);
    return data;
}

void WriteWhole(std::string_view path, const uint8_t* data, size_t size) {
    fs::path file = ToPath(path);
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.Get() < 0) {
        ThrowIO("write", path, errno);
    }
    if (!WriteAll(fd.Get(), data, size)) {
        ThrowIO("write", path, errno);
    }
    // The explicit close is there for its result: the destructor would drop a write error that the
    // system reports this late.
    if (!fd.Close()) {
        ThrowIO("write", path, errno);
    }
}

/// The permission bits that a newly created file gets from the process's mask.
mode_t NewFileMode() {
    // The mask can only be read by setting it; this runs on the main thread, and nothing else
    // creates files at the same moment.
    mode_t mask = ::umask(022);
    ::umask(mask);
    // A mask of 022 gives 0644, and 027 gives 0640. mkostemp creates files for the owner alone, so
    // the usual bits must be worked out.
    return 0666 & ~mask;
}

/// The stem of the temporary file: the target's name, cut at a UTF-8 boundary when long.
std::string TemporaryStem(const std::string& name) {
    if (name.size() <= MaxTemporaryStem) {
        return name;
    }
    size_t cut = MaxTemporaryStem;
    // Bytes of the form 10xxxxxx continue a character. If a three-byte character lies at bytes 199
    // to 201, name[200] is a continuation, so the cut moves to 199 and the whole character is
    // dropped.
    while (cut > 0 && (static_cast<uint8_t>(name[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return name.substr(0, cut);
}

void WriteAtomic(std::string_view path, const uint8_t* data, size_t size) {
    fs::path target = ToPath(path);
    std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") {
        throw ArgumentError(Format("'{}' does not name a file", path));
    }
    fs::path folder = target.parent_path();
    // A bare name such as "save.txt" has no parent part, and an empty path could not be created or
    // opened below.
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        ThrowIO("make the folder of", path, error);
    }

    struct stat existing {};
    bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode)) {
        ThrowIO("replace", path, EISDIR);
    }

    // mkostemp replaces the template's six trailing X characters.
    std::string temporary =
        (folder / (TemporaryStem(name) + ".tmp-" + std::string(6, 'X'))).string();
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // mkostemp creates a new file, so two writers of one target do not share it.
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowIO("make a temporary file for", path, errno);
    }
    // Failed steps up to the rename end here, and this always throws. errno is saved first because
    // unlink may change it. A descriptor that is still open is closed by its destructor during the
    // throw.
    auto fail = [&](std::string_view step) {
        int saved = errno;
        ::unlink(temporary.c_str());
        throw IOError(Format("cannot replace '{}': {} failed: {}", path, step,
                             std::generic_category().message(saved)));
    };
    // A replacement keeps the old file's permissions; a new file gets the usual ones.
    mode_t mode = replacing ? (existing.st_mode & 07777) : NewFileMode();
    if (::fchmod(fd.Get(), mode) != 0) {
        fail("setting the permissions");
    }
    if (!WriteAll(fd.Get(), data, size)) {
        fail("writing");
    }
    // The data must reach the disk before the rename. In the other order, a crash could leave the
    // target's name on incomplete content.
    if (::fsync(fd.Get()) != 0) {
        fail("syncing");
    }
    if (!fd.Close()) {
        fail("closing");
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        fail("renaming");
    }
    // The rename lasts only once the folder is synced too. The new file is whole by now, so a
    // failure here is no reason to call the replacement failed.
    Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Get() >= 0) {
        ::fsync(folderFd.Get());
    }
}

const uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

// For "abcbc" against "a*bc", the star first covers nothing and "bc" matches at 1, but the pattern
// ends with name left over. The star then takes "b", which fails at "c", then "bc", and the final
// "bc" matches.
bool MatchFrom(std::string_view name, size_t n, std::string_view pattern, size_t p) {
    // Iterative glob matching with one back-track point: the last star.
    size_t starP = std::string_view::npos;
    size_t starN = 0;
    // Skips continuation bytes, so that `?` takes both bytes of "é" and a star does not resume in
    // the middle of a character.
    auto nextPoint = [&](size_t at) {
        ++at;
        while (at < name.size() && (static_cast<uint8_t>(name[at]) & 0xC0) == 0x80) {
            ++at;
        }
        return at;
    };
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n = nextPoint(n);
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // Lets the last star swallow one more character and retries what follows it. Earlier
            // stars need no retry, since the last one can cover the difference.
            p = starP + 1;
            starN = nextPoint(starN);
            n = starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

enum class EntryKind { Files, Folders };

std::vector<std::string> List(std::string_view path, std::string_view pattern, bool recursive,
                              EntryKind kind) {
    fs::path folder = ToPath(path);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        ThrowIO("list", path, error ? error : std::make_error_code(std::errc::not_a_directory));
    }
    std::vector<std::string> found;
    auto consider = [&](const fs::directory_entry& entry) {
        std::error_code statusError;
        // Both tests follow symbolic links. With its own error code, an entry that cannot be
        // examined is skipped instead of ending the walk.
        bool wanted = kind == EntryKind::Files ? entry.is_regular_file(statusError)
                                               : entry.is_directory(statusError);
        // The pattern sees the last part of the path, so a recursive "*.txt" matches at any depth,
        // and folders that do not match are still entered.
        if (wanted && Directory::MatchesPattern(entry.path().filename().string(), pattern)) {
            found.push_back(entry.path().string());
        }
    };
    if (recursive) {
        fs::recursive_directory_iterator walk(folder, error), end;
        for (; !error && walk != end; walk.increment(error)) {
            consider(*walk);
        }
    } else {
        fs::directory_iterator walk(folder, error), end;
        for (; !error && walk != end; walk.increment(error)) {
            consider(*walk);
        }
    }
    if (error) {
        ThrowIO("list", path, error);
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

bool File::Exists(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    return fs::is_regular_file(ToPath(path), error);
}

uint64_t File::Length(std::string_view path) {
    std::error_code error;
    uint64_t size = fs::file_size(ToPath(path), error);
    if (error) {
        ThrowIO("measure", path, error);
    }
    return size;
}

std::vector<uint8_t> File::ReadAllBytes(std::string_view path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

std::string File::ReadAllText(std::string_view path) {
    return ReadWhole<std::string>(path);
}

void File::WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes) {
    WriteWhole(path, bytes.data(), bytes.size());
}

void File::WriteAllText(std::string_view path, std::string_view text) {
    WriteWhole(path, BytesOf(text), text.size());
}

void File::WriteAllBytesAtomic(std::string_view path, std::span<const uint8_t> bytes) {
    WriteAtomic(path, bytes.data(), bytes.size());
}

void File::WriteAllTextAtomic(std::string_view path, std::string_view text) {
    WriteAtomic(path, BytesOf(text), text.size());
}

bool File::Delete(std::string_view path) {
    fs::path file = ToPath(path);
    struct stat info {};
    // lstat looks at a link itself, so a link to a folder passes the folder check, and the link is
    // removed, not its target.
    if (::lstat(file.c_str(), &info) != 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the named file cannot exist.
        if (errno == ENOENT || errno == ENOTDIR) {
            return false;
        }
        ThrowIO("delete", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        ThrowIO("delete", path, EISDIR);
    }
    if (::unlink(file.c_str()) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        ThrowIO("delete", path, errno);
    }
    return true;
}

void File::Copy(std::string_view from, std::string_view to, bool overwrite) {
    fs::path source = ToPath(from);
    fs::path target = ToPath(to);
    std::error_code error;
    // A folder fails this test without an error code, so one is supplied for the message.
    if (!fs::is_regular_file(source, error)) {
        ThrowIO("copy", from,
                error ? error : std::make_error_code(std::errc::no_such_file_or_directory));
    }
    auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    if (!fs::copy_file(source, target, options, error) || error) {
        ThrowIO(Format("copy '{}' to", from), to,
                error ? error : std::make_error_code(std::errc::file_exists));
    }
}

void File::Move(std::string_view from, std::string_view to, bool overwrite) {
    fs::path source = ToPath(from);
    fs::path target = ToPath(to);
    std::error_code error;
    if (!fs::is_regular_file(source, error)) {
        ThrowIO("move", from,
                error ? error : std::make_error_code(std::errc::no_such_file_or_directory));
    }
    std::string action = Format("move '{}' to", from);
    if (!overwrite) {
        // The system checks and renames in one step, so a target created at the last moment is not
        // overwritten.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) ==
            0) {
            return;
        }
        // Without support for the flag, a check first is the best that remains.
        if (errno != EINVAL && errno != ENOSYS && errno != EXDEV) {
            ThrowIO(action, to, errno);
        }
        if (fs::exists(target, error)) {
            ThrowIO(action, to, EEXIST);
        }
    }
    if (::rename(source.c_str(), target.c_str()) == 0) {
        return;
    }
    if (errno != EXDEV) {
        ThrowIO(action, to, errno);
    }
    // Another file system: copy, then remove the original.
    File::Copy(from, to, overwrite);
    // Copy throws on failure, so the original is removed only once its content exists at the
    // target.
    File::Delete(from);
}

bool Directory::Exists(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    return fs::is_directory(ToPath(path), error);
}

void Directory::Create(std::string_view path) {
    std::error_code error;
    fs::create_directories(ToPath(path), error);
    if (error) {
        ThrowIO("make the folder", path, error);
    }
}

bool Directory::Delete(std::string_view path, bool recursive) {
    fs::path folder = ToPath(path);
    std::error_code error;
    // symlink_status does not follow links: a link to a folder is refused with ENOTDIR, and the
    // content behind it stays.
    fs::file_status status = fs::symlink_status(folder, error);
    if (!fs::exists(status)) {
        return false;
    }
    if (!fs::is_directory(status)) {
        ThrowIO("delete the folder", path, ENOTDIR);
    }
    if (recursive) {
        fs::remove_all(folder, error);
    } else {
        fs::remove(folder, error);
    }
    if (error) {
        ThrowIO("delete the folder", path, error);
    }
    return true;
}

std::vector<std::string> Directory::GetFiles(std::string_view path, std::string_view pattern,
                                             bool recursive) {
    return List(path, pattern, recursive, EntryKind::Files);
}

std::vector<std::string> Directory::GetDirectories(std::string_view path, std::string_view pattern,
                                                   bool recursive) {
    return List(path, pattern, recursive, EntryKind::Folders);
}

bool Directory::MatchesPattern(std::string_view name, std::string_view pattern) {
    return MatchFrom(name, 0, pattern, 0);
}

} // namespace Vantor
