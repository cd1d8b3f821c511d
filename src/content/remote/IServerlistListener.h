#pragma once

#include <string>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// Receives the one result of a server list update. The start-up implements it and goes on
/// after any of the three.
class IServerlistListener {
public:
    static void Describe(TypeBuilder<IServerlistListener>& type);

    virtual ~IServerlistListener() = default;

    /// A new package arrived and is queued for the disk.
    virtual void OnDownloadServerlistSuccess() = 0;
    /// The package could not be fetched, or what arrived was not one; the cached copy stays.
    virtual void OnDownloadServerlistFailed(std::string errorInfo) = 0;
    /// The cached package is current, or updates are switched off.
    virtual void OnDownloadServerlistNoUpdate() = 0;
};

} // namespace Vantor
