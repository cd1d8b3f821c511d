#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/os/NativeBridge.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// The crash agent's severity scale.
enum class LogSeverity : int32_t {
    Log = 0,
    LogDebug = 1,
    LogInfo = 2,
    LogWarning = 3,
    LogAssert = 4,
    LogError = 5,
    LogException = 6,
};
void Describe(TypeBuilder<LogSeverity>& type);

/// Connects the system to the phone's crash-report agent. It watches the engine's log and the
/// process's unhandled exceptions, turns errors and exceptions (and reports that callers make) into
/// a name, a reason and a cleaned stack trace, and posts them to the native agent; it also
/// forwards the user id, a scene tag, scene data and log records. The native agent is set up by
/// the native layer; this only registers the hooks and passes data on.
class CrashAgent {
public:
    static void Describe(TypeBuilder<CrashAgent>& type);

    using LogCallback =
        std::function<void(std::string_view condition, std::string_view stackTrace, LogType type)>;

    static constexpr std::string_view GAME_AGENT_CLASS =
        "com.corvane.faultwing.agent.FaultwingAgent";
    /// The first argument of every exception posted to the native agent.
    static constexpr int CrashType = 4;

    static void EnableExceptionHandler();
    static void SetTitlePrefix(std::string_view prefix);
    /// A listener that hears every engine log message before the agent; the id removes it.
    static int RegisterLogCallback(LogCallback handler);
    static void UnregisterLogCallback(int id);

    /// A caught exception; `message`, when not empty, is added to its reason.
    static void ReportException(const std::exception& exception, std::string_view message);
    static void ReportException(std::string_view name, std::string_view message,
                                std::string_view stackTrace);
    static void SetUserId(std::string_view userId);
    static void SetScene(int sceneId);
    static void AddSceneData(std::string_view key, std::string_view value);
    /// Supported by the desktop agent of another platform only: it logs and does nothing.
    static void SetConfig(std::string_view appId, std::string_view channel,
                          std::string_view version, std::string_view deviceId,
                          std::string_view uploadUrl);
    static void ConfigDebugMode(bool enable);
    static void ConfigAutoRecordEngineLog(bool enable);
    static void ConfigAutoQuitApplication(bool autoQuit);
    static void ConfigAutoReportLogLevel(LogSeverity level);
    static void DebugLog(std::string_view tag, std::string_view text);
    static void PrintLog(LogSeverity level, std::string_view text);

    static std::string_view PluginVersion() { return _pluginVersion; }
    static bool IsInitialized() { return _isInitialized; }
    static bool AutoQuitApplicationAfterReport() { return _autoQuitApplicationAfterReport; }

    /// The engine's log hook and the unhandled-exception hook; public for the engine's callers.
    static void OnLogMessage(std::string_view condition, std::string_view stackTrace, LogType type);
    static void OnUnhandledException(std::exception_ptr exception);

    /// The log severity of an engine log type.
    static LogSeverity SeverityOf(LogType type);
    /// The stack trace as the native agent gets it, with a Lua traceback in the reason moved in
    /// front of it; `reason` loses the traceback.
    static std::string CleanStackTrace(std::string_view stackTrace, std::string& reason);

    /// Back to the state of a process that has not enabled the agent; the hooks go.
    static void Reset();

private:
    static void ReportSeverity(LogSeverity severity, std::string_view name,
                               std::string_view message, std::string_view stackTrace,
                               bool uncaught);
    static void ReportExceptionObject(const std::exception& exception, std::string_view message,
                                      bool uncaught);
    static void Post(bool uncaught, std::string name, std::string reason, std::string stackTrace);
    /// Cuts a Lua traceback out of `reason` and puts its frames in front of `stackTrace`.
    static void MoveLuaTraceback(std::string& stackTrace, std::string& reason);
    static bool CallNative(std::string_view method, std::initializer_list<NativeValue> args);

    static constexpr std::string_view _pluginVersion = "1.5.1";
    static inline bool _configCrashReporterPackage = false;
    static inline std::string _crashReporterPackage = "com.corvane.faultwing";
    static inline std::string _titlePrefix;
    static inline std::shared_ptr<const std::vector<std::pair<int, LogCallback>>>
        _LogCallbackEventHandler;
    static inline bool _isInitialized = false;
    static inline LogSeverity _autoReportLogLevel = LogSeverity::LogError;
    static inline bool _debugMode = false;
    static inline bool _autoQuitApplicationAfterReport = false;
    static inline bool _autoRecordEngineLog = false;
    static inline std::atomic<bool> _uncaughtAutoReportOnce = false;
    static inline int s_LogListener = 0;
    static inline int s_NextCallbackId = 0;
};

/// The start-up entry of the crash agent.
class CrashReporter {
public:
    static void Describe(TypeBuilder<CrashReporter>& type);
    /// Runs `m_InitHandle`, which enables the agent's hooks.
    static void Initialize();
    static inline std::function<void()> m_InitHandle = [] { CrashAgent::EnableExceptionHandler(); };
};

namespace Faultwing {

/// What the scripts reach of the crash agent.
class FaultwingAgent {
public:
    static void Describe(TypeBuilder<FaultwingAgent>& type);
    static void ReportException(std::string_view name, std::string_view message,
                                std::string_view stackTrace);
    static void SetUserId(std::string_view userId);
    static void AddSceneData(std::string_view key, std::string_view value);
};

} // namespace Faultwing

} // namespace Vantor
