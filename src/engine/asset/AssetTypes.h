#pragma once

namespace Vantor {

/// Describes the asset library's types (bundles, requests, text assets, the manifest, the
/// cache, built-in resources) and installs the engine's own importers.
void RegisterAssetTypes();

} // namespace Vantor
