// Content packed and served on loopback, for the benchmarks that load it as a client does.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/server/LocalServer.h"

namespace Vantor::Bench {

/// Packs `source` into `folder` at `resourceVersion`, signed with a key of its own that the
/// content signature is configured with, serves the server tree over plain HTTP on
/// loopback and starts the resource manager on it, with the bundle cache in `folder`;
/// `runUntil` steps frames until its condition holds, while the manifest comes down. The server
/// is the caller's to stop.
std::unique_ptr<LocalServer>
ServePackedContent(const std::filesystem::path& source, const std::filesystem::path& folder,
                   const std::string& resourceVersion,
                   const std::function<void(const std::function<bool()>&)>& runUntil);

} // namespace Vantor::Bench
