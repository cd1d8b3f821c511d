#pragma once

#include <cstdint>

namespace Vantor {

/// The native entry points of the virtual file system, with the signatures that the facade
/// calls. The standard ones forward to PhysicsFS; the mount calls are extended with a byte range
/// and an alias, and three calls are added: the direct-file lookup, its type switch and the
/// offset of a stored ZIP entry. Strings are zero-terminated UTF-8; results follow PhysicsFS:
/// nonzero for success, 0 for failure, -1 where a position or length cannot be told.
///
/// Lists (`PHYSFS_getSearchPath`, `PHYSFS_enumerateFiles`) are null-terminated arrays of strings
/// that the caller gives back with `PHYSFS_freeList`.
class PhysFS_DLL {
public:
    /// The name under which the library is known.
    static constexpr const char* PHYSFS_DLLNAME = "physfs";

    static int PHYSFS_init(const char* argv0);
    static int PHYSFS_deinit();
    static int PHYSFS_isInit();

    /// Mounts a folder, an archive file, or the archive that lies in `length` bytes of `newDir`
    /// from `offset` (length 0: the whole file). With `appendToPath` 0 the mount goes in front of
    /// the earlier ones and hides their files of the same names. The path and `alias` together
    /// name the mount for removal.
    static int PHYSFS_addToSearchPath(const char* newDir, int appendToPath, uint64_t offset,
                                      uint64_t length, const char* alias);
    static int PHYSFS_removeFromSearchPath(const char* oldDir, const char* alias);
    static char** PHYSFS_getSearchPath();
    static void PHYSFS_freeList(void* list);

    /// Where the bytes of a file lie: 0 when they are stored uncompressed in a real file, whose
    /// path goes zero-terminated into `realFile` and whose range is `offset` and `length`; -1
    /// when there is no such file; -2 when the file can only be read through the library; a
    /// positive value when `pathLength` is too small, giving the size needed.
    static int PHYSFS_getDirectFile(const char* filename, uint8_t* realFile, int pathLength,
                                    uint64_t* offset, uint64_t* length);
    /// 0 `Normal`, 1 `Fast`: how hard a lookup tries. Both give the same answers here.
    static void PHYSFS_setDirectFileType(int type);
    /// The offset of the stored data of entry `fileName` inside the ZIP file `zipPath`, and its
    /// length. 0 when found; -1 otherwise, leaving both out values as they were.
    static int ZIP_get_file_offset_length(const char* zipPath, const char* fileName,
                                          uint64_t* offset, uint64_t* length);

    static int PHYSFS_exists(const char* fname);
    static int PHYSFS_isDirectory(const char* fname);
    static int PHYSFS_isSymbolicLink(const char* fname);
    static const char* PHYSFS_getRealDir(const char* filename);
    static char** PHYSFS_enumerateFiles(const char* dir);
    static const char* PHYSFS_getLastError();

    static void* PHYSFS_openRead(const char* filename);
    static void* PHYSFS_openWrite(const char* filename);
    static void* PHYSFS_openAppend(const char* filename);
    static int PHYSFS_setBuffer(void* handle, uint64_t bufsize);
    static int64_t PHYSFS_read(void* handle, void* buffer, uint32_t objSize, uint32_t objCount);
    static int64_t PHYSFS_write(void* handle, const void* buffer, uint32_t objSize,
                                uint32_t objCount);
    static int PHYSFS_seek(void* handle, uint64_t pos);
    static int64_t PHYSFS_tell(void* handle);
    static int64_t PHYSFS_fileLength(void* handle);
    static int PHYSFS_flush(void* handle);
    static int PHYSFS_close(void* handle);
    static int PHYSFS_eof(void* handle);

    static const char* PHYSFS_getDirSeparator();
    static void PHYSFS_permitSymbolicLinks(int allow);
    static char** PHYSFS_getCdRomDirs();
    static const char* PHYSFS_getBaseDir();
    static const char* PHYSFS_getUserDir();
    static const char* PHYSFS_getWriteDir();
    static int PHYSFS_setWriteDir(const char* newDir);
    static int PHYSFS_setSaneConfig(const char* organization, const char* appName,
                                    const char* archiveExt, int includeCdRoms, int archivesFirst);
    static int PHYSFS_mkdir(const char* dirName);
    static int PHYSFS_delete(const char* filename);
    static int64_t PHYSFS_getLastModTime(const char* filename);
};

} // namespace Vantor
