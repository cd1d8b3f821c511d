#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Event.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Fetches the activity list, a ZIP package ("ployMenu.pkg") per game server and locale whose
/// address the scripts supply, into the game cache folder; hands every file in it to the scripts
/// through `onMsgFromActivitySingle` (name and bytes), stores the files unpacked when asked, and
/// ends with "true" (fresh content) or "false" on `onMsgFromActivity`.
///
/// All state is static. Scripts call `Initialize` and subscribe before every run; a run that
/// ends with a message destroys the manager's object.
class ActivityManager final : public Component {
public:
    static void Describe(TypeBuilder<ActivityManager>& type);

    static void Initialize();
    static void Deinitialize();
    static void UpdateActivity(bool forceUpdate, bool skipLocal, bool isWrite);
    static void UpdateActivitylist();
    static void MountPath();

    void UpdateActivitylistZip();
    /// Starts the download on this component.
    RoutineHandle DoDownloadActivitylistZip();
    /// `luaUrl` when skipping the local copy, else `luaUrlCur`.
    std::string BuildRemotePloyUrl();
    /// Writes the package at once; true.
    bool WriteActivityListZipFile(const Bytes& data);
    void OnDownLoadActivityListSuccess();
    void OnDownLoadActivityListFailed(const std::string& errorInfo);
    void OnMsgFromActivity(const std::string& strMsg);

    static Event<void(std::string)> onMsgFromActivity;
    /// Each file of the package: its name and its bytes.
    static Event<void(std::string, Bytes)> onMsgFromActivitySingle;

    /// A development content address; nothing here reads it.
    static std::string curCdn;
    static int32_t curServerID;
    /// Nothing here reads it.
    static int32_t curRemoteVersion;
    static std::string localPath;
    static std::string curLocale;
    static std::string luaUrlCur;
    static std::string luaUrl;
    static bool m_skipLocal;
    static bool m_isWrite;

private:
    void OnDestroy() override;
    Routine DownloadActivityList();
    static std::string PackageFolder();
    static void SendMessageToManager(const std::string& message);
    static ActivityManager* Manager();
};

} // namespace Vantor
