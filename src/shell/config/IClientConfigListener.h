#pragma once

#include <string>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// Receives what the configuration manager learns for the start-up: the end of each client
/// configuration load, the start bulletin decision and the end of the age step. The start-up
/// component implements it beside its base class.
class IClientConfigListener {
public:
    static void Describe(TypeBuilder<IClientConfigListener>& type);

    virtual ~IClientConfigListener() = default;

    /// Every domain failed, or none gave valid content.
    virtual void OnLoadRemoteAppCfgFailed(std::string errorInfo) = 0;
    virtual void OnLoadRemoteAppCfgSuccess() = 0;
    /// The start bulletin is due: show the page at `strUrl`.
    virtual void OnShowBulletin(std::string strUrl) = 0;
    /// No bulletin is due, or it has been shown.
    virtual void OnShowBulletinEnd() = 0;
    virtual void OnLoadAgeCfgComplete() = 0;
};

} // namespace Vantor
