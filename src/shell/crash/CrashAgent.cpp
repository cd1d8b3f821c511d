/*
 * Turns engine log messages and exceptions into crash reports and hands them to a native crash SDK
 * through `NativeBridge`. `EnableExceptionHandler` hooks the engine's log and the terminate
 * handler, and reporting does nothing until it has succeeded. Log messages and script reports pass
 * through `ReportSeverity`, exception objects through `ReportExceptionObject`; both meet in
 * `Post`, which tidies the stack trace and sends the report. All state is static and shared by
 * these paths, and `Reset` puts it back.
 */
#include "shell/crash/CrashAgent.h"

#include <cstdio>
#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/StackTrace.h"
#include "engine/core/Text.h"
#include "engine/os/Regex.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor {
namespace {

/// The version of the engine that the agent reports with every crash.
constexpr std::string_view kEngineVersion = "Vantor 1.0";

std::string_view SeverityName(LogSeverity severity) {
    switch (severity) {
    case LogSeverity::Log:
        return "Log";
    case LogSeverity::LogDebug:
        return "LogDebug";
    case LogSeverity::LogInfo:
        return "LogInfo";
    case LogSeverity::LogWarning:
        return "LogWarning";
    case LogSeverity::LogAssert:
        return "LogAssert";
    case LogSeverity::LogError:
        return "LogError";
    case LogSeverity::LogException:
        return "LogException";
    }
    return "Log";
}

// Changes ASCII letters only, so the result has the same length as the input and an offset found
// in it also fits the original text.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// The part after the last "." of a type name, when a "." stands after its first character.
std::string ShortTypeName(std::string_view name) {
    // Whichever separator comes last decides: "A.B::C" gives "C", "System.IO.IOException" gives
    // "IOException", and ".Foo" stays whole because its only dot is the first character.
    size_t dot = name.rfind('.');
    size_t colons = name.rfind("::");
    if (colons != std::string_view::npos && (dot == std::string_view::npos || colons > dot)) {
        return std::string(name.substr(colons + 2));
    }
    if (dot != std::string_view::npos && dot > 0) {
        return std::string(name.substr(dot + 1));
    }
    return std::string(name);
}

/// The frames of an exception as "Type.Method (parameters) (at path:line)" lines; an `Error`
/// carries its own symbolised trace, in which the frames' file paths are cut to the project.
std::string FramesOf(const std::exception& exception) {
    const auto* error = dynamic_cast<const Error*>(&exception);
    if (!error) {
        return {};
    }
    std::string lines;
    std::string trace = error->Trace();
    size_t start = 0;
    while (start < trace.size()) {
        size_t end = trace.find('\n', start);
        if (end == std::string::npos) {
            end = trace.size();
        }
        // Windows separators become "/" first, so that one search finds the assets folder on every
        // platform.
        std::string line = ReplaceAll(trace.substr(start, end - start), "\\", "/");
        std::string lower = Lower(line);
        size_t cut = lower.find("/assets/");
        if (cut == std::string::npos) {
            cut = lower.find("assets/");
        }
        size_t at = lower.find("(at ");
        // Only a path that follows "(at " is shortened: "Foo.Bar () (at
        // C:/proj/Assets/Main.cs:12)" becomes "Foo.Bar () (at /Assets/Main.cs:12)". A line without
        // both parts, in that order, is kept whole.
        if (cut != std::string::npos && cut > 0 && at != std::string::npos && at < cut) {
            line = line.substr(0, at + 4) + line.substr(cut);
        }
        if (!Trim(line).empty()) {
            lines += line + "\n";
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

void Describe(TypeBuilder<LogSeverity>& type) {
    type.Value("Log", LogSeverity::Log)
        .Value("LogDebug", LogSeverity::LogDebug)
        .Value("LogInfo", LogSeverity::LogInfo)
        .Value("LogWarning", LogSeverity::LogWarning)
        .Value("LogAssert", LogSeverity::LogAssert)
        .Value("LogError", LogSeverity::LogError)
        .Value("LogException", LogSeverity::LogException);
}

void CrashAgent::Describe(TypeBuilder<CrashAgent>& type) {
    using C = CrashAgent;
    // `ReportException` is overloaded, so the cast picks the form with three strings; the form
    // that takes an exception object is not described to script.
    type.Method("EnableExceptionHandler", &C::EnableExceptionHandler, Script)
        .Method("SetTitlePrefix", &C::SetTitlePrefix, Script)
        .Method("ReportException",
                static_cast<void (*)(std::string_view, std::string_view, std::string_view)>(
                    &C::ReportException),
                Script)
        .Method("SetUserId", &C::SetUserId, Script)
        .Method("SetScene", &C::SetScene, Script)
        .Method("AddSceneData", &C::AddSceneData, Script)
        .Method("SetConfig", &C::SetConfig, Script)
        .Method("ConfigDebugMode", &C::ConfigDebugMode, Script)
        .Method("ConfigAutoRecordEngineLog", &C::ConfigAutoRecordEngineLog, Script)
        .Method("ConfigAutoQuitApplication", &C::ConfigAutoQuitApplication, Script)
        .Method("ConfigAutoReportLogLevel", &C::ConfigAutoReportLogLevel, Script)
        .Method("DebugLog", &C::DebugLog, Script)
        .Method("PrintLog", &C::PrintLog, Script)
        .Property("PluginVersion", &C::PluginVersion, Script)
        .Property("IsInitialized", &C::IsInitialized, Script)
        .Property("AutoQuitApplicationAfterReport", &C::AutoQuitApplicationAfterReport, Script);
}

bool CrashAgent::CallNative(std::string_view method, std::initializer_list<NativeValue> args) {
    // Whatever the native side raises stays there.
    try {
        NativeBridge& bridge = NativeBridge::Current();
        // The package name goes out ahead of the first call, and again before each later one until
        // the native side accepts it. The requested method is called either way.
        if (!_configCrashReporterPackage) {
            if (bridge.CallStatic(GAME_AGENT_CLASS, "setSdkPackageName", {_crashReporterPackage})
                    .Succeeded()) {
                _configCrashReporterPackage = true;
            }
        }
        return bridge.CallStatic(GAME_AGENT_CLASS, method, args).Succeeded();
    } catch (...) {
        return false;
    }
}

void CrashAgent::EnableExceptionHandler() {
    if (_isInitialized) {
        DebugLog("", "FaultwingAgent has already been initialized.");
        return;
    }
    DebugLog("", "Only enable the exception handler, please make sure you has initialized the "
                 "sdk in the native code in associated Android or iOS project.");
    try {
        // The listener's id is kept so that `Reset` can remove it.
        s_LogListener =
            Log::AddListener([](std::string_view condition, std::string_view trace, LogType type) {
                OnLogMessage(condition, trace, type);
            });
        // A function-local static is initialised once, so enabling again after a `Reset` does not
        // install the handler a second time. Otherwise `previous` would be this very handler and
        // would call itself without end.
        static std::terminate_handler previous = std::set_terminate([] {
            OnUnhandledException(std::current_exception());
            if (previous) {
                previous();
            }
            // A terminate handler must not return, so the process ends here even when the previous
            // handler comes back.
            std::abort();
        });
        // Set after the hooks are in place: if adding the listener raises, the agent stays
        // uninitialised and a later call can try again.
        _isInitialized = true;
        DebugLog("", Format("Register the log callback in Engine {}", kEngineVersion));
    } catch (...) {
        return;
    }
    CallNative("setSdkConfig", {"EngineVersion", kEngineVersion});
}

void CrashAgent::SetTitlePrefix(std::string_view prefix) {
    _titlePrefix = prefix;
}

// Answers the id to give to `UnregisterLogCallback`. Zero means that nothing was registered, and
// unregistering zero does nothing.
int CrashAgent::RegisterLogCallback(LogCallback handler) {
    if (!handler) {
        return 0;
    }
    DebugLog("", "Add log callback handler: handler");
    // The list is replaced whole, so that a delivery in progress keeps the list it began with.
    auto list = std::make_shared<std::vector<std::pair<int, LogCallback>>>();
    if (auto current = std::atomic_load(&_LogCallbackEventHandler)) {
        *list = *current;
    }
    int id = ++s_NextCallbackId;
    list->emplace_back(id, std::move(handler));
    std::atomic_store(&_LogCallbackEventHandler,
                      std::shared_ptr<const std::vector<std::pair<int, LogCallback>>>(list));
    return id;
}

void CrashAgent::UnregisterLogCallback(int id) {
    if (id == 0) {
        return;
    }
    DebugLog("", "Remove log callback handler");
    auto current = std::atomic_load(&_LogCallbackEventHandler);
    if (!current) {
        return;
    }
    // Copied without the entry instead of edited, because `OnLogMessage` may be walking the
    // current list. Such a delivery can therefore still call the removed handler once.
    auto list = std::make_shared<std::vector<std::pair<int, LogCallback>>>();
    for (const auto& entry : *current) {
        if (entry.first != id) {
            list->push_back(entry);
        }
    }
    std::atomic_store(&_LogCallbackEventHandler,
                      std::shared_ptr<const std::vector<std::pair<int, LogCallback>>>(list));
}

void CrashAgent::ReportException(const std::exception& exception, std::string_view message) {
    if (!_isInitialized) {
        return;
    }
    DebugLog("", Format("Report exception: {}\n------------\n{}\n------------", message,
                        exception.what()));
    // Passed as caught, so the report never asks the application to quit, whatever
    // `ConfigAutoQuitApplication` was given.
    ReportExceptionObject(exception, message, false);
}

void CrashAgent::ReportException(std::string_view name, std::string_view message,
                                 std::string_view stackTrace) {
    if (!_isInitialized) {
        return;
    }
    DebugLog("", Format("Report exception: {} {} \n{}", name, message, stackTrace));
    // Being marked as caught, a script's report also skips the level set by
    // `ConfigAutoReportLogLevel`.
    ReportSeverity(LogSeverity::LogException, name, message, stackTrace, false);
}

void CrashAgent::SetUserId(std::string_view userId) {
    // A value given before initialisation is dropped, not kept for later, so the user, scene and
    // scene data have to be set after `EnableExceptionHandler`.
    if (!_isInitialized) {
        return;
    }
    DebugLog("", Format("Set user id: {}", userId));
    CallNative("setUserId", {userId});
}

void CrashAgent::SetScene(int sceneId) {
    if (!_isInitialized) {
        return;
    }
    DebugLog("", Format("Set scene: {}", sceneId));
    CallNative("setUserSceneTag", {sceneId});
}

void CrashAgent::AddSceneData(std::string_view key, std::string_view value) {
    if (!_isInitialized) {
        return;
    }
    DebugLog("", Format("Add scene data: [{}, {}]", key, value));
    CallNative("putUserData", {key, value});
}

void CrashAgent::SetConfig(std::string_view, std::string_view, std::string_view, std::string_view,
                           std::string_view) {
    if (!_isInitialized) {
        return;
    }
    DebugLog("", "SetConfig 只支持Windows平台！");
}

// Needs no initialisation, so turning it on first makes the messages of `EnableExceptionHandler`
// visible.
void CrashAgent::ConfigDebugMode(bool enable) {
    _debugMode = enable;
    CallNative("setLogEnable", {enable});
    DebugLog("", Format("{} the log message print to console", enable ? "Enable" : "Disable"));
}

void CrashAgent::ConfigAutoRecordEngineLog(bool enable) {
    _autoRecordEngineLog = enable;
}

void CrashAgent::ConfigAutoQuitApplication(bool autoQuit) {
    _autoQuitApplicationAfterReport = autoQuit;
}

// The threshold holds only for reports marked as uncaught, such as those from the log hook.
void CrashAgent::ConfigAutoReportLogLevel(LogSeverity level) {
    _autoReportLogLevel = level;
}

void CrashAgent::DebugLog(std::string_view tag, std::string_view text) {
    if (!_debugMode || text.empty()) {
        return;
    }
    std::string line = Format("[FaultwingAgent] <Debug> - {} : {}\n", tag, text);
    // Written straight to standard output and not to the engine's log, so the line does not come
    // back through `OnLogMessage`.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void CrashAgent::PrintLog(LogSeverity level, std::string_view text) {
    if (text.empty()) {
        return;
    }
    // The severity crosses as its number, so renumbering `LogSeverity` changes what the native
    // side receives.
    CallNative("printLog", {static_cast<int>(level), text});
}

LogSeverity CrashAgent::SeverityOf(LogType type) {
    switch (type) {
    case LogType::Error:
        return LogSeverity::LogError;
    case LogType::Assert:
        return LogSeverity::LogAssert;
    case LogType::Warning:
        return LogSeverity::LogWarning;
    case LogType::Log:
        // Plain messages map to `LogDebug`, which leaves `Log` for a type outside the switch;
        // `OnLogMessage` never reports that one.
        return LogSeverity::LogDebug;
    case LogType::Exception:
        return LogSeverity::LogException;
    }
    return LogSeverity::Log;
}

void CrashAgent::OnLogMessage(std::string_view condition, std::string_view stackTrace,
                              LogType type) {
    // Callbacks run ahead of the checks below, so they still get messages after a quitting report
    // has stopped the agent's own reporting. The local pointer keeps the list alive while it is
    // walked.
    if (auto listeners = std::atomic_load(&_LogCallbackEventHandler)) {
        for (const auto& entry : *listeners) {
            entry.second(condition, stackTrace, type);
        }
    }
    if (!_isInitialized || condition.find("[FaultwingAgent] <Log>") != std::string_view::npos) {
        return;
    }
    // Once a report that asks to quit has been started, later messages are neither recorded nor
    // reported.
    if (_uncaughtAutoReportOnce) {
        return;
    }
    LogSeverity severity = SeverityOf(type);
    if (_autoRecordEngineLog) {
        PrintLog(severity, std::string(condition) + "\n" + std::string(stackTrace));
    }
    if (severity != LogSeverity::Log) {
        // The name is left empty for `ReportSeverity` to work out from the message. Being marked
        // as uncaught, the report is subject to the level and may ask the application to quit.
        ReportSeverity(severity, "", condition, stackTrace, true);
    }
}

void CrashAgent::OnUnhandledException(std::exception_ptr exception) {
    // `std::terminate` can also run with no exception in flight, and then there is nothing to
    // report.
    if (!exception) {
        return;
    }
    try {
        // An `exception_ptr` cannot be inspected directly, so it is thrown again to be caught by
        // type.
        std::rethrow_exception(exception);
    } catch (const Error& error) {
        // Derived kinds have been logged on their way out, and the log hook has them.
        if (typeid(error) != typeid(Error) || !_isInitialized || _uncaughtAutoReportOnce) {
            return;
        }
        ReportExceptionObject(error, "", true);
    } catch (...) {
#ifndef NDEBUG
        Log::Error("FaultwingAgent: Failed to report uncaught exception");
#endif
    }
}

void CrashAgent::ReportExceptionObject(const std::exception& exception, std::string_view message,
                                       bool uncaught) {
    if (!_isInitialized) {
        return;
    }
    const auto* error = dynamic_cast<const Error*>(&exception);
    // An `Error` names itself; any other exception goes by its runtime type name, whose form
    // depends on the compiler.
    std::string name = error ? error->TypeName() : ShortTypeName(typeid(exception).name());
    std::string reason = error ? error->Message() : std::string(exception.what());
    if (!message.empty()) {
        // The caller's note goes on a line of its own: "bad id" with the note "loading role"
        // becomes "bad id", then "***loading role".
        reason += "\n***" + std::string(message);
    }
    // Only an `Error` yields frames. For other exceptions the trace is empty, and `Post` puts the
    // current stack in its place.
    Post(uncaught, ShortTypeName(name), reason, FramesOf(exception));
}

void CrashAgent::ReportSeverity(LogSeverity severity, std::string_view name,
                                std::string_view message, std::string_view stackTrace,
                                bool uncaught) {
    if (!_isInitialized || severity == LogSeverity::Log) {
        return;
    }
    // This comparison relies on the enumerators running from least to most severe.
    if (uncaught && severity < _autoReportLogLevel) {
        DebugLog("", Format("Not report exception for level {}", SeverityName(severity)));
        return;
    }
    std::string errorType;
    std::string reason;
    std::string trace(stackTrace);
    try {
        if (severity == LogSeverity::LogException &&
            message.find("Exception") != std::string_view::npos) {
            // "NullReferenceException: no role" splits into that type and the reason "no role".
            // `Singleline` lets the dot match line breaks, so a message of several lines stays
            // whole.
            static const Regex pattern(R"(^(?<errorType>\S+):\s*(?<errorMessage>.*))",
                                       RegexOptions::Singleline);
            if (auto match = pattern.Match(message)) {
                errorType = Trim(match->Group("errorType")->value);
                reason = Trim(match->Group("errorMessage")->value);
            }
        } else if (severity == LogSeverity::LogError &&
                   StartsWith(message, "Unhandled Exception:")) {
            static const Regex pattern(
                R"(^Unhandled\s+Exception:\s*(?<exceptionName>\S+):\s*(?<exceptionDetail>.*))",
                RegexOptions::Singleline);
            if (auto match = pattern.Match(message)) {
                errorType = ShortTypeName(Trim(match->Group("exceptionName")->value));
                std::string detail = Trim(match->Group("exceptionDetail")->value);
                // Here the frames are part of the message. "Unhandled Exception:
                // System.IO.IOException: disk full at A.Read () at B.Load ()" gives the type
                // "IOException", the reason "disk full" and the frames "A.Read ()" and "B.Load
                // ()", which are added to the trace one to a line.
                size_t at = detail.find(" at ");
                if (at != std::string::npos && at > 0) {
                    reason = detail.substr(0, at);
                    // Starting at offset 3 keeps the space before the first frame; the final
                    // `Trim` removes it.
                    std::string rest = ReplaceAll(detail.substr(at + 3), " at ", "\n");
                    rest = ReplaceAll(rest, "in <filename unknown>:0", "");
                    rest = Trim(ReplaceAll(rest, "[0x00000]", ""));
                    trace += "\n" + rest;
                } else {
                    reason = detail;
                }
            }
        }
    } catch (...) {
        // What was split so far stands; the rest falls back to the message.
    }
    // With no match, or nothing after the type, the whole message serves as the reason.
    if (reason.empty()) {
        reason = message;
    }
    // The caller's name wins, then the type split from the message, then a name made from the
    // severity, such as "EngineLogError". `Post` therefore never gets an empty name from here.
    std::string reportName(name);
    if (reportName.empty()) {
        reportName = errorType;
    }
    if (reportName.empty()) {
        reportName = "Engine" + std::string(SeverityName(severity));
    }
    Post(uncaught, std::move(reportName), std::move(reason), std::move(trace));
}

// Drops blank lines, constructor frames and frames with the listed prefixes, and tidies the rest.
// `reason` is both read and changed: a Lua traceback inside it moves into the result.
std::string CrashAgent::CleanStackTrace(std::string_view stackTrace, std::string& reason) {
    std::string cleaned;
    size_t start = 0;
    while (start < stackTrace.size()) {
        size_t end = stackTrace.find('\n', start);
        if (end == std::string_view::npos) {
            end = stackTrace.size();
        }
        std::string line = Trim(stackTrace.substr(start, end - start));
        start = end + 1;
        if (line.empty() || StartsWith(line, "System.Collections.Generic.") ||
            StartsWith(line, "ShimEnumerator") || StartsWith(line, "Faultwing") ||
            line.find("..ctor") != std::string::npos) {
            continue;
        }
        std::string lower = Lower(line);
        size_t at = lower.find("(at");
        size_t assets = lower.find(" assets/");
        // The method part gets dots for colons, while a path under the assets folder keeps its
        // own: "Role:Load () (at Assets/Role.cs:12)" becomes "Role.Load () (at
        // Assets/Role.cs:12)". Without such a path, every colon in the line is replaced.
        if (at == std::string::npos || assets == std::string::npos || at == 0 || assets == 0) {
            cleaned += ReplaceAll(line, ":", ".") + "\n";
        } else {
            cleaned +=
                ReplaceAll(line.substr(0, at), ":", ".") + "(at " + line.substr(assets + 1) + "\n";
        }
    }
    // Done after the loop, so the Lua frames are not filtered and keep the colons in "file:line".
    MoveLuaTraceback(cleaned, reason);
    return cleaned;
}

void CrashAgent::MoveLuaTraceback(std::string& stackTrace, std::string& reason) {
    size_t traceback = reason.find("stack traceback:");
    // Text must stand before the marker, or the reason would end up empty. The reason "role.lua:5:
    // nil value", followed by a line "stack traceback:" and a line "main.lua:9: in main chunk",
    // keeps its first line; the last one goes to the front of the stack trace. The 16 is the
    // length of the marker.
    if (reason.find('\n') != std::string::npos && traceback != std::string::npos && traceback > 0) {
        std::string frames = Trim(ReplaceAll(reason.substr(traceback + 16), "\t", ""));
        reason = reason.substr(0, traceback);
        stackTrace = frames + "\n" + stackTrace;
    }
}

void CrashAgent::Post(bool uncaught, std::string name, std::string reason, std::string stackTrace) {
    if (name.empty()) {
        return;
    }
    if (!_titlePrefix.empty()) {
        // The prefix is put after the name: "IOException" with the prefix "beta" is sent as
        // "IOException   |   beta".
        name = name + "   |   " + _titlePrefix;
    }
    if (stackTrace.empty()) {
        // A plain logged error has no trace of its own: the report shows where it was logged.
        stackTrace = CurrentStackTrace();
    }
    try {
        // Reached with an empty trace only when the current stack could not be had either; a Lua
        // traceback in the reason is still moved out.
        if (stackTrace.empty()) {
            stackTrace = "Empty";
            MoveLuaTraceback(stackTrace, reason);
        } else {
            stackTrace = CleanStackTrace(stackTrace, reason);
        }
    } catch (...) {
        // A failure to tidy does not stop the report, which goes out with the trace uncleaned.
        PrintLog(LogSeverity::LogWarning, "Error to parse the stack trace");
    }
    PrintLog(LogSeverity::LogError,
             Format("ReportException: {} {}\n*********\n{}\n*********", name, reason, stackTrace));
    bool quit = uncaught && _autoQuitApplicationAfterReport;
    if (quit) {
        // Set before the native call, so that messages logged while the application is quitting do
        // not start further reports.
        _uncaughtAutoReportOnce = true;
    }
    CallNative("postException", {CrashType, name, reason, stackTrace, quit});
}

void CrashAgent::Reset() {
    // The listener goes first, so that the engine's log no longer feeds the agent while its state
    // is cleared. The terminate handler stays installed, but reports nothing while
    // `_isInitialized` is false.
    if (s_LogListener != 0) {
        Log::RemoveListener(s_LogListener);
        s_LogListener = 0;
    }
    _isInitialized = false;
    _configCrashReporterPackage = false;
    _titlePrefix.clear();
    // The callbacks go, but the id counter is not rewound, so an old id cannot remove a handler
    // registered later.
    std::atomic_store(&_LogCallbackEventHandler,
                      std::shared_ptr<const std::vector<std::pair<int, LogCallback>>>());
    _autoReportLogLevel = LogSeverity::LogError;
    _debugMode = false;
    _autoQuitApplicationAfterReport = false;
    _autoRecordEngineLog = false;
    _uncaughtAutoReportOnce = false;
}

void CrashReporter::Describe(TypeBuilder<CrashReporter>& type) {
    type.Method("Initialize", &CrashReporter::Initialize, Script);
}

void CrashReporter::Initialize() {
    // The start-up work belongs to whoever sets `m_InitHandle`; with none set, the call does
    // nothing.
    if (m_InitHandle) {
        m_InitHandle();
    }
}

namespace Faultwing {

// A second script-facing class over the same agent: its calls forward to `CrashAgent` and, like
// them, do nothing before initialisation.
void FaultwingAgent::Describe(TypeBuilder<FaultwingAgent>& type) {
    type.Method("ReportException", &FaultwingAgent::ReportException, Script)
        .Method("SetUserId", &FaultwingAgent::SetUserId, Script)
        .Method("AddSceneData", &FaultwingAgent::AddSceneData, Script);
}

void FaultwingAgent::ReportException(std::string_view name, std::string_view message,
                                     std::string_view stackTrace) {
    CrashAgent::ReportException(name, message, stackTrace);
}

void FaultwingAgent::SetUserId(std::string_view userId) {
    CrashAgent::SetUserId(userId);
}

void FaultwingAgent::AddSceneData(std::string_view key, std::string_view value) {
    CrashAgent::AddSceneData(key, value);
}

} // namespace Faultwing

} // namespace Vantor
