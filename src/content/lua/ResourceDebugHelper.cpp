/*
 * Mirrors asset and VFS files from a debug server into local cache folders, and records bundle
 * names in a text file. Initialization has to succeed first, because it sets the folders, platform
 * name and server address that the sync methods share. Both sync methods hand a relative path to
 * one routine, which sends a conditional request built from the cached file's length and times,
 * then stores a new body together with the server's time. The hooks connect the VFS half and the
 * name log to the resource manager.
 */
#include "content/lua/ResourceDebugHelper.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "content/lua/HostServices.h"
#include "content/resources/ResourceManager.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace fs = std::filesystem;

namespace {

// Lower-case digits without prefix or padding, 255 as "ff". The request tag is compared as text by
// the server, so this form has to match the server's.
std::string Hex(uint64_t value) {
    return Format("{:x}", value);
}

/// A path that stays inside the folder it is joined to: relative, no ".." segment, no NUL.
bool IsContained(std::string_view path) {
    // A leading slash matters because joining an absolute path with `fs::path` drops the folder on
    // the left. Refusing colons rules out drive prefixes such as "C:".
    if (path.empty() || path.front() == '/' || path.front() == '\\' ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b/c" passes. The bound includes
    // the size itself: for "a/" the last round starts at 2 and sees an empty segment, which
    // `substr` allows.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Call only from within a catch block; elsewhere there is no current exception to log.
void LogFailure() {
    ZQ_LOG_EXCEPTION_CALL(Logger::LogException(std::current_exception()));
}

} // namespace

void ResourceDebugHelper::Initialize(std::string_view resDebugServer, bool enableSync,
                                     bool enableVFS, bool enableAssets) {
    // With both features off nothing is created and the settings stay as they were.
    if (!enableVFS && !enableAssets) {
        return;
    }
    std::string temporary = Application::temporaryCachePath();
    if (temporary.empty()) {
        ZQ_LOG_ERROR_CALL(
            Logger::LogError("[ResourceDebugHelper] Application.temporaryCachePath error"));
        return;
    }
    std::error_code error;
    if (!fs::is_directory(temporary, error)) {
        ZQ_LOG_ERROR_CALL(
            Logger::LogError("[ResourceDebugHelper] Application.temporaryCachePath not exists"));
        return;
    }
    try {
        cacheDirAssets = (fs::path(temporary) / "UserAssets").string();
        cacheDirVFS = (fs::path(temporary) / "UserVFS").string();
        CreateDirectory(cacheDirAssets);
        CreateDirectory(cacheDirVFS);
        switch (Application::platform()) {
        case RuntimePlatform::Android:
            platform = "Android";
            break;
        case RuntimePlatform::IPhonePlayer:
            platform = "iOS";
            break;
        default:
            platform = "PC";
            break;
        }
        CreateDirectory(cacheDirVFS + "/" + platform + "/main/");
    } catch (...) {
        LogFailure();
        return;
    }
    // The address and the flags are set last, so a failure above does not switch debugging on with
    // folders that are unusable.
    serverAddress = "http://" + std::string(resDebugServer) + "/";
    sync = enableSync;
    debugVFS = enableVFS;
    debugAssets = enableAssets;
}

std::string ResourceDebugHelper::VFSCacheDir() {
    return cacheDirVFS + "/" + platform + "/main";
}

std::string ResourceDebugHelper::SyncAssets(std::string_view path) {
    // The local path is returned whether or not a sync ran or succeeded, so the caller may get an
    // older copy or a path with no file behind it.
    std::string local = (fs::path(cacheDirAssets) / fs::path(std::string(path))).string();
    if (sync) {
        Sync(path, cacheDirAssets);
    }
    return local;
}

std::string ResourceDebugHelper::SyncVFS(std::string_view path) {
    // The platform folder is part of the relative path, so it appears both in the cache and in the
    // server's address: "a.bin" on Android is "Android/main/a.bin".
    std::string relative = platform + "/main/" + std::string(path);
    std::string local = (fs::path(cacheDirVFS) / relative).string();
    if (sync) {
        Sync(relative, cacheDirVFS);
    }
    return local;
}

void ResourceDebugHelper::Sync(std::string_view relativePath, std::string_view cacheFolder) {
    if (!IsContained(relativePath)) {
        ZQ_LOG_ERROR_CALL(
            Logger::LogError("[ResourceDebugHelper] refused path " + std::string(relativePath)));
        return;
    }
    std::string local = (fs::path(std::string(cacheFolder)) / std::string(relativePath)).string();
    std::string url = serverAddress + std::string(relativePath);
    // A current or newly stored file returns at once. Any exception is logged and leads straight
    // to the next attempt without a pause; after the last one the method simply returns, so
    // failure shows only in the log.
    for (int attempt = 0; attempt < MaxRetry; ++attempt) {
        try {
            Ref<WebRequest> request = WebRequest::Get(url);
            // Without a cached file the header is left out, and the server has no tag to answer
            // 304 to.
            if (File::Exists(local)) {
                request->SetRequestHeader("If-None-Match", "W/\"" + Hex(File::Length(local)) + "-" +
                                                               DecodeFileTime(local) + "\"");
            }
            HttpResponse response = HttpClient::Send(*request);
            if (response.status == 304) {
                return; // The cached file is current.
            }
            if (!response.Succeeded()) {
                throw NetworkError(Format("[ResourceDebugHelper] {} failed: {} {}", url,
                                          response.status, response.error));
            }
            const std::string* tag = nullptr;
            for (const auto& [name, value] : response.headers) {
                // Header names are case-insensitive in HTTP, hence the lower-casing.
                if (ToLower(name) == "etag") {
                    tag = &value;
                }
            }
            // Checked before the write, so an answer without a tag leaves the cached file alone.
            if (tag == nullptr) {
                throw FormatError("[ResourceDebugHelper] " + url + " answered without an ETag");
            }
            size_t dash = tag->find('-');
            // Written whole to a temporary file and renamed over the cached one, so that a
            // broken transfer leaves the old file.
            File::WriteAllBytesAtomic(
                local, std::span(reinterpret_cast<const uint8_t*>(response.body.data()),
                                 response.body.size()));
            if (dash == std::string::npos) {
                throw FormatError("[ResourceDebugHelper] the ETag of " + url + " has no time");
            }
            // The time is what follows the first dash: W/"10-3e8" gives 3e8, which is 1000
            // milliseconds. The loop drops the closing quote.
            std::string time = tag->substr(dash + 1);
            while (!time.empty() && time.back() == '"') {
                time.pop_back();
            }
            size_t used = 0;
            uint64_t milliseconds = std::stoull("0x" + time, &used, 16);
            // `stoull` stops quietly at the first character that is no hex digit, so the count of
            // used characters, with 2 for the "0x", must cover the whole text. An empty time fails
            // here too, as only the "0" is read.
            if (used != time.size() + 2) {
                throw FormatError("[ResourceDebugHelper] the ETag of " + url + " has no time");
            }
            // Must follow the write, which would otherwise replace the times set here. The next
            // request reads them back to rebuild the tag.
            EncodeFileTime(local, static_cast<int64_t>(milliseconds));
            return;
        } catch (...) {
            LogFailure();
        }
    }
}

void ResourceDebugHelper::CreateDirectory(const std::string& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return;
    }
    fs::path parent = fs::path(folder).parent_path();
    // The second test ends the recursion at a root, whose parent is itself.
    if (!parent.empty() && parent != fs::path(folder)) {
        CreateDirectory(parent.string());
    }
    // Creation also reports false when the folder already exists. That happens with a trailing
    // slash: for "PC/main/" the parent is "PC/main", so the recursion has just made it. Only a
    // folder that is still missing is an error.
    if (!fs::create_directory(folder, error) && !fs::is_directory(folder)) {
        throw IOError("[ResourceDebugHelper] cannot create " + folder + ": " + error.message());
    }
}

std::string ResourceDebugHelper::DecodeFileTime(const std::string& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
        throw IOError("[ResourceDebugHelper] cannot read the times of " + file + ": " +
                      std::strerror(errno));
    }
    auto milliseconds = [](const timespec& time) {
        // Rounds nanoseconds to the nearest millisecond, so a file system that stores a time
        // slightly low still gives the intended value.
        return static_cast<int64_t>(time.tv_sec) * 1000 + (time.tv_nsec + 500000) / 1000000;
    };
    int64_t access = milliseconds(info.st_atim);
    int64_t write = milliseconds(info.st_mtim);
    // Reverses EncodeFileTime: the write time holds the whole seconds, and the access time's
    // seconds within its block of 1000 hold the milliseconds. Write 1700000123000 and access
    // 1700000456000 give 1700000123456.
    int64_t time = write + (access % 1000000) / 1000;
    return Hex(static_cast<uint64_t>(time));
}

void ResourceDebugHelper::EncodeFileTime(const std::string& file, int64_t milliseconds) {
    // Splits the time over two stamps of whole seconds, so it survives file systems that keep no
    // fractions. 1700000123456 is stored as write 1700000123000 and access 1700000000000 + 456 *
    // 1000 = 1700000456000. DecodeFileTime depends on exactly this layout, so change both
    // together.
    int64_t write = milliseconds / 1000 * 1000;
    int64_t access = milliseconds / 1000000 * 1000000 + (milliseconds % 1000) * 1000;
    timespec times[2] = {{static_cast<time_t>(access / 1000), (access % 1000) * 1000000},
                         {static_cast<time_t>(write / 1000), (write % 1000) * 1000000}};
    if (utimensat(AT_FDCWD, file.c_str(), times, 0) != 0) {
        throw IOError("[ResourceDebugHelper] cannot set the times of " + file + ": " +
                      std::strerror(errno));
    }
}

void ResourceDebugHelper::Reset() {
    cacheDirAssets.clear();
    cacheDirVFS.clear();
    platform.clear();
    serverAddress.clear();
    debugVFS = debugAssets = sync = false;
}

// The lambdas read the static state when they are called, so the hooks may be installed before
// Initialize and follow a later Reset without being installed again.
void ResourceDebugHelper::InstallHooks() {
    ResourceDebugHooks& hooks = ResourceManager::debugHooks;
    hooks.vfsDebugEnabled = [] { return debugVFS; };
    hooks.localFolder = [] { return VFSCacheDir(); };
    hooks.syncFile = [](std::string_view fileName) { SyncVFS(fileName); };
    hooks.startNameLog = [] { LogCollector::StartLog(); };
    hooks.stopNameLog = [] { LogCollector::StopLog(); };
    hooks.recordName = [](std::string_view bundleName) {
        LogCollector::LogAssetBundle(bundleName);
    };
}

// --- LogCollector --------------------------------------------------------------------------------

const std::string& LogCollector::logfilePath() {
    // Worked out on first use and then kept, so a later change of `m_LogRoot` has no effect once
    // the path is set.
    if (m_logFilePath.empty()) {
        if (m_LogRoot.empty()) {
            m_LogRoot = HostServices::GameCacheHomePath();
        }
        // Plain concatenation: the root must end in a separator for the file to land inside it.
        m_logFilePath = m_LogRoot + "log_addresses.txt";
        ResourceDebugHelper::CreateDirectory(fs::path(m_logFilePath).parent_path().string());
    }
    return m_logFilePath;
}

void LogCollector::StartLog() {
    if (HostServices::AndroidUseInternalStorage()) {
        return;
    }
    ZQ_LOG_WARNING_CALL(Logger::LogWarning("[LogCollector] Start LogCollect"));
    StopLog();
    m_LogEnable = true;
    m_Addresses.clear();
    // Names from earlier sessions are loaded first, so they are not appended to the file a second
    // time.
    ReadLines();
}

void LogCollector::StopLog() {
    m_Addresses.clear();
    m_LogEnable = false;
}

void LogCollector::LogAssetBundle(std::string_view value) {
    if (!m_LogEnable || value.empty() || m_Addresses.contains(std::string(value))) {
        return;
    }
    m_Addresses.emplace(value);
    WriteLine(value);
}

void LogCollector::ReadLines() {
    const std::string& path = logfilePath();
    if (!File::Exists(path)) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // The stream is binary, so a file with CRLF line ends keeps its '\r'; left on, "ui\r"
        // would not match the name "ui".
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        m_Addresses.insert(line);
    }
}

void LogCollector::WriteLine(std::string_view line) {
    std::ofstream out(logfilePath(), std::ios::binary | std::ios::app);
    out << line << '\n';
    // A file that could not be opened also puts the stream in a failed state, so this one test
    // covers opening as well.
    if (!out) {
        throw IOError("[LogCollector] cannot write " + logfilePath());
    }
}

} // namespace Vantor
