#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Vantor {

struct ClientConfig;
class Object;
class TypeInfo;

/// What the Lua host asks of the configuration manager and the resource manager, in one place.
namespace HostServices {

/// One step of the configuration manager's queued file writer.
void RunQueuedFileWrites();
/// The game cache folder, ending with a separator.
std::string GameCacheHomePath();
/// Whether the remote client configuration marks a pre-release build.
bool IsPreStatus();
/// An address with the protocol that the configuration asks for.
std::string FixProtocol(const std::string& url);
/// The remote client configuration in force.
const ClientConfig& Config();
/// The public key that the build configuration trusts for quick-test archives; empty for none.
std::string QuickTestKeyPem();
/// Whether the build keeps its files in the internal storage (no bundle-name log then).
bool AndroidUseInternalStorage();

/// The resource manager's synchronous load, which refuses every request.
Ref<Object> LoadAssetSync(const std::string& path, const TypeInfo& type);
/// The resource manager's asynchronous load, without a handle kept: `done` gets the asset, or
/// null when the load produced nothing.
void LoadAssetAsync(const std::string& path, const TypeInfo& type,
                    std::function<void(Object*)> done);

} // namespace HostServices
} // namespace Vantor
