/*
 * Wraps the PhysicsFS C library in two layers: static functions for the search path and file
 * queries, and a stream that owns one library file handle. Text is copied into zero-terminated
 * strings on the way in, and results are copied into C++ values on the way out. The search path
 * and file queries test `IsInitialized` first and answer false, `nullopt` or `NotExists` before
 * `Initialize` has succeeded. The stream makes no such test and reports library failures by
 * throwing `PhysFSException`, which picks up the library's last error text.
 */
#include "content/vfs/PhysFS.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "content/vfs/PhysFS_DLL.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

using DLL = PhysFS_DLL;

// A `string_view` need not end in a zero byte, but the C functions need one. Where a call uses
// `Text(x).c_str()` directly, the temporary string lives until that call has returned; a pointer
// kept any longer would dangle.
std::string Text(std::string_view text) {
    return std::string(text);
}

/// A list from the library, as UTF-8 texts, given back to the library afterwards.
std::vector<std::string> TakeList(char** list) {
    // A null list gives an empty vector, so callers that return `nullopt` when the library is not
    // initialised keep the two cases apart.
    std::vector<std::string> items;
    if (list == nullptr) {
        return items;
    }
    // The array carries no count; a null pointer marks its end. The texts are copied before the
    // list is freed, because the pointers die with it.
    for (char** item = list; *item != nullptr; ++item) {
        items.emplace_back(*item);
    }
    DLL::PHYSFS_freeList(list);
    return items;
}

} // namespace

// Scratch buffer for `GetDirectFile`, shared by all its calls. It starts at 256 bytes and keeps
// whatever size the last resize gave it.
std::vector<uint8_t> PhysFS::realBytes(256);

// Reads the library's error text at the moment of construction, so it has to be built before
// another library call can replace that text.
PhysFSException::PhysFSException() : Error("PhysFSException", PhysFS::LastError()) {}

PhysFSException::PhysFSException(std::string message)
    : Error("PhysFSException", std::move(message)) {}

// The casts on `GetDirectFile` pick one overload each, since the bare name is ambiguous; both are
// registered under the same script name. The three defaults of `AddToSearchPath` match its
// trailing parameters `offset`, `length` and `alias`, so `append` must still be given.
void PhysFS::Describe(TypeBuilder<PhysFS>& type) {
    type.Method("Initialize", &PhysFS::Initialize, Script | Unsafe)
        .Method("Deinitialize", &PhysFS::Deinitialize, Script | Unsafe)
        .Method("AddToSearchPath", &PhysFS::AddToSearchPath, Script | Unsafe)
        .Defaults(uint64_t{0}, uint64_t{0}, std::string())
        .Method("RemoveFromSearchPath", &PhysFS::RemoveFromSearchPath, Script | Unsafe)
        .Defaults(std::string())
        .Method("GetSearchPath", &PhysFS::GetSearchPath, Script)
        .Method("GetDirectFile",
                static_cast<int32_t (*)(std::string_view, std::string&, uint64_t&, uint64_t&)>(
                    &PhysFS::GetDirectFile),
                Script)
        .Method("GetDirectFile",
                static_cast<int32_t (*)(std::string_view, std::string&, uint64_t&)>(
                    &PhysFS::GetDirectFile),
                Script)
        .Method("Exists", &PhysFS::Exists, Script)
        .Method("IsDirectory", &PhysFS::IsDirectory, Script)
        .Method("GetRealDir", &PhysFS::GetRealDir, Script)
        .Method("EnumerateFiles", &PhysFS::EnumerateFiles, Script)
        .Method("SetDirectFileType", &PhysFS::SetDirectFileType, Script);
}

// Calling this again while the library is running is harmless and reports true, whereas
// `Deinitialize` reports false when there is nothing to shut down.
bool PhysFS::Initialize() {
    if (DLL::PHYSFS_isInit() != 0) {
        return true;
    }
    return DLL::PHYSFS_init("") != 0;
}

bool PhysFS::Deinitialize() {
    if (DLL::PHYSFS_isInit() == 0) {
        return false;
    }
    return DLL::PHYSFS_deinit() != 0;
}

bool PhysFS::IsInitialized() {
    return DLL::PHYSFS_isInit() != 0;
}

bool PhysFS::AddToSearchPath(std::string_view newDir, bool append, uint64_t offset, uint64_t length,
                             std::string_view alias) {
    if (!IsInitialized()) {
        return false;
    }
    return DLL::PHYSFS_addToSearchPath(Text(newDir).c_str(), append ? 1 : 0, offset, length,
                                       Text(alias).c_str()) != 0;
}

bool PhysFS::RemoveFromSearchPath(std::string_view oldDir, std::string_view alias) {
    if (!IsInitialized()) {
        return false;
    }
    return DLL::PHYSFS_removeFromSearchPath(Text(oldDir).c_str(), Text(alias).c_str()) != 0;
}

std::optional<std::vector<std::string>> PhysFS::GetSearchPath() {
    if (!IsInitialized()) {
        return std::nullopt;
    }
    return TakeList(DLL::PHYSFS_getSearchPath());
}

int32_t PhysFS::GetDirectFile(std::string_view filename, std::string& realFile, uint64_t& offset,
                              uint64_t& length) {
    // The outputs are reset first, so the early return below leaves an empty path and zeros rather
    // than the caller's old values.
    realFile.clear();
    offset = 0;
    length = 0;
    if (!IsInitialized()) {
        return static_cast<int32_t>(PhysFSFileState::NotExists);
    }
    std::string name = Text(filename);
    // Zeroing removes the path left by an earlier call, so no old bytes can trail the new one when
    // its end is searched for.
    std::fill(realBytes.begin(), realBytes.end(), uint8_t{0});
    int result = DLL::PHYSFS_getDirectFile(name.c_str(), realBytes.data(),
                                           static_cast<int>(realBytes.size()), &offset, &length);
    // A positive result is taken as the buffer size needed. If the first call returns 300, the
    // buffer becomes 300 zero bytes and the second call fills it; the result of that second call
    // then decides the outcome.
    if (result > 0) {
        realBytes.assign(static_cast<size_t>(result), 0);
        result = DLL::PHYSFS_getDirectFile(name.c_str(), realBytes.data(),
                                           static_cast<int>(realBytes.size()), &offset, &length);
    }
    // Any result other than 0 goes back to the caller unchanged, with `realFile` still empty.
    if (result != 0) {
        return result;
    }
    const char* bytes = reinterpret_cast<const char*>(realBytes.data());
    // The path ends at the first zero byte, or at the end of the buffer if it fills it completely,
    // so the read never runs past the buffer.
    realFile.assign(bytes, strnlen(bytes, realBytes.size()));
    return static_cast<int32_t>(PhysFSFileState::DirectAccess);
}

// For callers that do not need the length; it is fetched all the same and dropped.
int32_t PhysFS::GetDirectFile(std::string_view filename, std::string& realFile, uint64_t& offset) {
    uint64_t length = 0;
    return GetDirectFile(filename, realFile, offset, length);
}

bool PhysFS::Exists(std::string_view filename) {
    return IsInitialized() && DLL::PHYSFS_exists(Text(filename).c_str()) != 0;
}

bool PhysFS::IsDirectory(std::string_view filename) {
    return IsInitialized() && DLL::PHYSFS_isDirectory(Text(filename).c_str()) != 0;
}

std::optional<std::string> PhysFS::GetRealDir(std::string_view filename) {
    if (!IsInitialized()) {
        return std::nullopt;
    }
    // Null means that the library names no place for this file, which the caller sees as
    // `nullopt`, the same answer as before initialisation.
    const char* where = DLL::PHYSFS_getRealDir(Text(filename).c_str());
    if (where == nullptr) {
        return std::nullopt;
    }
    return std::string(where);
}

std::optional<std::vector<std::string>> PhysFS::EnumerateFiles(std::string_view dirname) {
    if (!IsInitialized()) {
        return std::nullopt;
    }
    return TakeList(DLL::PHYSFS_enumerateFiles(Text(dirname).c_str()));
}

void PhysFS::SetDirectFileType(PhyFSDirectFileType type) {
    DLL::PHYSFS_setDirectFileType(static_cast<int>(type));
}

std::string PhysFS::LastError() {
    const char* error = DLL::PHYSFS_getLastError();
    return error != nullptr ? std::string(error) : std::string();
}

// Here 0 from the library means success, the reverse of most calls in this class. It does not test
// `IsInitialized`.
bool PhysFS::ZipFileOffsetLength(std::string_view zipPath, std::string_view fileName,
                                 uint64_t& offset, uint64_t& length) {
    return DLL::ZIP_get_file_offset_length(Text(zipPath).c_str(), Text(fileName).c_str(), &offset,
                                           &length) == 0;
}

// The stream.

namespace {

/// The index range [offset, offset + count) must lie inside a buffer of `size` bytes, and
/// one call moves at most 4 GiB - 1, the library's object count.
void CheckRange(size_t size, int64_t offset, int64_t count, std::string_view what) {
    // The order of the tests matters: once `offset` is known to be within `size`, the subtraction
    // cannot wrap, and no sum is formed that could overflow. With a buffer of 10 bytes and offset
    // 4, a count of 6 passes, while 7 is refused because only 6 bytes remain.
    if (offset < 0 || count < 0 || static_cast<uint64_t>(offset) > size ||
        static_cast<uint64_t>(count) > size - static_cast<uint64_t>(offset)) {
        throw ArgumentError(Format("[PhysFSFileStream] {}: offset {} and count {} do not fit a "
                                   "buffer of {} bytes",
                                   what, offset, count, size));
    }
    // `Read` and `Write` narrow the count to 32 bits; without this test a count of 4294967296
    // would turn into 0.
    if (static_cast<uint64_t>(count) > std::numeric_limits<uint32_t>::max()) {
        throw ArgumentError(Format("[PhysFSFileStream] {}: count {} is too large", what, count));
    }
}

} // namespace

// Opens the file in the given mode and then sets the library's buffer to `bufferSize`. The object
// either holds an open handle or the constructor throws.
PhysFSFileStream::PhysFSFileStream(std::string_view fileName, PhysFSFileMode mode,
                                   uint64_t bufferSize) {
    std::string name = Text(fileName);
    switch (mode) {
    case PhysFSFileMode::Read:
        pHandle = DLL::PHYSFS_openRead(name.c_str());
        break;
    case PhysFSFileMode::Write:
        pHandle = DLL::PHYSFS_openWrite(name.c_str());
        break;
    case PhysFSFileMode::Append:
        pHandle = DLL::PHYSFS_openAppend(name.c_str());
        break;
    default:
        throw PhysFSException("Invalid FileMode specified");
    }
    if (pHandle == nullptr) {
        throw PhysFSException();
    }
    if (DLL::PHYSFS_setBuffer(pHandle, bufferSize) == 0) {
        // The exception is built before the close, so that it holds the error of
        // `PHYSFS_setBuffer` and not one left by closing. The handle must be closed here because
        // the destructor does not run for an object whose constructor throws.
        PhysFSException error;
        DLL::PHYSFS_close(pHandle);
        pHandle = nullptr;
        m_Closed = true;
        throw error;
    }
}

// Closes a handle that `Close` has not already released. The result is ignored, since a destructor
// should not throw.
PhysFSFileStream::~PhysFSFileStream() {
    if (!m_Closed && pHandle != nullptr) {
        DLL::PHYSFS_close(pHandle);
    }
}

int64_t PhysFSFileStream::Length() const {
    int64_t length = DLL::PHYSFS_fileLength(pHandle);
    if (length == -1) {
        throw PhysFSException();
    }
    return length;
}

int64_t PhysFSFileStream::Position() const {
    int64_t position = DLL::PHYSFS_tell(pHandle);
    if (position == -1) {
        throw PhysFSException();
    }
    return position;
}

void PhysFSFileStream::SetPosition(int64_t position) {
    Seek(position, SeekOrigin::Begin);
}

int64_t PhysFSFileStream::Seek(int64_t offset, SeekOrigin origin) {
    if (origin != SeekOrigin::Begin) {
        throw PhysFSException("Only seek origin of \"Begin\" is supported");
    }
    // The negative test comes before the cast, which would otherwise turn -1 into a huge unsigned
    // position.
    if (offset < 0 || DLL::PHYSFS_seek(pHandle, static_cast<uint64_t>(offset)) == 0) {
        throw PhysFSException();
    }
    return offset;
}

// Objects are one byte in size, so the library's object count is also the byte count. The result
// may be smaller than `count`, for instance near the end of the file; only -1 throws.
int64_t PhysFSFileStream::Read(std::span<uint8_t> buffer, int64_t offset, int64_t count) {
    CheckRange(buffer.size(), offset, count, "Read");
    int64_t got =
        DLL::PHYSFS_read(pHandle, buffer.data() + offset, 1, static_cast<uint32_t>(count));
    if (got == -1) {
        throw PhysFSException();
    }
    return got;
}

void PhysFSFileStream::Write(std::span<const uint8_t> buffer, int64_t offset, int64_t count) {
    CheckRange(buffer.size(), offset, count, "Write");
    if (DLL::PHYSFS_write(pHandle, buffer.data() + offset, 1, static_cast<uint32_t>(count)) == -1) {
        throw PhysFSException();
    }
}

void PhysFSFileStream::Flush() {
    if (DLL::PHYSFS_flush(pHandle) == 0) {
        throw PhysFSException();
    }
}

void PhysFSFileStream::SetLength(int64_t /*value*/) {
    throw NotSupportedError("SetLength method not supported in PhysFSFileStream objects.");
}

// A second call does nothing. The stream is marked closed only after the library reports success,
// so when this throws the handle is kept and the destructor tries to close it again.
void PhysFSFileStream::Close() {
    if (m_Closed) {
        return;
    }
    if (DLL::PHYSFS_close(pHandle) == 0) {
        throw PhysFSException();
    }
    m_Closed = true;
    pHandle = nullptr;
}

} // namespace Vantor
