#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// The scripts' file and folder interface. It goes through the configuration manager's file
/// store, so that a file still waiting in the queued writer already exists and reads back with
/// its pending content. Paths are used as given. Wrong arguments raise `Error` with one of the
/// texts below; failures of the file system itself are logged and answered with false.
class FileUtil {
public:
    static void Describe(TypeBuilder<FileUtil>& type);

    /// The extension that selects JPEG in the texture writers; any other, ".JPG" included,
    /// writes PNG.
    static constexpr std::string_view CONST_JPG = ".jpg";

    static bool HasFile(std::string_view filePath);
    static Bytes ReadFile(std::string_view filePath);
    static std::string ReadText(std::string_view filePath);
    /// A texture of the given format and mipmap setting into which the file's PNG or JPEG is
    /// decoded; decoding gives it the image's own size.
    static Ref<Texture2D> ReadTexture(std::string_view filePath, int width = 1, int height = 1,
                                      TextureFormat format = TextureFormat::RGB24,
                                      bool isMipmap = false);

    /// Writes `length` bytes of `buffer` from `startIndex` now; false when the write failed.
    static bool WriteFileSync(std::string_view filePath, const Bytes& buffer, int startIndex,
                              int length);
    /// Queues the same write; `callback` runs once it has succeeded.
    static bool WriteFile(std::string_view filePath, const Bytes& buffer, int startIndex,
                          int length, Callback<void()> callback = {});
    /// Queues `content`; empty content is refused like an empty path.
    static bool WriteText(std::string_view filePath, std::string_view content);
    /// Stored scripts use this spelling.
    static bool WriterTextureSync(std::string_view filePath, Texture2D* t2d);
    static bool WriterTexture(std::string_view filePath, Texture2D* t2d,
                              Callback<void()> callback = {});

    /// Copies, replacing the target; a source that is only queued is copied from its pending
    /// bytes. False when the copy failed.
    static bool CopyFile(std::string_view oldFilePath, std::string_view newFilePath);
    /// False when there was no file, or when deleting it failed.
    static bool DeleteFile(std::string_view filePath);
    static bool HasFolder(std::string_view folderPath);
    /// Creates the folder with its parents; false when that failed.
    static bool CreateFolder(std::string_view folderPath);
    /// Deletes the folder with everything in it; false when there was none or that failed.
    /// Stored scripts use this spelling.
    static bool DelectFolder(std::string_view folderPath);
    /// Deletes the files in the folder (and with `recursive` in its subfolders), keeping the
    /// folders; false when there is no such folder.
    static bool DelectFileInFolder(std::string_view folderPath, bool recursive);

    /// Lower-case hex of the MD5 of `content`'s UTF-8.
    static std::string GetMD5(std::string_view content);
    /// Upper-case hex of the MD5 of the file on disk.
    static std::string GetMD5FromFile(std::string_view filePath);
    /// Mebibytes.
    static float GetBytesLength(const Bytes& buffer);
    /// Mebibytes of the file on disk; 0 when there is none.
    static float GetFileLength(std::string_view filePath);
    /// The files on disk whose names end in `ext`, in no particular order.
    static std::vector<std::string> GetFilesInFolder(std::string_view folderPath,
                                                     std::string_view ext, bool recursive);
    static std::string GetCurFolderPath();
};

} // namespace Vantor
