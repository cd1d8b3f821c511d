/*
 * Checks the arguments of script file calls and passes the work on, turning bad input into
 * `Error`. Reads, writes, copies, deletions and folder changes go to `AppConfigManager`, while
 * file digests, file lengths, listings and the current folder are taken straight from the disk.
 * The two groups can therefore disagree about a file whose write is still queued. Texture writers
 * encode first and then use the byte writers, which cut out the requested range and choose between
 * an immediate and a queued write.
 */
#include "shell/helpers/FileUtil.h"

#include <exception>
#include <filesystem>

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/config/AppConfigManager.h"

namespace Vantor {

namespace {

// Refuses only an empty path; whether anything exists there is left to the caller.
void RequirePath(std::string_view path) {
    if (path.empty()) {
        throw Error("File path is invalid.");
    }
}

/// Bytes `startIndex` to `startIndex` + `length` of `buffer`.
Bytes Slice(const Bytes& buffer, int startIndex, int length) {
    // The signs are tested first because a negative value would become huge when cast. The sum is
    // made in `size_t` so that two large `int` values cannot overflow. With 10 bytes, start 4 and
    // length 6 pass, since 10 is not above 10, and length 7 throws. A start of 10 with length 0
    // gives an empty result.
    if (startIndex < 0 || length < 0 ||
        static_cast<size_t>(startIndex) + static_cast<size_t>(length) > buffer.data.size()) {
        throw Error("Start index or length is invalid.");
    }
    auto begin = buffer.data.begin() + startIndex;
    // The result owns its bytes, so it does not depend on the caller's buffer afterwards.
    return Bytes{std::vector<uint8_t>(begin, begin + length)};
}

Bytes Encode(std::string_view filePath, Texture2D* t2d) {
    // Must come before the encoding below, which calls through the pointer.
    if (!IsAlive(t2d)) {
        throw ArgumentNullError("the texture is null or destroyed");
    }
    // Case-sensitive on purpose: stored scripts rely on ".JPG" writing PNG.
    return filePath.ends_with(FileUtil::CONST_JPG) ? t2d->EncodeToJPG(75) : t2d->EncodeToPNG();
}

} // namespace

// Each `Defaults` belongs to the method registered just before it and fills its last parameters.
// Default arguments are not part of a function pointer, so these have to be kept equal to the ones
// in the header by hand.
void FileUtil::Describe(TypeBuilder<FileUtil>& type) {
    using Self = FileUtil;
    // The unary plus turns the lambda into a plain function pointer.
    type.Property(
            "CONST_JPG", +[] { return CONST_JPG; }, Script)
        .Method("HasFile", &Self::HasFile, Script)
        .Method("ReadFile", &Self::ReadFile, Script)
        .Method("ReadText", &Self::ReadText, Script)
        .Method("ReadTexture", &Self::ReadTexture, Script)
        .Defaults(1, 1, TextureFormat::RGB24, false)
        .Method("WriteFileSync", &Self::WriteFileSync, Script)
        .Method("WriteFile", &Self::WriteFile, Script)
        .Defaults(Callback<void()>())
        .Method("WriteText", &Self::WriteText, Script)
        .Method("WriterTextureSync", &Self::WriterTextureSync, Script)
        .Method("WriterTexture", &Self::WriterTexture, Script)
        .Defaults(Callback<void()>())
        .Method("CopyFile", &Self::CopyFile, Script)
        .Method("DeleteFile", &Self::DeleteFile, Script)
        .Method("HasFolder", &Self::HasFolder, Script)
        .Method("CreateFolder", &Self::CreateFolder, Script)
        .Method("DelectFolder", &Self::DelectFolder, Script)
        .Method("DelectFileInFolder", &Self::DelectFileInFolder, Script)
        .Method("GetMD5", &Self::GetMD5, Script)
        .Method("GetMD5FromFile", &Self::GetMD5FromFile, Script)
        .Method("GetBytesLength", &Self::GetBytesLength, Script)
        .Method("GetFileLength", &Self::GetFileLength, Script)
        .Method("GetFilesInFolder", &Self::GetFilesInFolder, Script)
        .Method("GetCurFolderPath", &Self::GetCurFolderPath, Script);
}

// An empty path throws here instead of giving false, and `ReadFile`, `CopyFile` and `DeleteFile`
// inherit that by calling this first.
bool FileUtil::HasFile(std::string_view filePath) {
    RequirePath(filePath);
    return AppConfigManager::IsFileExists(filePath);
}

Bytes FileUtil::ReadFile(std::string_view filePath) {
    if (!HasFile(filePath)) {
        throw Error("File is invalid.");
    }
    // The file was there a moment ago, but the read can still fail, for example if it was removed
    // in between. Both cases give the same error text.
    std::optional<Bytes> bytes = AppConfigManager::SafeReadFile(filePath);
    if (!bytes) {
        throw Error("File is invalid.");
    }
    // Without the move, returning the content of the optional would copy the whole buffer.
    return std::move(*bytes);
}

std::string FileUtil::ReadText(std::string_view filePath) {
    Bytes bytes = ReadFile(filePath);
    // The file may hold any bytes, so the text goes through `MakeValidUtf8`. The length comes from
    // the vector, so a zero byte does not end the view early.
    return MakeValidUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data.data()), bytes.data.size()));
}

Ref<Texture2D> FileUtil::ReadTexture(std::string_view filePath, int width, int height,
                                     TextureFormat format, bool isMipmap) {
    // Read before the texture is created, so a missing file throws without leaving a texture
    // behind.
    Bytes bytes = ReadFile(filePath);
    Ref<Texture2D> texture = Texture2D::Create(width, height, format, isMipmap, false);
    texture->LoadImage(bytes);
    return texture;
}

bool FileUtil::WriteFileSync(std::string_view filePath, const Bytes& buffer, int startIndex,
                             int length) {
    RequirePath(filePath);
    // The false selects the immediate write, which takes no callback; `WriteFile` passes true at
    // the same place.
    return AppConfigManager::SafeWriteFile(filePath, Slice(buffer, startIndex, length), false, {});
}

bool FileUtil::WriteFile(std::string_view filePath, const Bytes& buffer, int startIndex, int length,
                         Callback<void()> callback) {
    RequirePath(filePath);
    return AppConfigManager::SafeWriteFile(filePath, Slice(buffer, startIndex, length), true,
                                           std::move(callback));
}

bool FileUtil::WriteText(std::string_view filePath, std::string_view content) {
    if (filePath.empty() || content.empty()) {
        throw Error("File path or content is invalid.");
    }
    // The queued write gets bytes copied from `content`, which is only a view of the caller's
    // text.
    Bytes bytes{std::vector<uint8_t>(content.begin(), content.end())};
    return AppConfigManager::SafeWriteFile(filePath, bytes, true, {});
}

bool FileUtil::WriterTextureSync(std::string_view filePath, Texture2D* t2d) {
    // `WriteFileSync` checks the path again, but testing it here avoids encoding a texture that
    // could not be written.
    RequirePath(filePath);
    Bytes bytes = Encode(filePath, t2d);
    return WriteFileSync(filePath, bytes, 0, static_cast<int>(bytes.data.size()));
}

bool FileUtil::WriterTexture(std::string_view filePath, Texture2D* t2d, Callback<void()> callback) {
    RequirePath(filePath);
    // The whole encoded image is the range, so start is 0 and length is the full size, and the
    // range check in `Slice` is met exactly.
    Bytes bytes = Encode(filePath, t2d);
    return WriteFile(filePath, bytes, 0, static_cast<int>(bytes.data.size()), std::move(callback));
}

// Answers true or throws: a missing source, an empty target path and a failed copy all end in
// `Error`. Only the copy is inside the `try`, so the argument errors keep their own text.
bool FileUtil::CopyFile(std::string_view oldFilePath, std::string_view newFilePath) {
    if (!HasFile(oldFilePath)) {
        throw Error("File is invalid.");
    }
    RequirePath(newFilePath);
    try {
        AppConfigManager::CopyFileOver(oldFilePath, newFilePath);
    } catch (const std::exception& error) {
        // A failed copy is the caller's failure: an album save must not answer a path that
        // holds nothing.
        throw Error("File is invalid." + std::string(error.what()));
    }
    return true;
}

// A missing file is an ordinary false, unlike in `ReadFile` and `CopyFile`, where it throws.
bool FileUtil::DeleteFile(std::string_view filePath) {
    if (!HasFile(filePath)) {
        return false;
    }
    return AppConfigManager::SafeDeleteFile(filePath);
}

bool FileUtil::HasFolder(std::string_view folderPath) {
    if (folderPath.empty()) {
        throw Error("Folder path is invalid.");
    }
    return AppConfigManager::IsDirectoryExists(folderPath);
}

// An existing folder counts as success, so repeating the call is harmless.
bool FileUtil::CreateFolder(std::string_view folderPath) {
    if (HasFolder(folderPath)) {
        return true;
    }
    return AppConfigManager::SafeCreateDirectory(folderPath);
}

// False does not tell a missing folder from a failed deletion; call `HasFolder` first if the
// difference matters.
bool FileUtil::DelectFolder(std::string_view folderPath) {
    if (!HasFolder(folderPath)) {
        return false;
    }
    return AppConfigManager::SafeDeleteDirectory(folderPath);
}

bool FileUtil::DelectFileInFolder(std::string_view folderPath, bool recursive) {
    if (!HasFolder(folderPath)) {
        return false;
    }
    return AppConfigManager::SafeDeleteFileInFolder(folderPath, recursive);
}

// Hex case differs from `GetMD5FromFile`: "abc" ends in 28e17f72 here and in 28E17F72 for a file
// with the same bytes. Bring both to one case before comparing them as text.
std::string FileUtil::GetMD5(std::string_view content) {
    try {
        return Digest::Hex(Digest::Md5(content), HexCase::Lower);
    } catch (const std::exception& error) {
        throw Error(std::string("GetMD5() fail,error:") + error.what());
    }
}

std::string FileUtil::GetMD5FromFile(std::string_view filePath) {
    return Digest::Hex(Digest::Md5OfFile(filePath), HexCase::Upper);
}

float FileUtil::GetBytesLength(const Bytes& buffer) {
    // 1572864 bytes give 1.5. A `float` holds whole numbers exactly only up to 16777216, so larger
    // sizes may be slightly rounded.
    return static_cast<float>(buffer.data.size()) / 1024.0f / 1024.0f;
}

float FileUtil::GetFileLength(std::string_view filePath) {
    try {
        // A missing file gives 0, the same answer as an empty one. The test looks at the disk, so
        // a file that is only queued also counts as missing.
        if (!File::Exists(filePath)) {
            return 0.0f;
        }
        return static_cast<float>(File::Length(filePath)) / 1024.0f / 1024.0f;
    } catch (const std::exception& error) {
        throw Error(std::string("GetFileLength() fail,error:") + error.what());
    }
}

std::vector<std::string> FileUtil::GetFilesInFolder(std::string_view folderPath,
                                                    std::string_view ext, bool recursive) {
    if (folderPath.empty() || !Directory::Exists(folderPath)) {
        throw Error("folder is not exist.");
    }
    // The extension becomes a wildcard pattern and must bring its own dot: ".png" gives "*.png".
    // An empty extension gives "*".
    return Directory::GetFiles(folderPath, "*" + std::string(ext), recursive);
}

std::string FileUtil::GetCurFolderPath() {
    // This overload reports failure through `error` instead of throwing, which lets the code below
    // raise the engine's `IOError`.
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    if (error) {
        throw IOError("the current folder cannot be read: " + error.message());
    }
    return current.string();
}

} // namespace Vantor
