#pragma once

#include <string>

#include "engine/reflect/Event.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Fetches the login bulletin, a ZIP package published per product, locale and channel on the
/// dynamic-configuration domain, into the game cache folder, unpacks the channel's JSON entry
/// beside it, and tells the scripts through `onMsgFromBulletin` whether fresh content arrived
/// ("true") or the cached copy was used or nothing could be fetched ("false").
///
/// All state is static. Scripts call `Initialize` and subscribe before every run; a run that
/// ends destroys the manager's object.
class BulletinManager final : public Component {
public:
    static void Describe(TypeBuilder<BulletinManager>& type);

    static void Initialize();
    static void Deinitialize();
    /// Forced: deletes the cached package and downloads. Otherwise unpacks a cached package and
    /// sends "false", or does nothing without one. `skipLocal` has no effect.
    static void UpdateActivity(bool forceUpdate, bool skipLocal);
    static void UpdateActivitylist();
    static void MountPath();

    void UpdateBulletinZip();
    /// Starts the download on this component.
    RoutineHandle DoDownloadActivitylistZip();
    std::string BuildBulletinUrl();
    /// Writes the package at once; true.
    bool WriteActivityListZipFile(const Bytes& data);
    void OnDownLoadActivityListSuccess();
    void OnDownLoadActivityListFailed(const std::string& errorInfo);
    void OnMsgFromBulletin(const std::string& strMsg);

    static Event<void(std::string)> onMsgFromBulletin;

    static std::string m_curDomainDyn; ///< With its scheme.
    static std::string m_productCode;
    static std::string m_bulletinVersion;
    static std::string curLocale;
    static std::string localPath;

    /// The configuration manager's channel code when first asked, unless set before.
    static const std::string& ChannelCode();
    static void SetChannelCode(std::string_view code);

private:
    void OnDestroy() override;
    Routine DownloadBulletin();
    /// Runs `OnMsgFromBulletin` on the manager, when there is one.
    static void SendMessageToManager(const std::string& message);
    static BulletinManager* Manager();

    static std::optional<std::string> m_ChannelCode;
};

} // namespace Vantor
