#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Vantor {

/// Lets a development build take its content from a developer's HTTP server: raw asset files
/// and built bundles are fetched on demand into temporary cache folders and kept current with
/// conditional requests. A cached file carries the server's modification time in its own file
/// times, so no index file is kept.
class ResourceDebugHelper {
public:
    static inline int MaxRetry = 5;

    /// Switches the sync on for bundles (`enableVFS`) and raw assets (`enableAssets`) from
    /// `resDebugServer` ("host:port"); with neither on nothing changes.
    static void Initialize(std::string_view resDebugServer, bool enableSync, bool enableVFS,
                           bool enableAssets);
    static std::string VFSCacheDir();
    static const std::string& Server() noexcept { return serverAddress; }
    static bool DebugVFS() noexcept { return debugVFS; }
    static bool DebugAssets() noexcept { return debugAssets; }
    /// The cached file of a raw asset path, fetched first when syncing.
    static std::string SyncAssets(std::string_view path);
    /// The cached file of a bundle, fetched first when syncing.
    static std::string SyncVFS(std::string_view path);

    /// A conditional fetch of `relativePath` into `cacheFolder`, with up to `MaxRetry` attempts.
    /// A path that is absolute or climbs out with ".." is refused.
    static void Sync(std::string_view relativePath, std::string_view cacheFolder);
    static void CreateDirectory(const std::string& folder);
    /// Milliseconds since 1970-01-01 UTC and back.
    static int64_t ToUnixTime(int64_t fileTimeMilliseconds) noexcept {
        return fileTimeMilliseconds;
    }
    static int64_t FromUnixTime(int64_t milliseconds) noexcept { return milliseconds; }
    /// The stored time in lower-case hexadecimal, read from the file's access and write times.
    static std::string DecodeFileTime(const std::string& file);
    /// Stores a millisecond time in the file's times, whose resolution may be whole seconds.
    static void EncodeFileTime(const std::string& file, int64_t milliseconds);

    /// Back to the state before `Initialize`.
    static void Reset();
    /// Lets the resource manager mount, sync and log its bundles through this class and
    /// `LogCollector`.
    static void InstallHooks();

private:
    static inline std::string cacheDirAssets;
    static inline std::string cacheDirVFS;
    static inline std::string platform;
    static inline std::string serverAddress;
    static inline bool debugVFS = false;
    static inline bool debugAssets = false;
    static inline bool sync = false;
};

/// Records the name of every bundle that the game loads, once, in "log_addresses.txt" of the
/// game cache, appended to across runs.
class LogCollector {
public:
    static bool logEnable() noexcept { return m_LogEnable; }
    static const std::string& logfilePath();
    static void StartLog();
    static void StopLog();
    static void LogAssetBundle(std::string_view value);
    static void ReadLines();
    static void WriteLine(std::string_view line);

private:
    static inline std::string m_LogRoot;
    static inline bool m_LogEnable = false;
    static inline std::string m_logFilePath;
    static inline std::unordered_set<std::string> m_Addresses;
};

} // namespace Vantor
