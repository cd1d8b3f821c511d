#pragma once

#include <string>
#include <string_view>

#include "content/remote/IServerlistListener.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Keeps the game's server list current. The list is published as a ZIP package
/// ("server_list.pkg") on the configuration domain; a copy is kept in the game cache folder,
/// fetched again only when the client configuration names another version or the copy is
/// missing, and its entry "server_list.json" is unpacked beside it for the scripts.
///
/// All state is static; the component on the scene object "ServerlistManager" hosts the
/// download. The start-up sets the state, runs `UpdateServerlist`, and after any result runs
/// `MountPath` and `Deinitialize`.
class ServerlistManager final : public Component {
public:
    static void Describe(TypeBuilder<ServerlistManager>& type);

    /// Settings key of the version of the cached package.
    static constexpr std::string_view VERSION_PREFS_KEY = "Vantor.ServerlistManager.Version";

    static void Initialize();
    static void Deinitialize();
    /// Downloads when needed, else reports no update.
    static void UpdateServerlist();
    /// Downloads whatever the stored version.
    static void ForceUpdateServerlist();
    /// Unpacks "server_list.json" of the cached package (a pending write counts).
    static void MountPath();

    bool CheckNeedUpdateServerlist();
    std::string BuildRemoteServerlistZipUrl();
    /// Queues the package for the disk; `written` runs once it is there. True.
    bool WriteServerListZipFile(const Bytes& data, Callback<void()> written = nullptr);

    static InterfaceRef<IServerlistListener> m_ServerListListener;
    static std::string remoteUrl; ///< The domain, with its scheme.
    static std::string version;   ///< The wanted server-list version.
    static std::string group;     ///< Empty stands for the channel code.
    static std::string localPath; ///< The cached package.

private:
    void OnDestroy() override;

    void UpdateServerlistZip();
    void DoForceUpdateServerlist();
    Routine DoDownloadServerlistZip();
    /// Reports a failed download to the exception collection and the listener.
    void Fail(const std::string& address, const std::string& error);

    static ServerlistManager* Manager(std::string_view operation);
};

} // namespace Vantor
